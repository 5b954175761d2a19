#pragma once

#include "engine/async/Task.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine
{
    // The producer side of a Task: whoever holds it decides when and how the task ends.
    // Copies share the same task. When the last copy goes away with the task still
    // pending, the task can never complete and its awaiters are dropped (not resumed).
    // Main thread only.
    template <typename T = void> class TaskCompletionSource
    {
    public:
        using State = detail::TaskState<T>;

        TaskCompletionSource() : m_Producer(std::make_shared<Producer>()) {}

        Engine::Task<T> GetTask() const { return Engine::Task<T>(m_Producer->Shared); }

        template <typename U = T>
        requires(!std::is_void_v<U>) bool TrySetResult(U value)
        {
            auto& state = *m_Producer->Shared;
            if (state.IsDone())
                return false;
            state.Value.emplace(std::move(value));
            state.SetSucceeded();
            state.Fire();
            return true;
        }

        template <typename U = T>
        requires std::is_void_v<U>
        bool TrySetResult()
        {
            auto& state = *m_Producer->Shared;
            if (state.IsDone())
                return false;
            state.SetSucceeded();
            state.Fire();
            return true;
        }

        bool TrySetException(std::exception_ptr error)
        {
            auto& state = *m_Producer->Shared;
            if (state.IsDone())
                return false;
            state.SetError(std::move(error));
            state.Fire();
            return true;
        }

        bool TrySetCanceled(CancellationToken token = {})
        {
            return TrySetException(std::make_exception_ptr(OperationCanceled(std::move(token))));
        }

        // The Set forms throw std::logic_error when the task has already completed.
        template <typename U = T>
        requires(!std::is_void_v<U>) void SetResult(U value)
        {
            if (!TrySetResult(std::move(value)))
                ThrowCompleted();
        }

        template <typename U = T>
        requires std::is_void_v<U>
        void SetResult()
        {
            if (!TrySetResult())
                ThrowCompleted();
        }

        void SetException(std::exception_ptr error)
        {
            if (!TrySetException(std::move(error)))
                ThrowCompleted();
        }

        void SetCanceled(CancellationToken token = {})
        {
            if (!TrySetCanceled(std::move(token)))
                ThrowCompleted();
        }

    private:
        struct Producer
        {
            std::shared_ptr<State> Shared = std::make_shared<State>();
            ~Producer()
            {
                if (!Shared->IsDone())
                    Shared->Abandon();
            }
        };

        [[noreturn]] static void ThrowCompleted()
        {
            throw std::logic_error(
                "An attempt was made to transition a task to a final state when it had already completed.");
        }

        std::shared_ptr<Producer> m_Producer;
    };
} // namespace Engine
