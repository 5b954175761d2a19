/*
 * Builds the perk card as a tree of scene objects and wires its parts into the components that
 * drive it. BuildPerkFace makes the still face, and BuildPerkCard calls it and adds a cover, an
 * animator and the animated component on the same scene object. Art and the animator controller
 * are looked up in the current catalogue. A rarity without baked art gets a drawn placeholder, so
 * the face can be built without that content.
 */
#include "PerkCardTemplate.h"

#include "AdventureTemplateParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/render/Sprite.h"
#include "game/AdventureScreens/AdventurePerkVisual.h"
#include "game/AdventureScreens/AdventurePerkVisualAnimated.h"

namespace Scripts::Runtime::AdventureScreens
{
    namespace
    {
        // The baked frame of a rarity, when the content has it.
        std::shared_ptr<Engine::Render::Sprite> BakedFrame(int32_t value)
        {
            // Rarity 2, for example, is looked up as "sprites/perks/frame2". An entry that is
            // absent or not a sprite asset gives null, which makes RarityFrames draw the
            // placeholder.
            const std::string address = "sprites/perks/frame" + std::to_string(value);
            auto& catalog = Engine::Catalog::Current();
            if (!catalog.Contains(address))
                return nullptr;
            const auto asset = std::dynamic_pointer_cast<Engine::SpriteAsset>(catalog.LoadPinned(address));
            return asset != nullptr ? asset->Sprite() : nullptr;
        }

        // A frame per shipped rarity (common 1, rare 2, epic 3), coloured as the rarity: the baked
        // one, or a drawn stand-in without baked content.
        std::vector<PerkRarityBackground> RarityFrames()
        {
            struct Frame
            {
                int32_t Value;
                Engine::Render::Rgba32 Fill;
            };
            // Order matters: BuildPerkFace shows the first entry until a perk is set, so a new
            // card starts with the frame of rarity 1.
            const Frame frames[] = {{1, {150, 150, 150, 255}}, {2, {64, 128, 255, 255}}, {3, {166, 77, 230, 255}}};
            std::vector<PerkRarityBackground> backgrounds;
            for (const Frame& frame : frames)
            {
                // Each rarity is decided on its own, so baked and drawn frames can stand in one
                // list. Either branch adds exactly one entry, which keeps the list at three.
                if (auto baked = BakedFrame(frame.Value))
                {
                    backgrounds.push_back({std::move(baked), frame.Value});
                    continue;
                }
                Engine::Render::PlaceholderLook look;
                look.Fill = frame.Fill;
                look.Outline = {30, 30, 36, 255};
                look.Label = " ";
                backgrounds.push_back({Engine::Render::Sprite::CreatePlaceholder(
                                           "perk_frame_" + std::to_string(frame.Value), 64, 64, look),
                                       frame.Value});
            }
            return backgrounds;
        }

        // Gives null when the catalogue lacks the controller or holds another type at that
        // address. The card is still built in that case.
        std::shared_ptr<const Engine::AnimatorController> CardController()
        {
            auto& catalog = Engine::Catalog::Current();
            if (!catalog.Contains(AdventurePerkVisualAnimated::ControllerAddress))
                return nullptr;
            return std::dynamic_pointer_cast<const Engine::AnimatorController>(
                catalog.LoadPinned(AdventurePerkVisualAnimated::ControllerAddress));
        }

        Engine::UI::Image* Icon(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                Engine::Vector2 anchorMax)
        {
            Engine::UI::Image* icon = Screens::TemplateBox(parent, name, anchorMin, anchorMax, Engine::Color::White());
            icon->SetPreserveAspect(true);
            // The picture takes no pointer hits, so it does not catch taps meant for what lies
            // around the card.
            icon->SetRaycastTarget(false);
            // Shown once a perk gives it a picture.
            icon->SetEnabled(false);
            return icon;
        }
    } // namespace

    AdventurePerkVisual* BuildPerkFace(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                       Engine::Vector2 anchorMax)
    {
        Engine::SceneObject* card = Engine::SceneObject::Create(name, parent);
        Screens::Stretch(card, anchorMin, anchorMax);
        auto* visual = card->AddComponent<AdventurePerkVisual>();
        Engine::UI::Image* frame = Screens::TemplateBox(card, "Rarity", {0, 0}, {1, 1}, Engine::Color::White());
        frame->SetRaycastTarget(false);
        visual->m_RarityIcon = frame;
        visual->m_RarityBackgrounds = RarityFrames();
        // Calling front() needs a non-empty list, which holds because RarityFrames adds an entry
        // for each rarity with or without baked art.
        frame->SetSprite(visual->m_RarityBackgrounds.front().Background);
        // The inset leaves 6% of the width and 5% of the height uncovered on each side, and the
        // rarity frame shows in that rim.
        Screens::TemplateBox(card, "Face", {0.06f, 0.05f}, {0.94f, 0.95f}, TemplateParts::DarkColor)
            ->SetRaycastTarget(false);
        visual->m_BuffIcon = Icon(card, "Buff", {0.15f, 0.42f}, {0.85f, 0.9f});
        visual->m_FractionIcon = Icon(card, "Faction", {0.06f, 0.3f}, {0.36f, 0.5f});
        // Starts as an empty text, like the icons that start disabled: a face without a perk shows
        // no stale or sample content.
        Engine::UI::Text* value = Screens::TemplateLabel(card, "Value", "", 30, {0.05f, 0.06f}, {0.95f, 0.3f});
        value->SetColor(TemplateParts::Gold);
        visual->m_ValueText = value;
        return visual;
    }

    AdventurePerkVisualAnimated* BuildPerkCard(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                               Engine::Vector2 anchorMax)
    {
        AdventurePerkVisual* visual = BuildPerkFace(parent, name, anchorMin, anchorMax);
        // The face's owner is the card's root. Cover, animator and animated component all attach
        // there, so the card moves and dies as one object.
        Engine::SceneObject* card = visual->Owner();

        // The back of the card; the animator turns it away by its width.
        Engine::UI::Image* cover = Screens::TemplateBox(card, "Cover", {0, 0}, {1, 1}, {0.32f, 0.22f, 0.14f, 1});
        cover->SetRaycastTarget(false);
        Screens::TemplateLabel(cover->Owner(), "Mark", "?", 56)->SetColor(TemplateParts::Gold);

        auto* animator = card->AddComponent<Engine::Animator>();
        animator->SetController(CardController());
        // Added last, when the animator and the face it refers to exist. Both links have to be set
        // here, since the component drives the card through them.
        auto* animated = card->AddComponent<AdventurePerkVisualAnimated>();
        animated->m_Animator = animator;
        animated->m_AdventurePerkVisual = visual;
        return animated;
    }
} // namespace Scripts::Runtime::AdventureScreens
