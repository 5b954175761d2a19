/*
 * Runs queued jobs one at a time and in order, on a pool worker or on a thread that waits.
 * m_Draining marks that someone owns the draining, so at most one drain is scheduled or running;
 * m_Mutex guards it together with the job list and the count of pending writes.
 */
#include "SerialQueue.h"

#include "engine/async/WorkerPool.h"

namespace Korvel::Framework::Persistence::detail
{
    // One scheduled drain on the worker pool. A pool that drops it unrun (its runtime went
    // away) leaves the queue free for the next caller.
    struct SerialQueue::DrainTicket
    {
        // Shared ownership keeps the queue alive until the scheduled drain has run or been
        // dropped.
        std::shared_ptr<SerialQueue> Queue;
        bool Ran = false;

        void Run()
        {
            Ran = true;
            Queue->DrainAll();
        }

        ~DrainTicket()
        {
            if (Ran)
                return;
            {
                std::lock_guard lock(Queue->m_Mutex);
                Queue->m_Draining = false;
            }
            Queue->m_Idle.notify_all();
        }
    };

    void SerialQueue::Enqueue(bool writes, std::function<void()> work)
    {
        bool start = false;
        {
            std::lock_guard lock(m_Mutex);
            m_Jobs.push_back(Job{std::move(work), writes});
            if (writes)
                ++m_PendingWrites;
            // Only the call that finds the queue idle schedules a drain; later jobs are picked up
            // by the drain already under way.
            start = !m_Draining;
            m_Draining = true;
        }
        if (!start)
            return;
        auto ticket = std::make_shared<DrainTicket>();
        ticket->Queue = shared_from_this();
        try
        {
            Engine::WorkerPool::Current().Enqueue([ticket] { ticket->Run(); });
        }
        catch (...)
        {
            {
                std::lock_guard lock(m_Mutex);
                if (m_Jobs.back().Writes)
                    --m_PendingWrites;
                m_Jobs.pop_back();
            }
            throw; // the ticket frees the queue as it goes
        }
    }

    void SerialQueue::DrainAll()
    {
        for (;;)
        {
            Job job;
            {
                std::lock_guard lock(m_Mutex);
                // The empty check and the clearing of m_Draining share one lock. A concurrent
                // Enqueue therefore either gets its job in before the check or sees the flag
                // cleared and schedules a new drain.
                if (m_Jobs.empty())
                {
                    m_Draining = false;
                    break;
                }
                job = std::move(m_Jobs.front());
                m_Jobs.pop_front();
            }
            // Runs without the lock, so other threads can queue more work meanwhile. The write
            // count drops only afterwards, so a write in progress still counts as pending.
            job.Work();
            if (job.Writes)
            {
                std::lock_guard lock(m_Mutex);
                --m_PendingWrites;
            }
            m_Idle.notify_all();
        }
        m_Idle.notify_all();
    }

    void SerialQueue::Wait(bool everything)
    {
        std::unique_lock lock(m_Mutex);
        for (;;)
        {
            // With a write and then a read queued, WaitForWrites is satisfied once the write has
            // run, while WaitForAll also needs the read done and the drain finished.
            const bool done = everything ? (m_Jobs.empty() && !m_Draining) : m_PendingWrites == 0;
            if (done)
                return;
            if (!m_Draining)
            {
                m_Draining = true;
                lock.unlock();
                DrainAll();
                lock.lock();
                continue;
            }
            m_Idle.wait(lock);
        }
    }
} // namespace Korvel::Framework::Persistence::detail
