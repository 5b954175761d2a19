#pragma once

#include "engine/core/ObjectRef.h"
#include "framework/ScreenManager/ScreenView.h"

#include <functional>

namespace Engine::UI
{
    class Image;
}

namespace Korvel::Framework::ScreenManager
{
    // The base of the older manager's popups: a panel that scales in over a fading background.
    class BasePopupScreen : public ScreenView
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> m_Panel;
        // The view's own image when not set.
        Engine::ObjectRef<Engine::UI::Image> m_BackgroundImage;

        bool IsPopup() const override { return true; }
        bool Opened() const { return m_Opened; }

        void FadeIn(std::function<void()> onComplete);
        // Ends by calling onComplete, then the one-shot close callback.
        void FadeOut(std::function<void()> onComplete);
        void WhenClosed(std::function<void(BasePopupScreen*)> onClosed) { m_onClosed = std::move(onClosed); }
        // Marks the popup as awaited; it stays opened until its fade-out ends.
        void WaitForClose() { m_Opened = true; }

        void Back() override;

        void FadeInView(bool directionForward, std::function<void()> done) override;
        void FadeOutView(bool directionForward, std::function<void()> done) override;

    protected:
        BasePopupScreen() = default;
        BasePopupScreen(const BasePopupScreen&) = default;

    private:
        Engine::UI::Image* Background() const;

        std::function<void(BasePopupScreen*)> m_onClosed;
        bool m_Opened = false;
    };
} // namespace Korvel::Framework::ScreenManager
