#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Task.h"
#include "game/Utils/StandardTask.h"

#include <memory>
#include <type_traits>
#include <utility>

// Lets a caller stop waiting for a piece of work with a cancellation token. The wrapped work
// is never stopped: it runs on, and its later outcome is dropped.
//
// - Cancellation reaches the caller only as the cancellation error of the wait, and only with
//   `rethrow` true; with false the wrapper completes with success (the value forms with T{}).
// - The forms without a value complete with success whatever the work's outcome; the value
//   forms give T{} when the work was cancelled and otherwise its result, so a failure of the
//   work is raised to the caller.
// - Standard tasks: finished work passes at once, even with a cancelled token. Otherwise the
//   wait ends when the work completes or the token is cancelled, and the caller goes on at the
//   next frame (through MainThread::Yield), where the token is tested first.
// - Frame-loop tasks get the token attached: an already cancelled token completes the wrapper
//   at once and quietly (also with `rethrow` true); otherwise the caller goes on at the next
//   update step after the work completed or the token was cancelled.
namespace Scripts::Runtime::Utils::TaskExtension
{
    namespace detail
    {
        using WorkState = std::shared_ptr<Engine::detail::TaskStateBase>;

        // Until the work has completed or the token is cancelled, then on at the next frame as a
        // standard task's awaiter goes on; true when the token is cancelled by then. The work's
        // outcome is left unread.
        Engine::Task<bool> StandardWait(WorkState work, Engine::CancellationToken cancellationToken);
        // The same for a view of the work the token is attached to, going on at the next update
        // step.
        Engine::Task<bool> FrameLoopWait(WorkState view, Engine::CancellationToken cancellationToken);

        // Both forms: waits (when the work is pending) with `wait`, then ends as the rules above
        // say. `work` is the task itself (standard) or its view with the token attached (frame
        // loop).
        template <typename T, typename Wait>
        Engine::Task<T> Cancellable(Engine::Task<T> work, bool rethrow, Engine::CancellationToken cancellationToken,
                                    Wait wait)
        {
            bool cancelled = false;
            if (work.IsPending())
                cancelled = co_await wait(work.GetState(), cancellationToken);
            if (cancelled && rethrow)
                throw Engine::OperationCanceled(cancellationToken);
            if constexpr (std::is_void_v<T>)
            {
                co_return;
            }
            else
            {
                if (cancelled || work.IsCanceled())
                    co_return T{};
                co_return work.Result();
            }
        }
    } // namespace detail

    // Standard tasks.
    template <typename T>
    StandardTask<T> MakeCancellable(StandardTask<T> task, bool rethrow, Engine::CancellationToken cancellationToken)
    {
        static_assert(std::is_void_v<T> || std::is_default_constructible_v<T>);
        return StandardTask<T>(
            detail::Cancellable(task.GetTask(), rethrow, std::move(cancellationToken), &detail::StandardWait));
    }

    template <typename T>
    StandardTask<T> MakeCancellable(StandardTask<T> task, Engine::CancellationToken cancellationToken)
    {
        return MakeCancellable(std::move(task), true, std::move(cancellationToken));
    }

    // Frame-loop tasks.
    template <typename T>
    Engine::Task<T> MakeCancellable(Engine::Task<T> task, bool rethrow, Engine::CancellationToken cancellationToken)
    {
        static_assert(std::is_void_v<T> || std::is_default_constructible_v<T>);
        Engine::Task<T> view = task.WithCancellation(cancellationToken);
        return detail::Cancellable(std::move(view), rethrow, std::move(cancellationToken), &detail::FrameLoopWait);
    }

    template <typename T>
    Engine::Task<T> MakeCancellable(Engine::Task<T> task, Engine::CancellationToken cancellationToken)
    {
        return MakeCancellable(std::move(task), true, std::move(cancellationToken));
    }
} // namespace Scripts::Runtime::Utils::TaskExtension
