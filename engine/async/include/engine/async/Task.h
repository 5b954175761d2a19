#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/UnobservedErrors.h"
#include "engine/core/Object.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{
    template <typename T = void> class Task;

    namespace detail
    {
        // The shared outcome of one task. Main thread only.
        class TaskStateBase
        {
        public:
            enum class Status : unsigned char
            {
                Pending,
                Succeeded,
                Faulted,
                Canceled,
            };

            TaskStateBase() = default;
            TaskStateBase(const TaskStateBase&) = delete;
            TaskStateBase& operator=(const TaskStateBase&) = delete;
            // A failure nobody read is reported here.
            ~TaskStateBase();

            Status GetStatus() const { return m_Status; }
            bool IsDone() const { return m_Status != Status::Pending; }
            // Nothing can complete it any more: its producer went away unfinished.
            bool IsAbandoned() const { return m_Abandoned; }

            // The awaiting coroutine resumes inline when the task completes. When the task
            // can never complete, the awaiting coroutine is destroyed instead (and with
            // it, whatever was awaiting that one), so nothing leaks.
            void AddContinuation(std::coroutine_handle<> handle);
            // onComplete runs at completion (at once when already done); onAbandon when it
            // can never complete.
            void AddCallback(std::function<void()> onComplete, std::function<void()> onAbandon = {});

            // Records the outcome; Fire then runs the continuations.
            void SetSucceeded();
            // OperationCanceled makes the task canceled; anything else faulted.
            void SetError(std::exception_ptr error);
            void Fire();
            void Abandon();

            std::exception_ptr Error() const { return m_Error; }
            void MarkObserved() { m_Observed = true; }
            // Sends a failure (now or later) to UnobservedErrors.
            void Forget();

            // Rethrows the failure or cancellation; marks it observed.
            void ThrowIfFailed()
            {
                m_Observed = true;
                if (m_Error)
                    std::rethrow_exception(m_Error);
            }

        private:
            struct Continuation
            {
                std::coroutine_handle<> Handle;
                std::function<void()> OnComplete;
                std::function<void()> OnAbandon;
            };

            Status m_Status = Status::Pending;
            bool m_Abandoned = false;
            bool m_Observed = false;
            bool m_Forgotten = false;
            std::exception_ptr m_Error;
            std::vector<Continuation> m_Continuations;
        };

        template <typename T> class TaskState : public TaskStateBase
        {
        public:
            std::optional<T> Value;
        };

        template <> class TaskState<void> : public TaskStateBase
        {
        };

        template <typename T> T TakeResult(const std::shared_ptr<TaskState<T>>& state)
        {
            if (!state)
            {
                if constexpr (!std::is_void_v<T>)
                    return T{};
                else
                    return;
            }
            if (!state->IsDone())
                throw std::logic_error("The task has not completed yet.");
            state->ThrowIfFailed();
            if constexpr (!std::is_void_v<T>)
            {
                if constexpr (std::is_copy_constructible_v<T>)
                    return *state->Value;
                else
                    return std::move(*state->Value);
            }
        }

        template <typename T> class TaskPromiseBase
        {
        public:
            TaskPromiseBase() = default;

            // A member coroutine of an engine object keeps the object alive until the
            // coroutine frame ends (the implicit object parameter comes first). Written as
            // a requires-expression: the closure of a coroutine lambda is incomplete here.
            template <typename Self, typename... Args>
            requires requires(Self& self) { static_cast<const Object&>(self); }
            TaskPromiseBase(Self& self, Args&...) : m_Retained(self.weak_from_this().lock()) {}

            ~TaskPromiseBase()
            {
                if (!m_Finished)
                    m_State->Abandon();
            }

            Task<T> get_return_object();
            std::suspend_never initial_suspend() noexcept { return {}; }

            struct FinalAwaiter
            {
                bool await_ready() noexcept { return false; }
                template <typename Promise> void await_suspend(std::coroutine_handle<Promise> handle) noexcept
                {
                    auto& promise = handle.promise();
                    std::shared_ptr<TaskState<T>> state = promise.m_State;
                    promise.m_Finished = true;
                    if (promise.m_Exception)
                        state->SetError(promise.m_Exception);
                    else
                        state->SetSucceeded();
                    // The frame ends before the awaiters resume, so the retained owner and
                    // the locals are released first.
                    handle.destroy();
                    state->Fire();
                }
                void await_resume() noexcept {}
            };

            FinalAwaiter final_suspend() noexcept { return {}; }
            void unhandled_exception() { m_Exception = std::current_exception(); }

        protected:
            std::shared_ptr<TaskState<T>> m_State = std::make_shared<TaskState<T>>();
            std::shared_ptr<const void> m_Retained;
            std::exception_ptr m_Exception;
            bool m_Finished = false;
        };

        template <typename T> class TaskPromise : public TaskPromiseBase<T>
        {
        public:
            using TaskPromiseBase<T>::TaskPromiseBase;

            template <typename U>
            requires std::is_convertible_v<U&&, T>
            void return_value(U&& value) { this->m_State->Value.emplace(std::forward<U>(value)); }
        };

        template <> class TaskPromise<void> : public TaskPromiseBase<void>
        {
        public:
            using TaskPromiseBase<void>::TaskPromiseBase;
            void return_void() {}
        };

        // Runs `resume` once the state is done, through MainThread::Post.
        void PostResume(std::coroutine_handle<> handle);
    } // namespace detail

    // An asynchronous operation on the main thread, as a C++20 coroutine.
    //
    // - Eager: calling a coroutine runs it at once, up to its first suspension.
    // - co_await on a finished task continues inline; a task that completes resumes its
    //   awaiters inline, at the point of completion.
    // - A failure travels to the awaiter; OperationCanceled makes the task canceled.
    //   Forget() sends a failure to UnobservedErrors, and so does dropping a failed task
    //   whose error nobody read.
    // - A member coroutine of an engine object retains the object until it ends.
    // - A default-constructed task has no operation behind it and counts as completed
    //   successfully (with a default value).
    template <typename T> class [[nodiscard]] Task
    {
    public:
        using promise_type = detail::TaskPromise<T>;
        using ValueType = T;
        using State = detail::TaskState<T>;

        Task() = default;
        explicit Task(std::shared_ptr<State> state) : m_State(std::move(state)) {}

        template <typename U = T>
        requires(!std::is_void_v<U>) static Task FromResult(U value)
        {
            auto state = std::make_shared<State>();
            state->Value.emplace(std::move(value));
            state->SetSucceeded();
            return Task(std::move(state));
        }

        static Task CompletedTask()
        {
            auto state = std::make_shared<State>();
            if constexpr (!std::is_void_v<T>)
                state->Value.emplace();
            state->SetSucceeded();
            return Task(std::move(state));
        }

        static Task FromException(std::exception_ptr error)
        {
            auto state = std::make_shared<State>();
            state->SetError(std::move(error));
            return Task(std::move(state));
        }

        static Task FromCanceled(CancellationToken token = {})
        {
            return FromException(std::make_exception_ptr(OperationCanceled(std::move(token))));
        }

        bool IsValid() const { return m_State != nullptr; }
        bool IsCompleted() const { return !m_State || m_State->IsDone(); }
        bool IsPending() const { return !IsCompleted(); }
        bool IsCompletedSuccessfully() const
        {
            return !m_State || m_State->GetStatus() == detail::TaskStateBase::Status::Succeeded;
        }
        bool IsFaulted() const { return m_State && m_State->GetStatus() == detail::TaskStateBase::Status::Faulted; }
        bool IsCanceled() const { return m_State && m_State->GetStatus() == detail::TaskStateBase::Status::Canceled; }

        // The failure or cancellation (null otherwise); reading it counts as observing it.
        std::exception_ptr Exception() const
        {
            if (!m_State)
                return nullptr;
            m_State->MarkObserved();
            return m_State->Error();
        }

        // The value of a completed task; rethrows its failure or cancellation. Throws
        // std::logic_error while it is pending.
        T Result() const { return detail::TakeResult<T>(m_State); }

        // Nobody will await this task: a failure goes to UnobservedErrors.
        void Forget() const
        {
            if (m_State)
                m_State->Forget();
        }

        // A view of this task that completes like it, but turns canceled at the moment the
        // token is cancelled. The same task when the token can never be cancelled; an
        // already canceled task when it already is. The work itself is not stopped.
        Task WithCancellation(CancellationToken token) const;

        // An awaitable for "standard task" continuations: once this task has completed,
        // the awaiter resumes through MainThread::Post (at the next frame), not inline. A
        // task that has already completed continues at once.
        auto PostContinuation() const
        {
            struct Awaiter
            {
                std::shared_ptr<State> m_State;
                bool await_ready() const { return !m_State || m_State->IsDone(); }
                void await_suspend(std::coroutine_handle<> handle)
                {
                    m_State->AddCallback([handle] { detail::PostResume(handle); }, [handle] { handle.destroy(); });
                }
                T await_resume() { return detail::TakeResult<T>(m_State); }
            };
            return Awaiter{m_State};
        }

        auto operator co_await() const
        {
            struct Awaiter
            {
                std::shared_ptr<State> m_State;
                bool await_ready() const { return !m_State || m_State->IsDone(); }
                void await_suspend(std::coroutine_handle<> handle) { m_State->AddContinuation(handle); }
                T await_resume() { return detail::TakeResult<T>(m_State); }
            };
            return Awaiter{m_State};
        }

        const std::shared_ptr<State>& GetState() const { return m_State; }

    private:
        std::shared_ptr<State> m_State;
    };

    namespace detail
    {
        template <typename T> Task<T> TaskPromiseBase<T>::get_return_object()
        {
            return Task<T>(m_State);
        }

        template <typename T> void CopyOutcome(TaskState<T>& from, TaskState<T>& to)
        {
            from.MarkObserved();
            if (from.Error())
            {
                to.SetError(from.Error());
                return;
            }
            if constexpr (!std::is_void_v<T>)
            {
                if constexpr (std::is_copy_constructible_v<T>)
                    to.Value = from.Value;
                else
                    to.Value = std::move(from.Value);
            }
            to.SetSucceeded();
        }
    } // namespace detail

    template <typename T> Task<T> Task<T>::WithCancellation(CancellationToken token) const
    {
        if (!token.CanBeCanceled() || !m_State)
            return *this;
        if (token.IsCancellationRequested())
            return FromCanceled(token);
        if (m_State->IsDone())
            return *this;

        auto view = std::make_shared<State>();
        auto registration = std::make_shared<CancellationRegistration>();
        std::weak_ptr<State> weakView = view;
        *registration = token.Register(
            [weakView, token]
            {
                auto target = weakView.lock();
                if (!target || target->IsDone() || target->IsAbandoned())
                    return;
                target->SetError(std::make_exception_ptr(OperationCanceled(token)));
                target->Fire();
            });
        std::shared_ptr<State> source = m_State;
        m_State->AddCallback(
            [source, view, registration]
            {
                registration->Dispose();
                if (view->IsDone() || view->IsAbandoned())
                    return;
                detail::CopyOutcome(*source, *view);
                view->Fire();
            },
            [view, registration]
            {
                registration->Dispose();
                if (!view->IsDone())
                    view->Abandon();
            });
        return Task(std::move(view));
    }
} // namespace Engine
