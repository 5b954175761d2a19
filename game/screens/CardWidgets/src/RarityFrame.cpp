/*
 * Builds a rarity frame for a card in code: a full-size frame picture, a coloured plate inside it,
 * and the component that swaps the frame by rarity. The frame pictures form one table, kept in the
 * asset catalog and shared by the cards that use it.
 */
#include "game/CardWidgets/RarityFrame.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "game/Screens/TemplateLayout.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Screens
{
    namespace
    {
        constexpr const char* RarityFramesAddress = "sprites/cards/RarityFrames";

        // Adds a stretched picture under the card at the given place among its children. It is no
        // raycast target, so it does not catch pointer input meant for the card.
        Engine::UI::Image* Layer(Engine::SceneObject* card, const char* name, Engine::Vector2 anchorMin,
                                 Engine::Vector2 anchorMax, Engine::Color color, int siblingIndex)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, card);
            Stretch(object, anchorMin, anchorMax);
            object->GetTransform()->SetSiblingIndex(siblingIndex);
            auto* image = object->AddComponent<Engine::UI::Image>();
            image->SetColor(color);
            image->SetRaycastTarget(false);
            return image;
        }
    } // namespace

    const Korvel::Framework::ScriptableAssets::IdBasedGraphic* RarityFrames()
    {
        using Korvel::Framework::ScriptableAssets::IdBasedGraphic;
        Engine::Catalog& catalog = Engine::Catalog::Current();
        // The table is built on first use. Once it is in the catalog, later calls go straight to
        // the lookup at the end.
        if (!catalog.Contains(RarityFramesAddress))
        {
            auto frames = std::make_shared<IdBasedGraphic>();
            for (int32_t value = 1; value <= 3; ++value)
            {
                const std::string address = "sprites/cards/frame" + std::to_string(value);
                // A missing picture is skipped rather than treated as an error, so the table may
                // hold fewer than three entries.
                const auto asset = catalog.Contains(address)
                                       ? std::dynamic_pointer_cast<Engine::SpriteAsset>(catalog.LoadPinned(address))
                                       : nullptr;
                if (asset != nullptr && asset->Sprite() != nullptr)
                    frames->m_IdGraphics.push_back({value, asset->Sprite()});
            }
            // The default is the first picture found: if number 1 is missing and 2 is present, it
            // is 2.
            if (!frames->m_IdGraphics.empty())
                frames->m_Default = frames->m_IdGraphics.front().Graphic;
            // Added even when empty, so the search for pictures is not repeated for each card.
            catalog.Add(RarityFramesAddress, frames);
        }
        // The caller gets a non-owning pointer that relies on the catalog keeping the table alive.
        // It is null if the address holds another kind of asset.
        return dynamic_cast<const IdBasedGraphic*>(catalog.LoadPinned(RarityFramesAddress).get());
    }

    RarityBasedComponents* AddRarityFrame(Engine::SceneObject* card, Engine::Color plate)
    {
        auto* frame = Layer(card, "RarityFrame", {0, 0}, {1, 1}, Engine::Color::White(), 0);
        // The anchors leave a rim of the frame uncovered: on a card 200 wide, the plate's side
        // anchors sit at 14 and 186.
        Layer(card, "Plate", {0.07f, 0.055f}, {0.93f, 0.945f}, plate, 1);
        auto* look = card->AddComponent<RarityBasedComponents>();
        look->RarityPanel = frame;
        look->RarityPanelGraphics = RarityFrames();
        // A card of no rarity keeps the common frame rather than a blank one.
        if (look->RarityPanelGraphics != nullptr)
            frame->SetSprite(look->RarityPanelGraphics->m_Default);
        return look;
    }
} // namespace Scripts::Runtime::Screens
