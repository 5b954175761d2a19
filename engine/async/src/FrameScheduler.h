#pragma once

#include "engine/runtime/Runtime.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine::detail
{
    // The frame loop's side of the async module, one per runtime: it resumes waiting
    // coroutines at the update and end-of-frame phases, fires CancelAfter timers and
    // drains MainThread posts. Whatever still waits when the runtime goes away is
    // destroyed, not resumed.
    class FrameScheduler
    {
    public:
        explicit FrameScheduler(Runtime& runtime);
        ~FrameScheduler();
        FrameScheduler(const FrameScheduler&) = delete;
        FrameScheduler& operator=(const FrameScheduler&) = delete;

        // The scheduler of the current runtime; throws std::logic_error when none runs.
        static FrameScheduler& Current();

        Runtime& Owner() const { return m_Runtime; }

        enum class Phase
        {
            Update,
            EndOfFrame,
        };

        class Waiter
        {
        public:
            virtual ~Waiter() = default;
            // True when the coroutine should resume now.
            virtual bool Poll() = 0;

            std::coroutine_handle<> Handle;
            uint64_t StartFrame = 0;
            FrameScheduler* Scheduler = nullptr;
            bool Registered = false;
        };

        void Add(Waiter* waiter, Phase phase);
        void Remove(Waiter* waiter);

        // Calls `fire` at the first update phase at which real time has reached `deadline`.
        void AddTimer(double deadline, std::function<void()> fire);

    private:
        struct List
        {
            std::vector<Waiter*> Active;
            std::vector<Waiter*> Incoming;
            bool Processing = false;
        };
        struct Timer
        {
            double Deadline;
            std::function<void()> Fire;
        };

        void Run(List& list, bool frameGuard);
        void RunTimers();
        static bool Erase(std::vector<Waiter*>& list, Waiter* waiter, bool hole);
        Waiter* TakeAny();

        Runtime& m_Runtime;
        List m_Update;
        List m_EndOfFrame;
        std::vector<Timer> m_Timers;
        std::vector<Runtime::HookId> m_Hooks;
    };

    // Makes sure the current runtime (if any) has its scheduler (declared in RunOnWorker.h too).
    void EnsureScheduler();
} // namespace Engine::detail
