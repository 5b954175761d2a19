/*
 * Builds the chest slot in code: a background with the chest picture, the texts and two buttons,
 * each stored in the ChestSlotPrefab field that its state methods switch. Looks and TextLook
 * supply the sprites and materials those states choose from. The result stays inactive and is
 * returned through its view component.
 */
#include "game/ChestSlots/ChestSlotTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/CatalogSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ChestSlots/ZelvanChest.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

namespace Scripts::Runtime::ChestSlots
{
    namespace
    {
        using Screens::TemplateBox;
        using Screens::TemplateLabel;
        using Slot = MonoSlotPrefabBase<Korvel::Framework::MetaRewards::RewardChest::RewardChest>;

        // The pictures of one part of the slot in its three looks.
        std::shared_ptr<ChestSlotPrefab::StateGraphic> Looks(const char* locked, const char* unlocking,
                                                             const char* ready)
        {
            // The order of the arguments is the order of the states: locked, unlocking, ready. The
            // middle one goes to m_Unlocked, which the view uses while a chest is being processed.
            auto looks = Engine::DataAsset::Create<ChestSlotPrefab::StateGraphic>();
            looks->m_Locked = Engine::CatalogSprite(locked);
            looks->m_Unlocked = Engine::CatalogSprite(unlocking);
            looks->m_Completed = Engine::CatalogSprite(ready);
            return looks;
        }

        // The texts' look: brightness scaled by the factor.
        std::shared_ptr<Engine::Render::Material> TextLook(const char* name, float brightness)
        {
            auto material = Engine::Render::Material::Create("kv/dynamic/DynamicShader");
            // Null is an accepted result: the view then skips the material change and the texts
            // keep their default look.
            if (material == nullptr)
                return nullptr;
            material->SetName(name);
            material->EnableKeyword("BRIGHTNESS_MULTUPLY");
            material->SetFloat("_BrightnessM", brightness);
            return material;
        }

        // Anchors are fractions of the parent, so {0, 0.24} to {1, 0.4} is a full-width strip from
        // 24% to 40% of its height.
        Engine::UI::Text* Label(Engine::SceneObject* parent, const char* name, const char* text, int size,
                                Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Color color)
        {
            Engine::UI::Text* label = TemplateLabel(parent, name, text, size, anchorMin, anchorMax);
            label->SetColor(color);
            return label;
        }
    } // namespace

