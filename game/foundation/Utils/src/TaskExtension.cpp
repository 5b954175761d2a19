#include "game/Utils/TaskExtension.h"

#include "engine/async/Awaiters.h"
#include "engine/async/MainThread.h"
#include "engine/async/TaskCompletionSource.h"

namespace Scripts::Runtime::Utils::TaskExtension::detail
{
    namespace
    {
        // Completes when the work has completed or the token is cancelled, whichever comes
        // first; it never fails and leaves the work's outcome unread. Only the two callbacks
        // hold it: work that can never complete (its producer went) drops the wait, as a view
        // WithCancellation makes is dropped.
        Engine::Task<> CompletedOrCancelled(const WorkState& work, const Engine::CancellationToken& cancellationToken)
        {
            Engine::TaskCompletionSource<> ended;
            const Engine::Task<> task = ended.GetTask();
            auto registration = std::make_shared<Engine::CancellationRegistration>(
                cancellationToken.Register([ended]() mutable { ended.TrySetResult(); }));
            work->AddCallback(
                [ended, registration]() mutable
                {
                    registration->Dispose();
                    ended.TrySetResult();
                },
                [registration] { registration->Dispose(); });
            return task;
        }
    } // namespace

    Engine::Task<bool> StandardWait(WorkState work, Engine::CancellationToken cancellationToken)
    {
        co_await CompletedOrCancelled(work, cancellationToken);
        co_await Engine::MainThread::Yield();
        co_return cancellationToken.IsCancellationRequested();
    }

    Engine::Task<bool> FrameLoopWait(WorkState view, Engine::CancellationToken cancellationToken)
    {
        // The view ends at the cancellation itself.
        co_await CompletedOrCancelled(view, {});
        co_await Engine::NextFrame();
        co_return cancellationToken.IsCancellationRequested();
    }
} // namespace Scripts::Runtime::Utils::TaskExtension::detail
