/*
 * Builds the object tree of the chest reward popup in code and connects its parts to the popup,
 * the reveal controller and the summary. BuildChestRewardPopup lays out the reveal first, with its
 * parked detail panels and tap area, and then the summary that covers it, so the order of creation
 * also decides what lies on top. Clicks during the reveal go to the controller, while continue and
 * doubling go to the popup. Labels and pictures that depend on the rewards start out empty and are
 * filled at run time.
 */
#include "game/Popups/ChestRewardPopupTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Catalog.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/Panels/GenericImagePanel.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/RewardScreens/BattleRewardsPanelTemplate.h"
#include "game/RewardScreens/ChestRewardsController.h"
#include "game/RewardScreens/Details/RewardDetailEffects.h"
#include "game/RewardScreens/Details/ScrollingNumberValueEffect.h"
#include "game/RewardScreens/Effects/CardNameRewardDetailEffect.h"
#include "game/RewardScreens/Effects/CurrencyRewardDetailEffect.h"
#include "game/RewardScreens/Effects/UpgradeUnitRewardDetailEffect.h"
#include "game/RewardScreens/RewardSummaryPanel.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Screens/TemplateLayout.h"

#include <memory>
#include <string>
#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        constexpr const char* RevealAnimationAddress = "animators/ChestReveal";
        const Engine::Color PanelColor{0.2f, 0.24f, 0.32f, 1};
        const Engine::Color ButtonColor{0.35f, 0.45f, 0.7f, 1};

        // Without the reveal's clips (a bare test catalog) only the skip moves the reveal on.
        std::shared_ptr<const Engine::AnimatorController> RevealAnimation()
        {
            auto& catalog = Engine::Catalog::Current();
            if (!catalog.Contains(RevealAnimationAddress))
                return nullptr;
            // A catalog entry of another type also ends up as null here, so the caller has a
            // single case to check for a missing animation.
            return std::dynamic_pointer_cast<const Engine::AnimatorController>(
                catalog.LoadPinned(RevealAnimationAddress));
        }

        // Returns the button without a click handler; the caller has to bind one.
        Engine::UI::Button* TemplateButton(Engine::SceneObject* parent, const char* name, const char* label,
                                           Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
        {
            Engine::UI::Image* box = TemplateBox(parent, name, anchorMin, anchorMax, ButtonColor);
            auto* button = box->Owner()->AddComponent<Engine::UI::Button>();
            TemplateLabel(box->Owner(), "Label", label, 28);
            return button;
        }

        // Starts with no text, since the detail effects supply it when a reward is shown.
        Engine::UI::Text* Line(Engine::SceneObject* parent, const char* name, Engine::Vector2 min, Engine::Vector2 max)
        {
            return TemplateLabel(parent, name, "", 26, min, max);
        }

        // One panel a reward kind, in the order the popup hands them out.
        void BuildDetailPanels(Engine::SceneObject* parking)
        {
            using Scripts::Runtime::Rewards::Details::RewardDetailEffectBase;
            using Scripts::Runtime::Rewards::Details::RewardDetailEffects;
            // Makes an empty panel that fills the parking object and starts hidden. The popup
            // hands panels out and hides them again on return, so they are reused and not built
            // per reward.
            auto panel = [parking](const char* name)
            {
                Engine::SceneObject* object = Engine::SceneObject::Create(name, parking);
                Stretch(object);
                object->SetActive(false);
                auto* effects = object->AddComponent<RewardDetailEffects>();
                effects->DelayBetweenEffects = 0.2f;
                return effects;
            };
            // Creation order matters beyond looks: ChestRewardPopup numbers the panels as it finds
            // them, giving unit card 0, spell card 1, currency 2, hero 3 and card upgrade 4. A
            // panel inserted in between would shift those after it to the wrong kind of reward.
            for (const char* name : {"UnitCardDetails", "SpellCardDetails"})
            {
                RewardDetailEffects* effects = panel(name);
                auto* cardName = effects->Owner()->AddComponent<Rewards::CardNameRewardDetailEffect>();
                cardName->NameLabel = Line(effects->Owner(), "Name", {0, 0.5f}, {1, 1});
                // Adding the component is not enough: an effect also has to be entered in this
                // list for the panel to know it.
                effects->RewardEffects.emplace_back(cardName);
            }
            // The reward's own view names the currency: its panel counts the balance up instead.
            RewardDetailEffects* currency = panel("CurrencyDetails");
            auto* balance = currency->Owner()->AddComponent<Rewards::CurrencyRewardDetailEffect>();
            Engine::UI::Image* icon =
                TemplateBox(currency->Owner(), "Icon", {0.3f, 0.5f}, {0.44f, 1}, Engine::Color::White());
            icon->SetPreserveAspect(true);
            icon->SetRaycastTarget(false);
            balance->CurrencyIcon = icon;
            Engine::UI::Text* count = Line(currency->Owner(), "Balance", {0.46f, 0.5f}, {0.8f, 1});
            // The number starts right beside the icon, which ends at 0.44 while the label begins
            // at 0.46, and grows to the right as digits are added.
            count->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            // Sits on the label's own object and writes to that label; the currency effect reaches
            // it through StatCount.
            auto* counter =
                count->Owner()->AddComponent<Scripts::Runtime::Rewards::Details::ScrollingNumberValueEffect>();
            counter->Label = count;
            balance->StatCount = counter;
            currency->RewardEffects.emplace_back(balance);
            RewardDetailEffects* hero = panel("HeroDetails");
            auto* heroName = hero->Owner()->AddComponent<Rewards::CardNameRewardDetailEffect>();
            heroName->NameLabel = Line(hero->Owner(), "Name", {0, 0.5f}, {1, 1});
            hero->RewardEffects.emplace_back(heroName);
            RewardDetailEffects* upgrade = panel("CardUpgradeDetails");
            auto* upgradeName = upgrade->Owner()->AddComponent<Rewards::UpgradeUnitRewardDetailEffect>();
            upgradeName->NameLabel = Line(upgrade->Owner(), "Name", {0, 0.5f}, {1, 1});
            // The rarity takes the lower half that the other panels leave free, with the name
            // above it as usual.
            upgradeName->RarityLabel = Line(upgrade->Owner(), "Rarity", {0, 0}, {1, 0.5f});
            upgrade->RewardEffects.emplace_back(upgradeName);
        }
    } // namespace

    Engine::SceneObject* BuildChestRewardPopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("ChestRewardPopup");
        auto* popup = AddPopupOverCanvas<ChestRewardPopup>(root);
        popup->m_IsTransparentScreen = true;
        // Stores just the address. The popup's Initialize resolves it, and only if the catalog
        // contains it, so building the template does not need the reward views.
        popup->RewardPrefabs = Engine::AssetLink<Scripts::Runtime::Rewards::Views::RewardPrefabService>(
            std::string(Rewards::BattleRewardPrefabsAddress));
        Engine::SceneObject* panel = TemplateBox(root, "Panel", {0.05f, 0.15f}, {0.95f, 0.85f}, PanelColor)->Owner();
        // The panel is divided from the top down: caption from 0.92 to 0.99, message from 0.85 to
        // 0.92, and the space below 0.85 shared by the reveal and the summary.
        TemplateLabel(panel, "Caption", "Rewards", 34, {0, 0.92f}, {1, 0.99f})->SetColor({1, 0.85f, 0.3f, 1});
        popup->Message = TemplateLabel(panel, "Message", "", 22, {0.05f, 0.85f}, {0.95f, 0.92f});

        // The reveal, moved on by taps.
        Engine::SceneObject* reveal = Engine::SceneObject::Create("Reveal", panel);
        Stretch(reveal, {0, 0}, {1, 0.85f});
        auto* controller = reveal->AddComponent<Rewards::ChestRewardsController>();
        // When the clips are missing no animator is added and ChestAnimator is left as it was, so
        // the controller has to cope without one.
        if (auto clips = RevealAnimation())
        {
            auto* animator = reveal->AddComponent<Engine::Animator>();
            animator->SetController(std::move(clips));
            controller->ChestAnimator = animator;
        }
        popup->RewardControler = controller;
        Engine::UI::Image* chest = TemplateBox(reveal, "Chest", {0.3f, 0.3f}, {0.7f, 0.55f}, Engine::Color::White());
        chest->SetPreserveAspect(true);
        // The chest is for display only and should not catch taps meant to move the reveal on.
        chest->SetRaycastTarget(false);
        // The closed chest stays in view while its rewards come out.
        controller->ChestImage = chest;
        Engine::SceneObject* rewards = Engine::SceneObject::Create("Rewards", reveal);
        // The reward views are drawn smaller than in the summary, so on a wide screen a view keeps
        // clear of the message above it and the detail under it.
        Stretch(rewards, {0.15f, 0.45f}, {0.85f, 0.95f})->SetLocalScale({0.8f, 0.8f, 1});
        controller->RewardPlaceholder = rewards;
        Engine::SceneObject* details = Engine::SceneObject::Create("Details", reveal);
        // Fits between its neighbours: the rewards begin above it at 0.45 and the skip button ends
        // below it at 0.1.
        Stretch(details, {0.05f, 0.12f}, {0.95f, 0.4f});
        controller->RewardDetailsPlaceholder = details;
        // Detail panels wait here, hidden, between rewards.
        Engine::SceneObject* parking = Engine::SceneObject::Create("DetailEffects", reveal);
        Stretch(parking, {0.05f, 0.12f}, {0.95f, 0.4f});
        // Has to be a child of the parking object, because ChestRewardPopup::Return looks up this
        // anchor's parent to find where panels go back.
        Engine::SceneObject* anchor = Engine::SceneObject::Create("DeatilEffects", parking);
        Stretch(anchor);
        popup->DeatilEffects = anchor;
        BuildDetailPanels(parking);

        // Over the reward views, so a tap on one still moves the reveal on; the skip sits on it.
        Engine::UI::Image* tap = TemplateBox(reveal, "TapArea", {0, 0}, {1, 1}, {0, 0, 0, 0});
        // The area is fully transparent and spans the whole reveal, so a tap anywhere on it counts
        // as a click for the controller.
        tap->Owner()->AddComponent<Engine::UI::Button>()->onClick.Bind(controller,
                                                                       &Rewards::ChestRewardsController::Click);
        // A child of the tap area, so it lies on top of it and a press there skips the reveal
        // instead of advancing it by one step.
        Engine::UI::Button* skip = TemplateButton(tap->Owner(), "Skip", "Skip", {0.68f, 0.01f}, {0.98f, 0.1f});
        skip->onClick.Bind(controller, &Rewards::ChestRewardsController::SkipClick);
        controller->m_SkipButton = skip->Owner();

        // The summary, over the reveal once it has completed.
        Engine::UI::Image* summaryBox = TemplateBox(panel, "Summary", {0, 0}, {1, 0.85f}, PanelColor);
        auto* summary = summaryBox->Owner()->AddComponent<Rewards::RewardSummaryPanel>();
        Engine::UI::Button* continueButton =
            TemplateButton(summaryBox->Owner(), "Continue", "Continue", {0.3f, 0.02f}, {0.7f, 0.12f});
        // Bound to the popup and not to the controller, because the popup checks that the reveal
        // is complete, awaits the claim and then closes.
        continueButton->onClick.Bind(popup, &ChestRewardPopup::Continue);
        summary->ReferenceGridSize = {72, 84};
        summary->ContinueButton = continueButton->Owner()->GetTransform();
        // The parts of the summary are stacked without overlap: this grid from 0.45 up to 0.98,
        // the doubled rewards from 0.26 to 0.44, the ad button from 0.13 to 0.24 and continue from
        // 0.02 to 0.12.
        summary->RegularRewards =
            Rewards::BuildSummaryGrid(summaryBox->Owner(), "Content", {0.03f, 0.45f}, {0.97f, 0.98f});
        summary->DoubleRewards =
            Rewards::BuildSummaryGrid(summaryBox->Owner(), "DoubleContent", {0.03f, 0.26f}, {0.97f, 0.44f});
        // Hidden at first so the reveal can be seen; the popup's OnShow hides it again for later
        // showings.
        summaryBox->Owner()->SetActive(false);
        popup->SummaryPanel = summary;

        // The doubling offer, on the summary beside the continue button.
        Engine::UI::Button* twice =
            TemplateButton(summaryBox->Owner(), "DoubleReward", "Watch ad: x2", {0.2f, 0.13f}, {0.8f, 0.24f});
        twice->onClick.Bind(popup, &ChestRewardPopup::DoubbleRewardClick);
        popup->DoubleRewardButton = twice;
        // Stands to the right of the ad button at the same height. The pictures are its children,
        // so ShowDoubling removes them together with it by hiding this one object.
        Engine::SceneObject* info = Engine::SceneObject::Create("DoubleRewardInfo", summaryBox->Owner());
        Stretch(info, {0.8f, 0.13f}, {0.98f, 0.24f});
        popup->DoubleRewardInfo = info;
        Engine::SceneObject* pictures = Engine::SceneObject::Create("DoubleRewardCurrency", info);
        Stretch(pictures);
        auto* currencies = pictures->AddComponent<Korvel::Framework::Components::Panels::GenericImagePanel>();
        Engine::UI::Image* picture = TemplateBox(pictures, "Picture", {0, 0}, {1, 1}, Engine::Color::White());
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        // This image is the pattern for the pictures that Init requests, one per graphic in its
        // list. It stays hidden so that the blank pattern itself is not seen.
        picture->Owner()->SetActive(false);
        currencies->Prefab = picture;
        // The pictures go into the same object that carries the panel component, next to the
        // hidden pattern.
        currencies->PanelContent = pictures;
        popup->DoubleRewardCurrency = currencies;
        return root;
    }
} // namespace Scripts::Runtime::Screens::Popups