    ChestSlotPrefab* BuildChestSlotTemplate(Engine::SceneObject* parent)
    {
        Engine::UI::Image* back = TemplateBox(parent, "SlotPrefab", {0, 0}, {0, 0}, Engine::Color::White());
        auto* view = back->Owner()->AddComponent<ChestSlotPrefab>();
        // Background, chest, open button and unlock button all lead to the same OnClick, so what a
        // tap does is not decided by the part that was hit.
        back->Owner()->AddComponent<Engine::UI::Button>()->onClick.Bind<Slot>(view, &Slot::OnClick);
        Screens::AddEventSound(back->Owner(), Screens::TemplateClips::Tap);
        view->SlotBackground = back;
        view->StateBasedSlotBackground = Looks("sprites/chestslots/slot-locked", "sprites/chestslots/slot-unlocking",
                                               "sprites/chestslots/slot-ready");
        // Gives the background a sprite before the first state method runs.
        back->SetSprite(view->StateBasedSlotBackground->m_Locked);
        view->DarkTextMat = TextLook("ChestSlotDarkText", 0.25f);
        view->BrightTextMat = TextLook("ChestSlotBrightText", 1.0f);
        // SlotIcon is the object holding the word "Empty", not an image; the view shows and hides
        // it as a whole.
        view->SlotIcon =
            Label(back->Owner(), "SlotIcon", "Empty", 18, {0, 0}, {1, 1}, {0.6f, 0.65f, 0.75f, 1})->Owner();

        Engine::UI::Image* picture =
            TemplateBox(back->Owner(), "Chest", {0.2f, 0.4f}, {0.8f, 0.84f}, Engine::Color::White());
        picture->SetPreserveAspect(true);
        // Without this the picture would catch the taps meant for the slot behind it.
        picture->SetRaycastTarget(false);
        auto* chest = picture->Owner()->AddComponent<ZelvanChest>();
        // Taps reach the slot itself; the chest takes a press sent to it (the chest tutorial's).
        auto* chestButton = picture->Owner()->AddComponent<Engine::UI::Button>();
        chestButton->onClick.Bind<Slot>(view, &Slot::OnClick);
        chest->ChestImage = picture;
        view->ChestHolder = chest;
        // One picture plays several parts: the chest's image, the fill image and the press target
        // for the locked and unlocking states. Replacing it means updating each of these fields.
        view->FillImage = picture;
        view->ChestButton = chestButton;
        view->TargetLockedChest = picture;
        view->TargetUnlockingChest = picture;
        auto* animator = picture->Owner()->AddComponent<Engine::Animator>();
        // The cast gives null when the address holds no animator controller, and the animator is
        // then left without one.
        animator->SetController(std::dynamic_pointer_cast<const Engine::AnimatorController>(
            Engine::Catalog::Current().LoadPinned(ChestSlotControllerAddress)));
        view->SlotAnimator = animator;

        Engine::UI::Text* arena =
            Label(back->Owner(), "ArenaText", "", 13, {0, 0.84f}, {1, 1}, {0.85f, 0.8f, 0.55f, 1});
        view->ChestArenaText = arena;
        view->ChestArenaTextObject = arena->Owner();
        view->Remainig = Label(back->Owner(), "Remaining", "", 15, {0, 0.24f}, {1, 0.4f}, Engine::Color::White());

        // Shares its rectangle with the unlock button below. That works because none of the view's
        // states shows both.
        Engine::UI::Image* open =
            TemplateBox(back->Owner(), "Button", {0.05f, 0.03f}, {0.95f, 0.24f}, Engine::Color::White());
        open->Owner()->AddComponent<Engine::UI::Button>()->onClick.Bind<Slot>(view, &Slot::OnClick);
        view->Button = open->Owner();
        view->ButtonImageToChange = open;
        view->ButtonStateBased = Looks("sprites/chestslots/button-locked", "sprites/chestslots/button-unlocking",
                                       "sprites/chestslots/button-ready");
        // Once the chest is ready, the chest button's target graphic is the open button, no longer
        // the picture.
        view->TargetUnlockedChest = open;
        // Text, price and currency share the button's width from left to right: up to 0.62, from
        // 0.6 to 0.86 and from 0.84 to 0.98. Widening one means moving its neighbours.
        view->ButtonText = Label(open->Owner(), "Text", "", 14, {0, 0}, {0.62f, 1}, Engine::Color::White());
        view->UnlockPriceTime = Label(open->Owner(), "Price", "", 14, {0.6f, 0}, {0.86f, 1}, Engine::Color::White());
        Engine::UI::Image* gem =
            TemplateBox(open->Owner(), "Currency", {0.84f, 0.15f}, {0.98f, 0.85f}, Engine::Color::White());
        gem->SetPreserveAspect(true);
        gem->SetRaycastTarget(false);
        view->SpeedUpCurrency = gem;

        Engine::UI::Image* unlock =
            TemplateBox(back->Owner(), "UnlockButton", {0.05f, 0.03f}, {0.95f, 0.24f}, {0.25f, 0.4f, 0.65f, 1});
        unlock->Owner()->AddComponent<Engine::UI::Button>()->onClick.Bind<Slot>(view, &Slot::OnClick);
        Label(unlock->Owner(), "Text", "Unlock", 14, {0, 0}, {1, 1}, Engine::Color::White());
        view->UnlockButton = unlock->Owner();
        // Switched off last, so the template itself is not drawn; whoever uses it has to activate
        // it.
        back->Owner()->SetActive(false);
        return view;
    }
} // namespace Scripts::Runtime::ChestSlots
