/*
 * Passes work from any thread to the main thread through one process-wide queue. Post appends
 * under the mutex, and the frame loop calls RunPosted, which takes the whole batch and runs it in
 * order. The main thread's id is set by the FrameScheduler when it is made.
 */
#include "engine/async/MainThread.h"

#include "engine/async/Task.h"
#include "engine/core/Diagnostics.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Engine
{
    namespace
    {
        struct PostQueue
        {
            std::mutex Mutex;
            std::vector<std::function<void()>> Work;
            std::atomic<std::thread::id> Main{};
            std::atomic<bool> HasMain{false};
        };

        PostQueue& Queue()
        {
            // Never destroyed: workers may post while the process exits.
            static PostQueue* queue = new PostQueue();
            return *queue;
        }
    } // namespace

    namespace detail
    {
        void SetMainThread(std::thread::id id)
        {
            // Stored before HasMain, so a thread that sees the flag also sees the id.
            Queue().Main.store(id);
            Queue().HasMain.store(true);
        }
    } // namespace detail

    void MainThread::Post(std::function<void()> work)
    {
        if (!work)
            return;
        auto& queue = Queue();
        std::lock_guard lock(queue.Mutex);
        queue.Work.push_back(std::move(work));
    }

    bool MainThread::IsMainThread()
    {
        auto& queue = Queue();
        // Until an id has been set, every thread counts as the main thread.
        return !queue.HasMain.load() || queue.Main.load() == std::this_thread::get_id();
    }

    void MainThread::RunPosted()
    {
        std::vector<std::function<void()>> work;
        {
            auto& queue = Queue();
            std::lock_guard lock(queue.Mutex);
            // The lock is held just for the swap: items may call Post, and what they post waits
            // for the next call.
            work.swap(queue.Work);
        }
        for (auto& item : work)
        {
            try
            {
                item();
            }
            catch (...)
            {
                Diagnostics::ReportException(std::current_exception(), "work posted to the main thread");
            }
            // Released here, on the main thread, in order.
            item = nullptr;
        }
    }

    void MainThread::Reset()
    {
        std::vector<std::function<void()>> dropped;
        {
            auto& queue = Queue();
            std::lock_guard lock(queue.Mutex);
            dropped.swap(queue.Work);
        }
        // Destroyed after the lock is released, since a destructor may post again, which would
        // deadlock on the mutex.
        dropped.clear();
    }

    size_t MainThread::PendingCount()
    {
        auto& queue = Queue();
        std::lock_guard lock(queue.Mutex);
        return queue.Work.size();
    }

    void MainThread::YieldAwaiter::await_suspend(std::coroutine_handle<> handle) const
    {
        detail::PostResume(handle);
    }
} // namespace Engine
