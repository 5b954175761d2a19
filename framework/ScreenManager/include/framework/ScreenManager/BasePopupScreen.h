#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "framework/ScreenManager/ScreenView.h"

#include <functional>
#include <optional>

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

        bool IsPopup() const override { return true; }
        bool Opened() const { return m_Opened; }

        void FadeIn(std::function<void()> onComplete);
        // Ends by calling onComplete, then the one-shot close callback.
        void FadeOut(std::function<void()> onComplete);
        void WhenClosed(std::function<void(BasePopupScreen*)> onClosed) { m_onClosed = std::move(onClosed); }
        // Marks the popup as opened and completes at the update phase after it no longer is (its
        // fade-out clears the mark), never in the frame it began. A cancelled token clears the
        // mark and completes the wait; the popup being destroyed completes it.
        Engine::Task<void> WaitForClose();
        Engine::Task<void> WaitForClose(Engine::CancellationToken token);

        // A tap beside the popup: closes the last popup unless the pointer is over an
        // interface element.
        void ColiderHide();

        void Back() override;

        void FadeInView(bool directionForward, std::function<void()> done) override;
        void FadeOutView(bool directionForward, std::function<void()> done) override;

    protected:
        BasePopupScreen() = default;
        BasePopupScreen(const BasePopupScreen&) = default;

    private:
        static Engine::Task<void> WaitForCloseAsync(Engine::ObjectRef<BasePopupScreen> popup, Engine::Task<> closed,
                                                    Engine::CancellationToken destroyed,
                                                    Engine::CancellationToken token);

        std::function<void(BasePopupScreen*)> m_onClosed;
        bool m_Opened = false;
        // Completed by the fade-out that clears the mark, while something waits for it.
        Engine::Transient<std::optional<Engine::TaskCompletionSource<>>> m_Closed;
    };
} // namespace Korvel::Framework::ScreenManager
