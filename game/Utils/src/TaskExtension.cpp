/*
 * The two cancellable waits for work without a value: they poll until the work ends or the token
 * is cancelled.
 */
#include "game/Utils/TaskExtension.h"

namespace Scripts::Runtime::Utils::TaskExtension::detail
{
    Engine::Task<> CancellableStandard(Engine::Task<> task, bool rethrow, Engine::CancellationToken cancellationToken)
    {
        try
        {
            // Work that is already complete skips the loop with the token unread. Its outcome is
            // not looked at, so a failure stays unseen here.
            while (!task.IsCompleted())
            {
                co_await Engine::MainThread::Yield();
                if (cancellationToken.IsCancellationRequested())
                    throw Engine::OperationCanceled(cancellationToken);
            }
        }
        catch (const Engine::OperationCanceled&)
        {
            if (rethrow)
                throw;
        }
    }

    Engine::Task<> CancellableFrameLoop(Engine::Task<> task, bool rethrow, Engine::CancellationToken cancellationToken)
    {
        const Engine::Task<> view = task.WithCancellation(cancellationToken);
        try
        {
            // The frame wait gets the token too, so a cancellation can end it from within.
            while (view.IsPending())
                co_await Engine::NextFrame(cancellationToken);
        }
        catch (const Engine::OperationCanceled&)
        {
            if (rethrow)
                throw;
        }
    }
} // namespace Scripts::Runtime::Utils::TaskExtension::detail
