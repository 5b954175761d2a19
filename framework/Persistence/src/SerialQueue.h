#pragma once

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

namespace Korvel::Framework::Persistence::detail
{
    // Work that must happen in the order it was asked for, one job at a time, on the
    // runtime's workers. Each job's task completes on the main thread.
    class SerialQueue : public std::enable_shared_from_this<SerialQueue>
    {
    public:
        // `writes` tells whether the work changes the store.
        template <typename R> Engine::Task<R> Run(std::function<R()> work, bool writes)
        {
            Engine::TaskCompletionSource<R> source;
            Engine::Task<R> task = source.GetTask();
            Enqueue(writes,
                    [work = std::move(work), source]() mutable
                    {
                        std::exception_ptr error;
                        if constexpr (std::is_void_v<R>)
                        {
                            try
                            {
                                work();
                            }
                            catch (...)
                            {
                                error = std::current_exception();
                            }
                            Engine::MainThread::Post(
                                [done = std::move(source), error]() mutable
                                {
                                    if (error)
                                        done.TrySetException(error);
                                    else
                                        done.TrySetResult();
                                });
                        }
                        else
                        {
                            std::optional<R> value;
                            try
                            {
                                value.emplace(work());
                            }
                            catch (...)
                            {
                                error = std::current_exception();
                            }
                            Engine::MainThread::Post(
                                [done = std::move(source), value = std::move(value), error]() mutable
                                {
                                    if (error)
                                        done.TrySetException(error);
                                    else
                                        done.TrySetResult(std::move(*value));
                                });
                        }
                    });
            return task;
        }

        // Return once every write (WaitForWrites) or everything (WaitForAll) asked for so
        // far has run, running the queue here when no worker is on it: a direct read sees
        // every earlier write, and a direct write lands after every earlier call.
        void WaitForWrites() { Wait(false); }
        void WaitForAll() { Wait(true); }

    private:
        struct DrainTicket;
        struct Job
        {
            std::function<void()> Work;
            bool Writes = false;
        };

        void Enqueue(bool writes, std::function<void()> work);
        void DrainAll();
        void Wait(bool everything);

        std::mutex m_Mutex;
        std::condition_variable m_Idle;
        std::deque<Job> m_Jobs;
        size_t m_PendingWrites = 0;
        bool m_Draining = false;
    };
} // namespace Korvel::Framework::Persistence::detail
