/*
 * Runs queued jobs on a fixed set of threads. Enqueue adds to the queue under the mutex and wakes
 * one thread; Work takes jobs from the front and runs them. The destructor stops the threads, and
 * jobs still queued are dropped unrun.
 */
#include "engine/async/WorkerPool.h"

#include "engine/runtime/Runtime.h"

#include "FrameScheduler.h"

#include <stdexcept>

namespace Engine
{
    WorkerPool::WorkerPool(Runtime& runtime, size_t threads)
    {
        (void)runtime;
        // Without a thread, queued jobs would never run.
        if (threads == 0)
            threads = 1;
        for (size_t i = 0; i < threads; ++i)
            m_Threads.emplace_back([this] { Work(); });
    }

    WorkerPool::~WorkerPool()
    {
        std::deque<std::function<void()>> dropped;
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
            // Swapped out so that the jobs' captured state is destroyed outside the lock, after
            // the join.
            dropped.swap(m_Jobs);
        }
        m_Wake.notify_all();
        for (auto& thread : m_Threads)
            thread.join();
        // Jobs that never ran are released here, on the main thread.
        dropped.clear();
    }

    WorkerPool& WorkerPool::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("There is no running runtime to run work for.");
        detail::EnsureScheduler();
        return runtime->Extension<WorkerPool>();
    }

    void WorkerPool::Enqueue(std::function<void()> job)
    {
        {
            std::lock_guard lock(m_Mutex);
            m_Jobs.push_back(std::move(job));
        }
        m_Wake.notify_one();
    }

    void WorkerPool::Work()
    {
        for (;;)
        {
            std::function<void()> job;
            {
                std::unique_lock lock(m_Mutex);
                m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
                // Stopping wins over queued jobs; a job already running finishes first, since the
                // destructor joins.
                if (m_Stopping)
                    return;
                job = std::move(m_Jobs.front());
                m_Jobs.pop_front();
            }
            // Runs unlocked so other threads can take jobs meanwhile. A job must not let an
            // exception escape, as that would end the process.
            job();
        }
    }
} // namespace Engine
