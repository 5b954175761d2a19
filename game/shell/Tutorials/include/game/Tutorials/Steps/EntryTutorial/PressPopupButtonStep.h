#pragma once

#include "engine/async/Awaiters.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "framework/TutorialManager/Tutorial.h"
#include "framework/TutorialManager/TutorialStep.h"

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // What the confirm-button steps share: on TScreen's button, framed with a click guide under a
    // lighter dimming, a tap inside the hole presses it for the player; the step then waits until
    // the popup has closed after its own action. A popup that was not on top at set-up is left
    // alone.
    template <typename TScreen>
    class PressPopupButtonStep : public Korvel::Framework::TutorialManager::TutorialStep<TScreen>
    {
        using Base = Korvel::Framework::TutorialManager::TutorialStep<TScreen>;

    public:
        static constexpr float FramedAlpha = 0.4f;

        using Base::Base;

    protected:
        // The button to press; null when the popup has none.
        virtual Engine::UI::Button* Button(TScreen& popup) const = 0;
        // Where the click guide stands, in the guide's local space.
        virtual Engine::Vector3 GuidePosition(Engine::UI::Button& button) const
        {
            return button.Owner()->GetTransform()->LocalPosition();
        }

        void OnStart() override { OnStartAsync().Forget(); }

        Engine::Task<> OnStartAsync() override
        {
            Engine::ObjectRef<TScreen> popup(this->triggerScreen);
            auto* overlay = this->m_TutorialOverlay.Get();
            if (popup.Get() == nullptr || overlay == nullptr)
                co_return;
            overlay->SetAlpha(FramedAlpha);
            Engine::ObjectRef<Engine::UI::Button> button(Button(*popup));
            if (button.Get() == nullptr)
                co_return;
            // The popup lays itself out in its first frames.
            co_await Engine::NextFrame();
            co_await Engine::NextFrame();
            overlay = this->m_TutorialOverlay.Get();
            if (overlay == nullptr || button.Get() == nullptr)
                co_return;
            this->SetTarget(button->Owner()->template GetComponent<Engine::UI::LayoutRect>());
            PlaceHint();
            if (auto* guide = overlay->WithClickGuide())
                guide->WithLoacaPosition(GuidePosition(*button)).WithFollowing().Show();
            // The tap inside the hole also completes the step through the base's click handling.
            co_await overlay->WaitForTargetClick();
            // An overlay taken away with its run presses nothing.
            if (this->m_TutorialOverlay.Get() == nullptr)
                co_return;
            if (button.Get() != nullptr)
                this->ClickOn(button->Owner());
            if (popup.Get() != nullptr)
                co_await popup->WaitForHide();
            if (auto* live = this->m_TutorialOverlay.Get(); live != nullptr && this->m_Tutorial != nullptr)
                live->SetAlpha(this->m_Tutorial->BackgroundAlpha());
        }

    private:
        // The hint gets its text and place but stays hidden: the framed button says enough.
        void PlaceHint()
        {
            auto* overlay = this->m_TutorialOverlay.Get();
            auto* hint = overlay != nullptr ? overlay->WithHint() : nullptr;
            if (hint == nullptr)
                return;
            hint->WithPosition(this->Definition.FollowingObjectOffset);
            hint->WithText(this->HintText());
        }
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
