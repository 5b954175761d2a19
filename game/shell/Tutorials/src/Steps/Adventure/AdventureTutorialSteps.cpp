/*
 * Walks the player through the adventure popups by framing one control at a time and turning the
 * tap inside the frame into that control's real action. A start looks the control up in
 * triggerScreen, sets target and hint, then places the click guide. The tap handler performs the
 * action and calls Complete, which is what the steps awaiting WaitForCompleted are held open for.
 * The popup can be missing at either moment, so both sides check it.
 */
#include "game/Tutorials/Steps/Adventure/AdventureTutorialSteps.h"

#include "engine/async/Awaiters.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"

namespace Scripts::Runtime::Tutorials::Steps::Adventure
{
    namespace
    {
        Engine::UI::LayoutRect* RectOf(Engine::SceneObject* object)
        {
            // The cast gives null for an object whose transform is not a LayoutRect, so callers
            // handle that case just like a missing object.
            return object != nullptr ? dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform()) : nullptr;
        }
    } // namespace

    template <typename TScreen> void ShowPartStep<TScreen>::OnStart()
    {
        Engine::UI::LayoutRect* target = this->triggerScreen != nullptr ? RectOf(Part(*this->triggerScreen)) : nullptr;
        this->SetTarget(target);
        this->SetHint(target, "", true);
    }

    // The template's body is in this source file, so other sources can link only against the
    // screens instantiated here; a further screen type needs its own line.
    template class ShowPartStep<ShopPopup>;
    template class ShowPartStep<MainPopup>;

    void AdventureShopClickTutorialStep::OnStart()
    {
        Engine::SceneObject* button = triggerScreen != nullptr ? triggerScreen->AdventureShopButton.Get() : nullptr;
        Engine::UI::LayoutRect* target = RectOf(button);
        SetTarget(target);
        SetHint(target, "", true);
        auto* overlay = m_TutorialOverlay.Get();
        // The guide needs a position to point at, so it is left out when the button was not found.
        if (overlay != nullptr && target != nullptr)
            if (auto* guide = overlay->WithClickGuide())
                guide->WithWorldPosition(target->Position()).Show();
    }

    void AdventureShopClickTutorialStep::OnTargetClick(Engine::Vector3)
    {
        // Kept as a reference, not a plain pointer, because OnClicked and Complete run before the
        // last use and either may take the button down; Get is asked again after them.
        Engine::ObjectRef<Engine::SceneObject> button(
            triggerScreen != nullptr ? triggerScreen->AdventureShopButton.Get() : nullptr);
        if (button.Get() != nullptr)
            if (auto* widget = button->GetComponent<AdventureScreens::AdventureShopButton>())
                widget->OnClicked();
        Complete();
        if (button.Get() != nullptr)
            ClickOn(button.Get());
    }

    void CloseAdventureShopTutorialStep::OnStart()
    {
        Engine::UI::Button* button = triggerScreen != nullptr ? triggerScreen->CloseButton() : nullptr;
        Engine::UI::LayoutRect* target = button != nullptr ? RectOf(button->Owner()) : nullptr;
        SetTarget(target);
        SetHint(target, "", true);
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay != nullptr && target != nullptr)
            if (auto* guide = overlay->WithClickGuide())
                guide->WithWorldPosition(target->Position()).Show();
    }

    void CloseAdventureShopTutorialStep::OnTargetClick(Engine::Vector3)
    {
        // The reference outlives the popup's own handlers: onClick may close the shop, and the
        // button is tested again before the final click.
        Engine::ObjectRef<Engine::UI::Button> button(triggerScreen != nullptr ? triggerScreen->CloseButton() : nullptr);
        if (button.Get() != nullptr)
            button->onClick.Invoke();
        Complete();
        if (button.Get() != nullptr)
            ClickOn(button->Owner());
    }

    void PerkRollStep::ShowFreePrice(bool isFree)
    {
        if (triggerScreen == nullptr)
            return;
        // The two sets of marks are always opposite: with isFree true the free marks are on and
        // the prices off, with false the reverse.
        for (const auto& mark : triggerScreen->FreeIndicators())
            if (Engine::SceneObject* object = mark.Get())
                object->SetActive(isFree);
        for (const auto& mark : triggerScreen->PriceIndicators())
            if (Engine::SceneObject* object = mark.Get())
                object->SetActive(!isFree);
    }

    // Shared by the roll and reroll steps. A button without a LayoutRect gives a null target, and
    // then no guide is shown.
    void PerkRollStep::FrameButton(Engine::UI::Button& button)
    {
        Engine::UI::LayoutRect* target = RectOf(button.Owner());
        SetTarget(target);
        SetHint(target, "", true);
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay != nullptr && target != nullptr)
            if (auto* guide = overlay->WithClickGuide())
                guide->WithLoacaPosition(target->Position()).Show();
    }

    void PerkRollStep::OnTargetClick(Engine::Vector3)
    {
        // The roll is started and not awaited, so the step completes while it may still be
        // running. The normal prices come back before Complete.
        if (triggerScreen != nullptr)
            Roll(*triggerScreen).Forget();
        ShowFreePrice(false);
        Complete();
    }

    Engine::Task<> RollPerksTutorialStep::OnStartAsync()
    {
        ShowFreePrice(true);
        Engine::UI::Button* button = triggerScreen != nullptr ? triggerScreen->RollButton() : nullptr;
        // A missing or disabled button could never be tapped, so the step completes at once
        // instead of waiting for a tap that cannot come.
        if (button == nullptr || !button->IsActiveAndEnabled())
        {
            Complete();
            co_return;
        }
        FrameButton(*button);
        // A tap during this delay completes the step but does not cut the delay short, so the task
        // lasts at least LeastSeconds.
        co_await Engine::Delay(LeastSeconds);
        co_await WaitForCompleted();
    }

    Engine::Task<> RerollPerksTutorialStep::OnStartAsync()
    {
        ShowFreePrice(true);
        if (auto* overlay = m_TutorialOverlay.Get())
        {
            overlay->SetAlpha(0);
            overlay->SetAlpha(FramedAlpha);
        }
        if (Engine::UI::Button* button = triggerScreen != nullptr ? triggerScreen->ReRollButton() : nullptr)
            FrameButton(*button);
        co_await WaitForCompleted();
    }

    Engine::Task<> ClickPlayAdventureTutorialStep::OnStartAsync()
    {
        // The overlay is fully transparent during the wait and gets FramedAlpha once there is
        // something to frame.
        if (auto* overlay = m_TutorialOverlay.Get())
            overlay->SetAlpha(0);
        Engine::ObjectRef<MainPopup> popup(triggerScreen);
        co_await Engine::Delay(WaitSeconds);
        // Overlay and popup may both have gone during the delay, so the overlay is fetched again
        // and the popup is checked through its reference.
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr || popup.Get() == nullptr)
            co_return;
        Engine::UI::Button* button = popup->PlayButton();
        overlay->SetAlpha(FramedAlpha);
        Engine::UI::LayoutRect* target = button != nullptr ? RectOf(button->Owner()) : nullptr;
        SetTarget(target);
        SetHint(target, "", true);
        if (target != nullptr)
            if (auto* guide = overlay->WithClickGuide())
                guide->WithWorldPosition(target->Position()).Show();
        co_await WaitForCompleted();
    }

    void ClickPlayAdventureTutorialStep::OnTargetClick(Engine::Vector3)
    {
        // The step is completed before the click, so the button's own handlers run with this step
        // already over.
        Complete();
        if (Engine::UI::Button* button = triggerScreen != nullptr ? triggerScreen->PlayButton() : nullptr)
            ClickOn(button->Owner());
    }
} // namespace Scripts::Runtime::Tutorials::Steps::Adventure
