#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine
{
    class Runtime;

    // The worker threads of one runtime. Jobs must not touch engine objects; they hand
    // their results back with MainThread::Post. The pool is joined when the runtime goes
    // away (running jobs finish, queued ones are dropped).
    class WorkerPool
    {
    public:
        explicit WorkerPool(Runtime& runtime, size_t threads = 2);
        ~WorkerPool();
        WorkerPool(const WorkerPool&) = delete;
        WorkerPool& operator=(const WorkerPool&) = delete;

        // The pool of the current runtime (made on first use).
        static WorkerPool& Current();

        void Enqueue(std::function<void()> job);

    private:
        void Work();

        std::mutex m_Mutex;
        std::condition_variable m_Wake;
        std::deque<std::function<void()>> m_Jobs;
        std::vector<std::thread> m_Threads;
        bool m_Stopping = false;
    };
} // namespace Engine
