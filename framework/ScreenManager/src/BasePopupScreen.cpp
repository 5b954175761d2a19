/*
 * Animates a popup in and out and lets callers wait until it has closed. The manager starts both
 * animations through FadeInView and FadeOutView, and the end of the closing one drives the rest:
 * it reports to the manager, completes the shared close source and calls the one-time close
 * callback. A wait also ends when the popup is destroyed or the caller's token is cancelled. Back
 * and ColiderHide only ask the manager to close, so that path stays the same.
 */
#include "framework/ScreenManager/BasePopupScreen.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "framework/ScreenManager/IScreenManager.h"

#include <cstdint>
#include <utility>

namespace Korvel::Framework::ScreenManager
{
    void BasePopupScreen::FadeIn(std::function<void()> onComplete)
    {
        if (auto* background = Background())
        {
            // Only the alpha is reset, so the tint of the background survives; the fade then runs
            // from 0 to 1.
            auto color = background->GetColor();
            color.a = 0;
            background->SetColor(color);
            Engine::Tweening::FadeTo(background, 1.0f, 0.3f);
        }
        // Without a panel of its own the whole popup object is scaled. Completion follows this
        // 0.45 s scaling, not the 0.3 s background fade.
        auto* panel = m_Panel.Get() != nullptr ? m_Panel.Get() : Owner();
        panel->GetTransform()->SetLocalScale({0, 0, 0});
        Engine::Tweening::ScaleTo(panel->GetTransform(), Engine::Vector3(1, 1, 1), 0.45f)
            .Ease(Engine::Ease::OutBack)
            .OnComplete(
                [done = std::move(onComplete)]
                {
                    if (done)
                        done();
                });
    }

    void BasePopupScreen::FadeOut(std::function<void()> onComplete)
    {
        if (auto* background = Background())
            Engine::Tweening::FadeTo(background, 0.0f, 0.6f);
        auto* panel = m_Panel.Get() != nullptr ? m_Panel.Get() : Owner();
        Engine::Tweening::ScaleTo(panel->GetTransform(), Engine::Vector3(0, 0, 0), 0.3f)
            .OnComplete(
                [this, done = std::move(onComplete)]
                {
                    // The manager's callback goes first, so the popup is already off its open list
                    // when waiters resume.
                    if (done)
                        done();
                    m_Opened = false;
                    // The source is taken out before it completes, so a waiter that asks again
                    // gets a fresh one, and a later completion finds nothing to complete twice.
                    if (auto waited = std::exchange(*m_Closed, std::nullopt))
                        waited->TrySetResult();
                    if (auto closed = std::move(m_onClosed))
                    {
                        // A moved-from function has no guaranteed state, hence the explicit clear.
                        // It comes before the call, so a callback set from inside closed is kept.
                        m_onClosed = nullptr;
                        closed(this);
                    }
                });
    }

    Engine::Task<void> BasePopupScreen::WaitForClose()
    {
        return WaitForClose(Engine::CancellationToken::None());
    }

    Engine::Task<void> BasePopupScreen::WaitForClose(Engine::CancellationToken token)
    {
        m_Opened = true;
        // Callers waiting for the same close share one source; a new one is made only after the
        // last was used up.
        if (!*m_Closed)
            m_Closed->emplace();
        return WaitForCloseAsync(Engine::ObjectRef<BasePopupScreen>(this), (*m_Closed)->GetTask(), DestroyToken(),
                                 std::move(token));
    }

    Engine::Task<void> BasePopupScreen::WaitForCloseAsync(Engine::ObjectRef<BasePopupScreen> popup,
                                                          Engine::Task<> closed, Engine::CancellationToken destroyed,
                                                          Engine::CancellationToken token)
    {
        // Taken before the wait, so the resume below is measured from the frame in which waiting
        // began.
        const int64_t began = Engine::Time::FrameCount();
        {
            // The close, the popup's destruction or the cancellation, whichever comes first.
            const Engine::CancellationTokenSource ended = Engine::CancellationTokenSource::Linked(destroyed, token);
            try
            {
                // Cancellation is swallowed, so the caller resumes normally for each of the three
                // endings and must check the token itself to tell them apart.
                co_await closed.WithCancellation(ended.Token());
            }
            catch (const Engine::OperationCanceled&)
            {
            }
        }
        co_await Engine::NextUpdateAfter(began);
        BasePopupScreen* shown = popup.Get();
        // A finished close has already cleared the flag in FadeOut; a cancelled wait has to do it
        // here, if the popup still exists.
        if (shown != nullptr && token.IsCancellationRequested())
            shown->m_Opened = false;
    }

    void BasePopupScreen::ColiderHide()
    {
        // A press on UI is not a press outside the popup.
        if (Engine::Input::EventSystem::Current().IsPointerOverUI())
            return;
        if (auto* manager = Manager())
            manager->CloseLastPopup();
    }

    void BasePopupScreen::Back()
    {
        // Closes by the object's actual derived class, so this popup need not be the top one.
        if (auto* manager = Manager())
            manager->ClosePopup(typeid(*this));
    }

    void BasePopupScreen::FadeInView(bool directionForward, std::function<void()> done)
    {
        (void)directionForward;
        FadeIn(std::move(done));
    }

    void BasePopupScreen::FadeOutView(bool directionForward, std::function<void()> done)
    {
        (void)directionForward;
        FadeOut(std::move(done));
    }
} // namespace Korvel::Framework::ScreenManager
