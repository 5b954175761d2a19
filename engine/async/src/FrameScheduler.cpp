/*
 * Resumes suspended coroutines from the runtime's frame phases. A waiter is added to the update or
 * end-of-frame list; the phase hook walks that list, polls the waiters and resumes the coroutines
 * of those that report true. Resumed code may add or remove waiters during the pass, so both lists
 * tolerate changes while they are walked. Other work done from the hooks is running posted items
 * and real-time timers.
 */
#include "FrameScheduler.h"

#include "engine/async/MainThread.h"
#include "engine/core/Diagnostics.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::detail
{
    void SetMainThread(std::thread::id id);

    FrameScheduler::FrameScheduler(Runtime& runtime) : m_Runtime(runtime)
    {
        SetMainThread(runtime.MainThreadId());
        m_Hooks.push_back(runtime.AddPhaseHook(
            FramePhase::IoCompletions, [] { MainThread::RunPosted(); }, -100));
        m_Hooks.push_back(runtime.AddPhaseHook(
            FramePhase::Update,
            [this]
            {
                // Timers go first so that a token cancelled by CancelAfter is seen by the waiters
                // polled in this same phase.
                RunTimers();
                Run(m_Update, true);
            },
            PhaseOrder::TaskContinuations));
        m_Hooks.push_back(runtime.AddPhaseHook(
            FramePhase::EndOfFrame, [this] { Run(m_EndOfFrame, false); }, -100));
    }

    FrameScheduler::~FrameScheduler()
    {
        // The hooks capture `this`, so they go before anything else.
        for (auto id : m_Hooks)
            m_Runtime.RemovePhaseHook(id);
        m_Timers.clear();
        // Destroying a waiting coroutine can destroy others (those awaiting it) and drop
        // posted work; repeat until nothing is left.
        for (;;)
        {
            if (Waiter* waiter = TakeAny())
            {
                // Keeps the awaiter's destructor from calling Remove for a waiter that TakeAny has
                // already taken out. The handle is copied because the waiter is destroyed with the
                // coroutine.
                waiter->Registered = false;
                std::coroutine_handle<> handle = waiter->Handle;
                handle.destroy();
                continue;
            }
            if (MainThread::PendingCount() > 0)
            {
                MainThread::Reset();
                continue;
            }
            break;
        }
    }

    FrameScheduler& FrameScheduler::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("There is no running runtime to wait on.");
        return runtime->Extension<FrameScheduler>();
    }

    FrameScheduler::Waiter* FrameScheduler::TakeAny()
    {
        for (List* list : {&m_Update, &m_EndOfFrame})
            for (auto* vector : {&list->Active, &list->Incoming})
                for (auto it = vector->begin(); it != vector->end(); ++it)
                    if (*it != nullptr)
                    {
                        Waiter* waiter = *it;
                        vector->erase(it);
                        return waiter;
                    }
        return nullptr;
    }

    void FrameScheduler::Add(Waiter* waiter, Phase phase)
    {
        // During a pass new waiters go to Incoming. Otherwise a loop that awaits the end of frame
        // would be resumed again and again in the same pass, as that list has no frame check.
        List& list = phase == Phase::Update ? m_Update : m_EndOfFrame;
        waiter->Scheduler = this;
        waiter->Registered = true;
        (list.Processing ? list.Incoming : list.Active).push_back(waiter);
    }

    bool FrameScheduler::Erase(std::vector<Waiter*>& list, Waiter* waiter, bool hole)
    {
        auto found = std::find(list.begin(), list.end(), waiter);
        if (found == list.end())
            return false;
        // Run walks by index: if it stood at 3 and entry 1 were erased, entry 4 would move to 3
        // and be passed over. A null keeps the positions.
        if (hole)
            *found = nullptr;
        else
            list.erase(found);
        return true;
    }

    void FrameScheduler::Remove(Waiter* waiter)
    {
        if (!waiter->Registered)
            return;
        waiter->Registered = false;
        for (List* list : {&m_Update, &m_EndOfFrame})
            if (Erase(list->Active, waiter, list->Processing) || Erase(list->Incoming, waiter, false))
                return;
    }

    void FrameScheduler::Run(List& list, bool frameGuard)
    {
        list.Processing = true;
        const uint64_t frame = m_Runtime.FrameCount();
        for (size_t i = 0; i < list.Active.size(); ++i)
        {
            // With the frame check, a wait begun in frame 7 is first polled in frame 8.
            Waiter* waiter = list.Active[i];
            if (waiter == nullptr || (frameGuard && frame <= waiter->StartFrame))
                continue;
            if (!waiter->Poll())
                continue;
            // Slot and flag must be cleared before the resume, since the awaiter's destructor runs
            // during it and would otherwise call Remove.
            list.Active[i] = nullptr;
            waiter->Registered = false;
            // The waiter lives in the coroutine frame: it may be gone after this.
            std::coroutine_handle<> handle = waiter->Handle;
            handle.resume();
        }
        list.Processing = false;
        list.Active.erase(std::remove(list.Active.begin(), list.Active.end(), nullptr), list.Active.end());
        list.Active.insert(list.Active.end(), list.Incoming.begin(), list.Incoming.end());
        list.Incoming.clear();
    }

    void FrameScheduler::AddTimer(double deadline, std::function<void()> fire)
    {
        m_Timers.push_back(Timer{deadline, std::move(fire)});
    }

    void FrameScheduler::RunTimers()
    {
        if (m_Timers.empty())
            return;
        const double now = m_Runtime.RealtimeNow();
        std::vector<Timer> due;
        for (auto it = m_Timers.begin(); it != m_Timers.end();)
        {
            // Due timers are moved out before any of them fires, because a callback may add a
            // timer and so invalidate an iterator into m_Timers. They fire in the order they were
            // added, not by deadline.
            if (it->Deadline <= now + 1e-9)
            {
                due.push_back(std::move(*it));
                it = m_Timers.erase(it);
            }
            else
            {
                ++it;
            }
        }
        for (auto& timer : due)
        {
            try
            {
                timer.Fire();
            }
            catch (...)
            {
                Diagnostics::ReportException(std::current_exception(), "a CancelAfter callback");
            }
        }
    }

    void EnsureScheduler()
    {
        // Without a runtime this does nothing, where Current would throw.
        if (Runtime* runtime = Runtime::Current())
            runtime->Extension<FrameScheduler>();
    }
} // namespace Engine::detail

namespace Engine
{
    void MainThread::Install()
    {
        detail::EnsureScheduler();
    }
} // namespace Engine
