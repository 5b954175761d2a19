/*
 * Explains the hero and unit card popups by framing their parts and performing what a tap on them
 * would do. A start first makes sure the popup is on top, then collects the parts it needs, and
 * only then touches prices, target, hint and guide. A popup or target that is missing raises an
 * exception and ends the run, while guides and indicators are optional and skipped. Upgrade steps
 * show the cost as free from their start until the tap. Helpers that read the overlay's frame rely
 * on the target being set before them.
 */
#include "game/Tutorials/Steps/CardInfoScreen/CardInfoTutorialSteps.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/TutorialManager/ImageMask.h"
#include "game/CardScreens/AbilityDetailsPanel.h"
#include "game/CardScreens/CardDetailPanel.h"
#include "game/CardScreens/HeroArmyUnitInfoPanel.h"
#include "game/CardScreens/HeroLevelUpStatsPanel.h"
#include "game/CardScreens/HeroModificationDetails.h"
#include "game/CardScreens/HeroNotificationsWidget.h"
#include "game/CardScreens/StatModificationPanel.h"
#include "game/CardWidgets/AbilitiesPanel.h"
#include "game/CardWidgets/CostsPanel.h"
#include "game/CardWidgets/CurrenciesDetail.h"
#include "game/CardWidgets/RankStars.h"
#include "game/CardWidgets/UnitUpgradePanel.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Tutorials::Steps::CardInfoScreen
{
    namespace
    {
        // Null passes through, and a transform that is not a LayoutRect gives null too, so
        // wrapping the result in Required catches both cases.
        Engine::UI::LayoutRect* RectOf(Engine::SceneObject* object)
        {
            return object != nullptr ? dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform()) : nullptr;
        }

        Engine::UI::LayoutRect* RectOf(const Engine::Component* component)
        {
            return component != nullptr ? RectOf(component->Owner()) : nullptr;
        }

        // A step that cannot find its target ends the run.
        template <typename T> T* Required(T* object, const char* what)
        {
            // The second argument completes the message: "rank stars" gives "The card popup has no
            // rank stars".
            if (object == nullptr)
                throw std::runtime_error(std::string("The card popup has no ") + what);
            return object;
        }

        // Unlike RectOf this accepts a transform of any kind, which is enough for a hint's
        // reference.
        Engine::Transform* TransformOf(const Engine::Component* component)
        {
            return component != nullptr ? component->Owner()->GetTransform() : nullptr;
        }

        template <typename T> T& Shown(T* popup)
        {
            // A missing popup is a std::logic_error, since the step was started on the wrong
            // screen; a part missing from an open popup is a std::runtime_error from Required.
            if (popup == nullptr)
                throw std::logic_error("The card popup is not the top screen");
            return *popup;
        }

        // The guide with the definition's offset as its own, at a world position.
        void GuideAt(Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay* overlay, Engine::Vector3 offset,
                     const Engine::Component* at)
        {
            auto* guide = overlay != nullptr ? overlay->WithClickGuide() : nullptr;
            // The guide is only an aid, so a missing overlay, guide or anchor is passed over
            // without an exception.
            if (guide == nullptr || at == nullptr)
                return;
            guide->WithOffset(offset).WithLoacaPosition(at->Owner()->GetTransform()->Position()).Show();
        }

        // The guide at the frame's centre.
        void GuideAtFrame(Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay* overlay, bool follows)
        {
            auto* guide = overlay != nullptr ? overlay->WithClickGuide() : nullptr;
            if (guide == nullptr)
                return;
            // This is the frame of the current target, so callers must have set the target before.
            const Engine::Rect frame = overlay->TargetRect();
            guide->WithLoacaPosition({frame.x, frame.y, 0});
            if (follows)
                guide->WithFollowing();
            guide->Show();
        }

        void SetActive(Engine::SceneObject* object, bool active)
        {
            if (object != nullptr)
                object->SetActive(active);
        }

        // The hint placed by the definition with another object as reference.
        void HintFrom(Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay* overlay,
                      const Korvel::Framework::TutorialManager::TutorialStepDefinition& definition,
                      const std::string& text, const Engine::Component* reference)
        {
            // A definition without a description, or an empty text, means the step has no hint.
            if (!definition.Description.has_value() || text.empty())
                return;
            auto* hint = overlay != nullptr ? overlay->WithHint() : nullptr;
            if (hint == nullptr)
                return;
            const auto& description = *definition.Description;
            hint->WithText(text);
            // With Ofset set, a reference at (200, 100, 0) and a TargetPosition of (0, 50, 0) put
            // the hint at (200, 150, 0). Without Ofset or a reference it goes to (0, 50, 0)
            // itself.
            if (description.Ofset && reference != nullptr)
                hint->WithPosition(reference->Owner()->GetTransform()->Position() + description.TargetPosition);
            else
                hint->WithPosition(description.TargetPosition);
            hint->Show();
        }

        // Follows the popup's panels down to the button and gives null at the first missing link.
        // Callers choose whether that is an error, through Required, or just means no click or no
        // reference.
        Engine::UI::Button* UnitUpgradeButton(const UnitPopup& popup)
        {
            auto* detail = popup.CardDetailPanel.Get();
            auto* unit = detail != nullptr ? detail->UnitDetails.Get() : nullptr;
            auto* upgrade = unit != nullptr ? unit->UpgradeDetails.Get() : nullptr;
            return upgrade != nullptr ? upgrade->UpgradeButton.Get() : nullptr;
        }
    } // namespace

    namespace Detail
    {
        void ShowHeroPopupPart::OnStart()
        {
            // Popup and Part both throw on failure, and they run before the overlay is changed, so
            // a failed start leaves no half-set frame.
            Engine::UI::LayoutRect* part = Part(Popup());
            SetTarget(part);
            SetHint(TransformOf(part), "", true);
        }

        HeroPopup& ShowHeroPopupPart::Popup() const
        {
            return Shown(triggerScreen);
        }
    } // namespace Detail

    // The index chooses what to frame: 6 is the points left to distribute, 7 to 11 are single
    // stats, and other values take the whole panel. Index 8, for example, frames DefenseText and
    // index 3 the panel itself.
    Engine::UI::LayoutRect* SelectHeroStatsTutorialStep::GetTarget(HeroPopup& popup, int index)
    {
        auto* details = Required(popup.HeroDetails.Get(), "stats page");
        auto* stats = Required(details->LevelUpStats.Get(), "stats panel");
        const Engine::Component* value = nullptr;
        switch (index)
        {
        case 6:
        {
            auto* points = stats->StatModificationPanel.Get();
            // A missing points panel leaves value null, which the check at the end reports.
            value = points != nullptr ? points->StatsToDistribute.Get() : nullptr;
            break;
        }
        case 7:
            value = stats->AttackText.Get();
            break;
        case 8:
            value = stats->DefenseText.Get();
            break;
        case 9:
            value = stats->LuckText.Get();
            break;
        case 10:
            value = stats->LeadershipText.Get();
            break;
        case 11:
            value = stats->MagicText.Get();
            break;
        default:
            value = stats;
            break;
        }
        // One check serves all cases: it fails for a text that is not set as well as for one
        // without a LayoutRect.
        return Required(RectOf(value), "stat value to show");
    }

    Engine::UI::LayoutRect* ShowAbilitiesPanelCardInfoScreenTutorialStep::Part(HeroPopup& popup)
    {
        return Required(RectOf(popup.HeroAbilities.Get()), "abilities panel");
    }

    Engine::UI::LayoutRect* ShowAbilityButtonCardInfoScreenTutorialStep::Part(HeroPopup& popup)
    {
        return Required(RectOf(popup.m_AbilitesButton.Get()), "abilities button");
    }

    Engine::UI::LayoutRect* ShowHeroSelectedAbilityScreenTutorialStep::Part(HeroPopup& popup)
    {
        // The popup stores this area as a LayoutRect already, so no conversion through RectOf is
        // needed.
        return Required(popup.m_HeroSelectedAbilityTransform.Get(), "selected ability area");
    }

    Engine::UI::LayoutRect* ShowHeroAbilityLevelsScreenTutorialStep::Part(HeroPopup& popup)
    {
        return Required(popup.m_HeroAbilitiesTransform.Get(), "ability level list");
    }

    void ShowStarsOnHeroCardInfoScreenTutorialStep::OnStart()
    {
        // The common start frames the stars first; the mask is then replaced by none.
        ShowHeroPopupPart::OnStart();
        if (auto* overlay = m_TutorialOverlay.Get())
            overlay->SetMask(nullptr);
    }

    Engine::UI::LayoutRect* ShowStarsOnHeroCardInfoScreenTutorialStep::Part(HeroPopup& popup)
    {
        auto* details = Required(popup.HeroDetails.Get(), "stats page");
        return Required(RectOf(details->HeroStars.Get()), "rank stars");
    }

    void ShowLevelOnHeroCardInfoScreenTutorialStep::OnStart()
    {
        ShowHeroPopupPart::OnStart();
        // With the override on, the overlay turns fully transparent, while the target and hint set
        // by the base start stay in place.
        if (auto* overlay = m_TutorialOverlay.Get(); overlay != nullptr && m_AlphaOverride)
            overlay->SetAlpha(0);
    }

    Engine::UI::LayoutRect* ShowLevelOnHeroCardInfoScreenTutorialStep::Part(HeroPopup& popup)
    {
        auto* details = Required(popup.HeroDetails.Get(), "stats page");
        return Required(details->LevelRow.Get(), "level row");
    }

    void ShowAbilityNotificationCardInfoScreenTutorialStep::OnStart()
    {
        HeroPopup& popup = Shown(triggerScreen);
        auto* button = Required(popup.m_AbilitesButton.Get(), "abilities button");
        // The badge is switched on for this step only; OnTargetClick switches it off again. A
        // popup without badges still gets the frame and the guide.
        if (auto* badges = popup.Notifications.Get())
            badges->EnableAbilitiesButtonNotification(true);
        SetTarget(RectOf(button));
        SetHint(TransformOf(button), "", true);
        GuideAt(m_TutorialOverlay.Get(), Definition.FollowingObjectOffset, button);
    }

    void ShowAbilityNotificationCardInfoScreenTutorialStep::OnTargetClick(Engine::Vector3)
    {
        if (triggerScreen != nullptr)
        {
            // The tab is opened through the popup's own method, not by a click on the button. If
            // the popup is gone, the step still completes.
            triggerScreen->GoToAbilitiesTab();
            if (auto* badges = triggerScreen->Notifications.Get())
                badges->EnableAbilitiesButtonNotification(false);
        }
        Complete();
    }

    void TapAbilityHeroInfoButtonTutorialStep::OnStart()
    {
        HeroPopup& popup = Shown(triggerScreen);
        // The button is remembered only after Required has accepted it, so m_Target is not null in
        // the calls that follow.
        m_Target = Required(popup.m_AbilitesButton.Get(), "abilities button");
        SetTarget(RectOf(m_Target));
        SetHint(TransformOf(m_Target), "", true);
        GuideAt(m_TutorialOverlay.Get(), Definition.FollowingObjectOffset, m_Target);
    }

    void TapAbilityHeroInfoButtonTutorialStep::OnTargetClick(Engine::Vector3)
    {
        if (triggerScreen != nullptr)
            triggerScreen->NavigateAbilities();
        Complete();
    }

    void TapSecondAbilityHeroCardInfoButtonTutorialStep::OnStart()
    {
        HeroPopup& popup = Shown(triggerScreen);
        auto* abilities = Required(popup.HeroAbilities.Get(), "abilities panel");
        m_Target = abilities->GetIndexAbility(1);
        // A hero with nothing at index 1 cannot play this step, so the run ends here, before
        // target, hint or guide are set.
        if (m_Target == nullptr)
            throw std::runtime_error("Ability with index 1 missing");
        SetTarget(RectOf(m_Target));
        SetHint(TransformOf(m_Target), "", true);
        GuideAt(m_TutorialOverlay.Get(), Definition.FollowingObjectOffset, m_Target);
    }

    void TapSecondAbilityHeroCardInfoButtonTutorialStep::OnTargetClick(Engine::Vector3)
    {
        if (m_Target != nullptr)
            m_Target->Click();
        Complete();
    }

    namespace
    {
        void ShowAbilityFreePrice(HeroPopup* popup, bool isFree)
        {
            // Common to both ability upgrade steps. Free mark and cost are set to opposite states
            // and checked separately, so a panel with only one of them still works.
            auto* details = popup != nullptr ? popup->AbilityDetails.Get() : nullptr;
            if (details == nullptr)
                return;
            if (auto* free = details->FreeIndicator())
                free->Owner()->SetActive(isFree);
            if (auto* cost = details->UpgradeCost())
                cost->Owner()->SetActive(!isFree);
        }
    } // namespace

    void ShowHeroAbilityUpgradeButtonScreenTutorialStep::ShowFreePrice(bool isFree)
    {
        ShowAbilityFreePrice(triggerScreen, isFree);
    }

    void ShowHeroAbilityUpgradeButtonScreenTutorialStep::OnStart()
    {
        HeroPopup& popup = Shown(triggerScreen);
        auto* details = Required(popup.AbilityDetails.Get(), "ability details");
        auto* button = Required(details->UpgradeButton(), "ability upgrade button");
        // Comes after both Required calls, so a popup lacking the panel or button throws before
        // any price is changed.
        ShowFreePrice(true);
        SetTarget(RectOf(button));
        SetHint(TransformOf(button), "", true);
    }

    void ShowHeroAbilityUpgradeButtonScreenTutorialStep::OnTargetClick(Engine::Vector3)
    {
        // This step only points the button out: the tap restores the price and upgrades nothing.
        // The upgrade is made in TapRankUpHeroAbilityButtonTutorialStep.
        ShowFreePrice(false);
        Complete();
    }

    void TapRankUpHeroAbilityButtonTutorialStep::ShowFreePrice(bool isFree)
    {
        ShowAbilityFreePrice(triggerScreen, isFree);
    }

    void TapRankUpHeroAbilityButtonTutorialStep::OnStart()
    {
        HeroPopup& popup = Shown(triggerScreen);
        auto* details = Required(popup.AbilityDetails.Get(), "ability details");
        // The whole details panel is the target, so a tap anywhere on it counts, while the guide
        // points at the upgrade button inside it.
        m_Target = details->Owner();
        ShowFreePrice(true);
        SetTarget(RectOf(m_Target));
        GuideAt(m_TutorialOverlay.Get(), Definition.FollowingObjectOffset, details->UpgradeButton());
    }

    void TapRankUpHeroAbilityButtonTutorialStep::OnTargetClick(Engine::Vector3)
    {
        if (triggerScreen != nullptr)
            if (auto* details = triggerScreen->AbilityDetails.Get())
                details->UpgradeAbility(true);
        ShowFreePrice(false);
        Complete();
    }

    void TapRankUpHeroButtonTutorialStep::ShowFreePrice(bool isFree)
    {
        // Any missing link from popup to upgrade panel ends the call quietly, so it can also be
        // used from the tap handler, when the popup may be closed.
        auto* details = triggerScreen != nullptr ? triggerScreen->HeroDetails.Get() : nullptr;
        auto* upgrade = details != nullptr ? details->UpgradeDetails.Get() : nullptr;
        if (upgrade == nullptr)
            return;
        SetActive(upgrade->FreeIndicator.Get(), isFree);
        if (auto* cost = upgrade->CostPanel.Get())
            cost->Owner()->SetActive(!isFree);
    }

    void TapRankUpHeroButtonTutorialStep::OnStart()
    {
        HeroPopup& popup = Shown(triggerScreen);
        // Each link is checked on its own, so the exception names the part that is missing: stats
        // page, panel or button.
        auto* details = Required(popup.HeroDetails.Get(), "stats page");
        auto* upgrade = Required(details->UpgradeDetails.Get(), "rank-up panel");
        m_Target = Required(upgrade->UpgradeButton.Get(), "rank-up button");
        ShowFreePrice(true);
        SetTarget(RectOf(m_Target));
        SetHint(TransformOf(m_Target), "", true);
        GuideAt(m_TutorialOverlay.Get(), Definition.FollowingObjectOffset, m_Target);
    }

    void TapRankUpHeroButtonTutorialStep::OnTargetClick(Engine::Vector3)
    {
        if (triggerScreen != nullptr)
            if (auto* details = triggerScreen->HeroDetails.Get())
                details->UpgradeClick(true);
        ShowFreePrice(false);
        Complete();
    }

    void UnitInfoUpgradeTutorialStep::OnStart()
    {
        auto* button = Required(UnitUpgradeButton(Shown(triggerScreen)), "unit upgrade button");
        SetTarget(RectOf(button));
        SetHint(TransformOf(button), "", true);
        // Needs the SetTarget above, because the guide is placed from the overlay's current frame.
        GuideAtFrame(m_TutorialOverlay.Get(), true);
    }

    void UnitInfoUpgradeTutorialStep::OnTargetClick(Engine::Vector3)
    {
        // The step ends first and the real click follows. The button is looked up again, so a
        // popup that has lost it just gets no click.
        Complete();
        if (triggerScreen != nullptr)
            if (auto* button = UnitUpgradeButton(*triggerScreen))
                ClickOn(button->Owner());
    }

    void SelectResourceDetail::OnStart()
    {
        UnitPopup& popup = Shown(triggerScreen);
        auto* detail = Required(popup.Owner()->GetComponentInChildren<::Scripts::Runtime::Screens::CurrenciesDetail>(),
                                "currency detail");
        const auto buttons = detail->Owner()->GetComponentsInChildren<Engine::UI::Button>();
        // Index 1 is read below, so at least two buttons are needed; a shorter list would be read
        // past its end.
        if (buttons.size() < 2)
            throw std::runtime_error("The card popup's currency detail has fewer than two buttons");
        // Stored before the overlay is checked, so the tap handler has its object even when there
        // is no overlay to draw on.
        m_CurrencyDetail = Required(RectOf(buttons[1]), "currency detail button");
        const auto images = m_CurrencyDetail->Owner()->GetComponentsInChildren<Engine::UI::Image>();
        if (images.size() < 2)
            throw std::runtime_error("The currency detail button has fewer than two images");
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            return;
        overlay->SetTarget(m_CurrencyDetail, Engine::Vector3{0, 0, 0});
        // The second image's sprite gives the mask its shape, which is why fewer than two images
        // ends the run above.
        overlay->SetMask(images[1]->GetSprite());
        // The hint is placed relative to the unit upgrade button, not the framed one. If the popup
        // has no such button, the definition's position is used alone.
        HintFrom(overlay, Definition, HintText(), UnitUpgradeButton(popup));
        GuideAtFrame(overlay, false);
    }

    void SelectResourceDetail::OnTargetClick(Engine::Vector3)
    {
        // Completed first, then clicked, so whatever the currency button opens appears after this
        // step is over.
        Complete();
        if (m_CurrencyDetail != nullptr)
            ClickOn(m_CurrencyDetail->Owner());
    }

    // Runs the whole closing sequence in one coroutine: frame the close button, wait for the tap,
    // click it, wait until the popup has hidden, and complete last.
    Engine::Task<> UnitInfoCloseTutorialStep::OnStartAsync()
    {
        UnitPopup& popup = Shown(triggerScreen);
        auto* close = Required(popup.CloseButton.Get(), "close button");
        const auto images = close->Owner()->GetComponentsInChildren<Engine::UI::Image>();
        if (images.size() < 2)
            throw std::runtime_error("The card popup's close button has fewer than two images");
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            co_return;
        overlay->SetTarget(RectOf(close), Engine::Vector3{0, 0, 0});
        Korvel::Framework::TutorialManager::ImageMask mask;
        // Here the mask refers to the image itself, the second one under the button, where
        // SelectResourceDetail passes only a sprite.
        mask.Image = Engine::ObjectRef<Engine::UI::Image>(images[1]);
        overlay->SetupMasking({mask});
        HintFrom(overlay, Definition, HintText(), UnitUpgradeButton(popup));
        GuideAtFrame(overlay, true);
        co_await overlay->WaitForTargetClick();
        Engine::ObjectRef<UnitPopup> shown(&popup);
        ClickOn(close->Owner());
        // The click may already have destroyed the popup; the reference then gives null and there
        // is no hiding to wait for.
        if (UnitPopup* open = shown.Get())
            co_await open->WaitForHide();
        // Completing any earlier would let the run go on while the popup is still closing.
        Complete();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::CardInfoScreen
