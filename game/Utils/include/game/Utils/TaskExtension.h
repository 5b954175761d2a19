#pragma once

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/MainThread.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Task.h"
#include "game/Utils/StandardTask.h"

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
// - Standard tasks are polled once per frame (through MainThread::Yield), testing completion
//   before the token, so finished work passes even with a cancelled token.
// - Frame-loop tasks get the token attached: an already cancelled token completes the wrapper
//   at once and quietly (also with `rethrow` true); a later cancellation ends the wait at the
//   next update step.
namespace Scripts::Runtime::Utils::TaskExtension
{
    namespace detail
    {
        template <typename T>
        Engine::Task<T> CancellableStandard(Engine::Task<T> task, bool rethrow,
                                            Engine::CancellationToken cancellationToken)
        {
            bool canceled = false;
            try
            {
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
                canceled = true;
            }
            if (canceled || task.IsCanceled())
                co_return T{};
            co_return task.Result();
        }

        Engine::Task<> CancellableStandard(Engine::Task<> task, bool rethrow,
                                           Engine::CancellationToken cancellationToken);

        template <typename T>
        Engine::Task<T> CancellableFrameLoop(Engine::Task<T> task, bool rethrow,
                                             Engine::CancellationToken cancellationToken)
        {
            const Engine::Task<T> view = task.WithCancellation(cancellationToken);
            bool canceled = false;
            try
            {
                while (view.IsPending())
                    co_await Engine::NextFrame(cancellationToken);
            }
            catch (const Engine::OperationCanceled&)
            {
                if (rethrow)
                    throw;
                canceled = true;
            }
            if (canceled || view.IsCanceled())
                co_return T{};
            co_return view.Result();
        }

        Engine::Task<> CancellableFrameLoop(Engine::Task<> task, bool rethrow,
                                            Engine::CancellationToken cancellationToken);
    } // namespace detail

    // Standard tasks.
    template <typename T>
    StandardTask<T> MakeCancellable(StandardTask<T> task, bool rethrow, Engine::CancellationToken cancellationToken)
    {
        static_assert(std::is_void_v<T> || std::is_default_constructible_v<T>);
        return StandardTask<T>(detail::CancellableStandard(task.GetTask(), rethrow, std::move(cancellationToken)));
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
        return detail::CancellableFrameLoop(std::move(task), rethrow, std::move(cancellationToken));
    }

    template <typename T>
    Engine::Task<T> MakeCancellable(Engine::Task<T> task, Engine::CancellationToken cancellationToken)
    {
        return MakeCancellable(std::move(task), true, std::move(cancellationToken));
    }
} // namespace Scripts::Runtime::Utils::TaskExtension
