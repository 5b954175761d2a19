#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine
{
    // A wait a routine can yield whose end it decides itself: polled once per frame at
    // the routine step, it ends the wait when KeepWaiting() returns false.
    class CustomWait
    {
    public:
        virtual ~CustomWait() = default;
        virtual bool KeepWaiting() = 0;
    };

    class Routine;

    namespace detail
    {
        struct RoutineWait
        {
            enum class Kind
            {
                None,
                NextFrame,
                EndOfFrame,
                ScaledSeconds,
                RealSeconds,
                Until,
                While,
                Custom,
                Nested,
                Task,
            };

            Kind What = Kind::None;
            double Seconds = 0.0;
            std::function<bool()> Predicate;
            CustomWait* Custom = nullptr;
            std::shared_ptr<CustomWait> OwnedCustom;
            std::shared_ptr<Routine> Nested;
            std::shared_ptr<TaskStateBase> Task;
        };
    } // namespace detail

    // A frame-stepped coroutine. Lazy: nothing runs until it is started
    // (Component::StartRoutine, or RunRoutine for one that no component owns), and then
    // it runs up to its first yield at once. A yield decides when it goes on:
    //
    //     co_yield nullptr;                                  // the next frame
    //     co_yield Routine::NextFrame{};                     // the same
    //     co_yield Routine::WaitSeconds{0.5};                // scaled game time
    //     co_yield Routine::WaitSecondsRealtime{0.5};        // real time
    //     co_yield Routine::WaitUntil{[&] { return done; }}; // polled once per frame
    //     co_yield Routine::WaitWhile{[&] { return busy; }};
    //     co_yield Routine::EndOfFrame{};                    // the end-of-frame phase
    //     co_yield instruction;                              // a CustomWait (by reference or shared_ptr)
    //     co_yield OtherRoutine();                           // runs it to its end first
    //     co_yield someTask;                                 // until the task has completed
    //
    // Waits are checked at the routine step of the update phase (after the Update hooks),
    // from the frame after the yield on; EndOfFrame resumes at the end-of-frame phase. A
    // member routine of an engine object keeps the object alive until the routine ends.
    class [[nodiscard]] Routine
    {
    public:
        struct NextFrame
        {
        };
        struct EndOfFrame
        {
        };
        struct WaitSeconds
        {
            double Seconds;
        };
        struct WaitSecondsRealtime
        {
            double Seconds;
        };
        struct WaitUntil
        {
            std::function<bool()> Predicate;
        };
        struct WaitWhile
        {
            std::function<bool()> Predicate;
        };

        class promise_type
        {
        public:
            promise_type() = default;

            template <typename Self, typename... Args>
            requires requires(Self& self) { static_cast<const Object&>(self); }
            promise_type(Self& self, Args&...) : m_Retained(self.weak_from_this().lock()) {}

            Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
            std::suspend_always initial_suspend() noexcept { return {}; }
            std::suspend_always final_suspend() noexcept { return {}; }
            void return_void() {}
            void unhandled_exception() { m_Error = std::current_exception(); }

            std::suspend_always yield_value(std::nullptr_t) { return Set(detail::RoutineWait::Kind::NextFrame); }
            std::suspend_always yield_value(NextFrame) { return Set(detail::RoutineWait::Kind::NextFrame); }
            std::suspend_always yield_value(EndOfFrame) { return Set(detail::RoutineWait::Kind::EndOfFrame); }
            std::suspend_always yield_value(WaitSeconds wait)
            {
                m_Wait.Seconds = wait.Seconds;
                return Set(detail::RoutineWait::Kind::ScaledSeconds);
            }
            std::suspend_always yield_value(WaitSecondsRealtime wait)
            {
                m_Wait.Seconds = wait.Seconds;
                return Set(detail::RoutineWait::Kind::RealSeconds);
            }
            std::suspend_always yield_value(WaitUntil wait)
            {
                m_Wait.Predicate = std::move(wait.Predicate);
                return Set(detail::RoutineWait::Kind::Until);
            }
            std::suspend_always yield_value(WaitWhile wait)
            {
                m_Wait.Predicate = std::move(wait.Predicate);
                return Set(detail::RoutineWait::Kind::While);
            }
            std::suspend_always yield_value(CustomWait& wait)
            {
                m_Wait.Custom = &wait;
                return Set(detail::RoutineWait::Kind::Custom);
            }
            std::suspend_always yield_value(std::shared_ptr<CustomWait> wait)
            {
                m_Wait.Custom = wait.get();
                m_Wait.OwnedCustom = std::move(wait);
                return Set(detail::RoutineWait::Kind::Custom);
            }
            std::suspend_always yield_value(Routine&& nested);
            template <typename T> std::suspend_always yield_value(const Task<T>& task)
            {
                m_Wait.Task = task.GetState();
                return Set(detail::RoutineWait::Kind::Task);
            }

            detail::RoutineWait& Wait() { return m_Wait; }
            std::exception_ptr Error() const { return m_Error; }

        private:
            std::suspend_always Set(detail::RoutineWait::Kind kind)
            {
                m_Wait.What = kind;
                return {};
            }

            detail::RoutineWait m_Wait;
            std::exception_ptr m_Error;
            std::shared_ptr<const void> m_Retained;
        };

        Routine() = default;
        Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
        Routine& operator=(Routine&& other) noexcept
        {
            if (this != &other)
            {
                Reset();
                m_Handle = std::exchange(other.m_Handle, {});
            }
            return *this;
        }
        Routine(const Routine&) = delete;
        Routine& operator=(const Routine&) = delete;
        ~Routine() { Reset(); }

        bool IsValid() const { return static_cast<bool>(m_Handle); }
        bool IsDone() const { return !m_Handle || m_Handle.done(); }
        std::coroutine_handle<promise_type> Handle() const { return m_Handle; }

    private:
        explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}
        void Reset()
        {
            if (m_Handle)
                m_Handle.destroy();
            m_Handle = {};
        }

        std::coroutine_handle<promise_type> m_Handle;
    };

    inline std::suspend_always Routine::promise_type::yield_value(Routine&& nested)
    {
        m_Wait.Nested = std::make_shared<Routine>(std::move(nested));
        return Set(detail::RoutineWait::Kind::Nested);
    }

    namespace detail
    {
        struct RoutineRecord;
    }

    // Names a started routine, for StopRoutine. Empty when the routine could not start.
    class RoutineHandle
    {
    public:
        RoutineHandle() = default;
        explicit RoutineHandle(std::weak_ptr<detail::RoutineRecord> record) : m_Record(std::move(record)) {}

        // True while the routine has neither ended nor been stopped.
        bool IsRunning() const;
        bool IsValid() const { return !m_Record.expired(); }
        const std::weak_ptr<detail::RoutineRecord>& Record() const { return m_Record; }

    private:
        std::weak_ptr<detail::RoutineRecord> m_Record;
    };

    // Runs a routine that no component owns on the current runtime's frame loop; the task
    // completes when the routine ends (faulted when it throws).
    Task<> RunRoutine(Routine routine);
} // namespace Engine
