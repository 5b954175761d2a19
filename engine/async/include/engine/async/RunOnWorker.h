#pragma once

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WorkerPool.h"

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine
{
    namespace detail
    {
        // Makes sure the frame loop of the current runtime drains MainThread posts.
        void EnsureScheduler();
    } // namespace detail

    // Runs `work` on a worker thread; the task completes on the main thread, through
    // MainThread::Post, with the result or the exception of `work`.
    template <typename F> Task<std::invoke_result_t<F&>> RunOnWorker(F work)
    {
        using R = std::invoke_result_t<F&>;
        detail::EnsureScheduler();

        struct Job
        {
            F Work;
            TaskCompletionSource<R> Source;
            std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> Value{};
            std::exception_ptr Error;
        };
        auto job = std::make_shared<Job>(Job{std::move(work), {}, {}, {}});
        Task<R> task = job->Source.GetTask();
        WorkerPool::Current().Enqueue(
            [job]() mutable
            {
                try
                {
                    if constexpr (std::is_void_v<R>)
                        job->Work();
                    else
                        job->Value.emplace(job->Work());
                }
                catch (...)
                {
                    job->Error = std::current_exception();
                }
                // The worker keeps no reference once posted: the job ends on the main thread.
                MainThread::Post(
                    [done = std::move(job)]
                    {
                        if (done->Error)
                            done->Source.TrySetException(done->Error);
                        else if constexpr (std::is_void_v<R>)
                            done->Source.TrySetResult();
                        else
                            done->Source.TrySetResult(std::move(*done->Value));
                    });
            });
        return task;
    }
} // namespace Engine
