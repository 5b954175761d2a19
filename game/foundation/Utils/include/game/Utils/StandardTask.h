#pragma once

#include "engine/async/Task.h"

#include <utility>

namespace Scripts::Runtime::Utils
{
    // A task whose awaiters resume at the next frame (through MainThread::Post) instead of
    // inline when it completes: the "standard" kind of awaitable work, such as the work of
    // outside SDKs and worker threads. The default one has no work behind it and counts as
    // completed (the null task).
    template <typename T = void> class StandardTask
    {
    public:
        StandardTask() = default;
        explicit StandardTask(Engine::Task<T> task) : m_Task(std::move(task)) {}

        const Engine::Task<T>& GetTask() const { return m_Task; }
        bool IsNull() const { return !m_Task.IsValid(); }
        bool IsCompleted() const { return m_Task.IsCompleted(); }
        bool IsCanceled() const { return m_Task.IsCanceled(); }
        bool IsFaulted() const { return m_Task.IsFaulted(); }
        // Rethrows the failure or cancellation; throws std::logic_error while pending.
        T Result() const { return m_Task.Result(); }

        auto operator co_await() const { return m_Task.PostContinuation(); }

    private:
        Engine::Task<T> m_Task;
    };

    template <typename T> StandardTask<T> AsStandard(Engine::Task<T> task)
    {
        return StandardTask<T>(std::move(task));
    }
} // namespace Scripts::Runtime::Utils
