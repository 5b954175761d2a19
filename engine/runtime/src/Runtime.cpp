/*
 * Runs a game frame by frame: each frame advances the clocks, drains window events, processes
 * scene loads, then makes the world's start, update, late update and destroy passes and sleeps
 * until the next frame is due. Hooks of a phase run around its built-in step, those with a
 * negative order before it and the others after. The current runtime and world are swapped in for
 * a frame or for a pause, focus or destruction call, and put back afterwards. A quit request ends
 * the loop from inside Frame, after which Frame does nothing.
 */
#include "engine/runtime/Runtime.h"

#include "engine/core/Diagnostics.h"
#include "engine/log/Log.h"
#include "engine/runtime/Window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine
{
    namespace
    {
        Runtime* s_Current = nullptr;
        // Every runtime alive, oldest first.
        std::vector<Runtime*> s_Live;

        bool IsLive(const Runtime* runtime)
        {
            return std::find(s_Live.begin(), s_Live.end(), runtime) != s_Live.end();
        }

        Runtime* NewestLive()
        {
            return s_Live.empty() ? nullptr : s_Live.back();
        }

        void RouteDiagnostics()
        {
            // Set again by each new runtime. The lambda captures nothing, so it does not depend on
            // the runtime that installed it.
            Diagnostics::SetSink(
                [](Diagnostics::Level level, std::string_view message)
                {
                    static const auto logger = Log::Get("Engine");
                    switch (level)
                    {
                    case Diagnostics::Level::Debug:
                        logger.Debug("{}", message);
                        break;
                    case Diagnostics::Level::Info:
                        logger.Info("{}", message);
                        break;
                    case Diagnostics::Level::Warning:
                        logger.Warning("{}", message);
                        break;
                    case Diagnostics::Level::Error:
                        logger.Error("{}", message);
                        break;
                    }
                });
        }

        // A small tolerance so that fixed steps summed in floating point land on the
        // step boundary they mean to.
        constexpr double StepEpsilon = 1e-9;

        // Makes a runtime and its world current for one C++ scope, also when an exception leaves
        // it. Scopes nest: each restores what it found. The saved runtime pointer is only compared
        // with the live list and never dereferenced, because hooks may have destroyed that
        // runtime.
        struct CurrentScope
        {
            Runtime* PreviousRuntime;
            World* PreviousWorld;
            CurrentScope(Runtime* runtime, World* world, Runtime*& slot)
                : PreviousRuntime(slot), PreviousWorld(World::SetCurrent(world)), Slot(slot)
            {
                slot = runtime;
            }
            ~CurrentScope()
            {
                // The one current before may have gone meanwhile.
                Slot = PreviousRuntime == nullptr || IsLive(PreviousRuntime) ? PreviousRuntime : NewestLive();
                World::SetCurrent(PreviousWorld);
            }
            Runtime*& Slot;
        };
    } // namespace

    Runtime::Runtime(RuntimeOptions options)
        : m_Options(options), m_Start(std::chrono::steady_clock::now()), m_FrameBegin(m_Start),
          m_MainThread(std::this_thread::get_id())
    {
        // The negated comparison also catches NaN, which fails every comparison; infinity needs
        // the second test.
        if (!(m_Options.FixedStep > 0.0) || !std::isfinite(m_Options.FixedStep))
            m_Options.FixedStep = 1.0 / 60.0;
        if (m_Options.TargetFrameRate <= 0)
            m_Options.TargetFrameRate = 60;
        s_Live.push_back(this);
        s_Current = this;
        RouteDiagnostics();
        m_Scenes = std::make_unique<SceneManager>(*this);
    }

    // Teardown runs with this runtime and its world current, so hooks and module destructors that
    // ask for the current runtime get this one. Afterwards the outer runtime is restored, or the
    // newest one still alive.
    Runtime::~Runtime()
    {
        Runtime* outerRuntime = s_Current;
        World* outerWorld = World::SetCurrent(&m_World);
        s_Current = this;

        // Scenes first (their hooks may still use the modules), then the modules, newest first.
        m_World.DestroyAll();
        m_World.ReleaseDestroyed();
        m_ExtensionsClosed = true;
        while (!m_Extensions.empty())
        {
            // The entry leaves the list before its module is destroyed, so a destructor that looks
            // through the list no longer meets itself.
            auto last = std::move(m_Extensions.back().Instance);
            m_Extensions.pop_back();
            last.reset();
        }
        m_World.ReleaseDestroyed();
        m_Scenes.reset();

        // Must come before the lookups below, or IsLive and NewestLive could pick the runtime
        // being destroyed.
        std::erase(s_Live, this);
        // Hooks run above may have ended the runtime that was current.
        const bool outerGone = outerRuntime == this || (outerRuntime != nullptr && !IsLive(outerRuntime));
        s_Current = outerGone ? NewestLive() : outerRuntime;
        // This world ends with the runtime, so it is never put back; the world of the runtime now
        // current takes its place.
        World::SetCurrent(outerWorld == &m_World ? nullptr : outerWorld);
        if (s_Current != nullptr && World::Current() == nullptr)
            World::SetCurrent(&s_Current->m_World);
    }

    Runtime* Runtime::Current()
    {
        return s_Current;
    }

    void Runtime::CheckCanAddExtension() const
    {
        if (m_ExtensionsClosed)
            throw std::logic_error("The runtime is shutting down; no module can attach to it now.");
    }

    // Hooks added while any hook list is being walked are parked, since inserting would shift or
    // reallocate the vector under RunHooks. The id is valid at once, so a parked hook can be
    // removed before it ever ran.
    Runtime::HookId Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook, int order)
    {
        const HookId id = m_NextHook++;
        Hook entry{id, order, std::move(hook), false};
        if (m_HookWalking > 0)
        {
            m_PendingHooks.push_back(PendingHook{phase, std::move(entry)});
            return id;
        }
        InsertHook(phase, std::move(entry));
        return id;
    }

    void Runtime::InsertHook(FramePhase phase, Hook hook)
    {
        auto& hooks = m_Hooks[static_cast<size_t>(phase)];
        // Inserts behind hooks of equal order, so ties run in the order they were added: a new 0
        // in -1, 0, 0, 5 goes just before the 5.
        auto at = std::upper_bound(hooks.begin(), hooks.end(), hook.Order,
                                   [](int order, const Hook& h) { return order < h.Order; });
        hooks.insert(at, std::move(hook));
    }

    // Only marks a listed hook; the entry stays until the next MergeHooks, so a hook may remove
    // itself or another one mid-walk. A marked hook that was not reached yet is skipped. False for
    // an unknown id or one already removed.
    bool Runtime::RemovePhaseHook(HookId id)
    {
        for (auto& hooks : m_Hooks)
            for (auto& hook : hooks)
                if (hook.Id == id && !hook.Removed)
                {
                    hook.Removed = true;
                    m_HookHoles = true;
                    return true;
                }
        for (auto it = m_PendingHooks.begin(); it != m_PendingHooks.end(); ++it)
            if (it->Entry.Id == id)
            {
                m_PendingHooks.erase(it);
                return true;
            }
        return false;
    }

    // Does nothing until the outermost walk has ended, because a hook can start another walk and
    // the outer one still holds references into the vectors.
    void Runtime::MergeHooks()
    {
        if (m_HookWalking > 0)
            return;
        if (m_HookHoles)
        {
            for (auto& hooks : m_Hooks)
                hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const Hook& h) { return h.Removed; }),
                            hooks.end());
            m_HookHoles = false;
        }
        auto pending = std::move(m_PendingHooks);
        m_PendingHooks.clear();
        for (auto& entry : pending)
            InsertHook(entry.Phase, std::move(entry.Entry));
    }

    // Runs one half of a phase's hooks. The merge at the end means that a hook added during the
    // first half with order 0 or more still runs in the second half of the same phase, while one
    // with a negative order waits for the phase's next run. An exception is reported and the next
    // hook runs.
    void Runtime::RunHooks(FramePhase phase, bool beforeBuiltIn)
    {
        auto& hooks = m_Hooks[static_cast<size_t>(phase)];
        ++m_HookWalking;
        const size_t count = hooks.size();
        for (size_t i = 0; i < count; ++i)
        {
            Hook& hook = hooks[i];
            if (hook.Removed || (beforeBuiltIn != (hook.Order < 0)))
                continue;
            try
            {
                hook.Call();
            }
            catch (...)
            {
                Diagnostics::ReportException(std::current_exception(),
                                             std::string("a hook of the ") + FramePhaseName(phase) + " phase");
            }
        }
        --m_HookWalking;
        MergeHooks();
    }

    void Runtime::RunPhase(FramePhase phase, const std::function<void()>& builtIn)
    {
        m_Phase = phase;
        RunHooks(phase, true);
        if (builtIn)
            builtIn();
        RunHooks(phase, false);
    }

    void Runtime::Frame()
    {
        if (m_HasQuit)
            return;
        if (m_InFrame)
            throw std::logic_error("Runtime::Frame is not reentrant.");
        CurrentScope scope(this, &m_World, s_Current);
        m_InFrame = true;
        // Restores the flag on every way out, including the quit return and an exception from a
        // built-in step; otherwise the next Frame would throw as reentrant.
        struct InFrameReset
        {
            Runtime& Owner;
            ~InFrameReset()
            {
                Owner.m_InFrame = false;
                Owner.m_Phase = FramePhase::Clock;
            }
        } reset{*this};

        m_FrameBegin = std::chrono::steady_clock::now();
        RunPhase(FramePhase::Clock, [this] { AdvanceClock(); });

        RunPhase(FramePhase::PlatformEvents,
                 [this]
                 {
                     if (m_Window != nullptr)
                         m_Window->PumpEvents(*this);
                 });
        // Tested once per frame, right after the window events, so closing the window quits in the
        // same frame. A request made in a later phase takes effect in the next frame, after its
        // clock and event phases.
        if (m_QuitRequested)
        {
            RunQuitSequence();
            return;
        }

        RunPhase(FramePhase::IoCompletions, [this] { m_Scenes->ProcessLoads(); });
        RunPhase(FramePhase::Start, [this] { m_World.RunStartPass(); });

        m_Phase = FramePhase::FixedSteps;
        const bool fixedHooks = !m_Hooks[static_cast<size_t>(FramePhase::FixedSteps)].empty();
        // Catches up with scaled time in whole steps and carries the rest over. If the step were
        // 0.02 and scaled time moved from 0 to 0.05, two steps would run, fixed time would be
        // 0.04, and 0.01 would count towards the next frame.
        while (m_FixedTime + FixedDeltaTime <= m_ScaledTime + StepEpsilon)
        {
            m_FixedTime += FixedDeltaTime;
            if (fixedHooks)
                RunPhase(FramePhase::FixedSteps, {});
        }

        RunPhase(FramePhase::UiEvents, {});
        RunPhase(FramePhase::Update, [this] { m_World.RunUpdatePass(); });
        RunPhase(FramePhase::LateUpdate, [this] { m_World.RunLateUpdatePass(); });
        RunPhase(FramePhase::Destroy, [this] { m_World.RunDestroyPass(); });
        RunPhase(FramePhase::Render, {});
        RunPhase(FramePhase::EndOfFrame, {});
        // Comes after the Render and EndOfFrame hooks, so they run before the destroyed objects
        // are released.
        m_World.ReleaseDestroyed();
        RunPhase(FramePhase::Pacing, [this] { Pace(); });
    }

    int Runtime::Run()
    {
        while (!m_HasQuit)
            Frame();
        return m_ExitStatus;
    }

    void Runtime::SetVirtualStep(double seconds)
    {
        if (!(seconds > 0.0) || !std::isfinite(seconds))
            throw std::invalid_argument("The virtual clock's step must be a positive number of seconds.");
        // The real time is read before the flag changes, since RealtimeNow answers from the
        // virtual clock afterwards. Without this the clock would jump back.
        if (!m_Options.VirtualClock)
        {
            // Continue from the real time reached so far.
            m_VirtualRealtime = RealtimeNow();
            m_Options.VirtualClock = true;
        }
        m_Options.FixedStep = seconds;
    }

    double Runtime::RealtimeNow() const
    {
        if (m_Options.VirtualClock)
            return m_VirtualRealtime;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    }

    // Scaled time is built from the capped delta: with a real delta of 0.5, a maximum of 0.1 and a
    // scale of 2, unscaled time grows by 0.5 and scaled time by 0.2. The smoothed delta moves a
    // fifth of the way to the new one, so 0.010 followed by a delta of 0.020 gives 0.012.
    void Runtime::AdvanceClock()
    {
        if (m_Options.VirtualClock)
            m_VirtualRealtime += m_Options.FixedStep;
        const double now = RealtimeNow();
        const double realDelta = std::max(0.0, now - m_LastRealtime);
        m_LastRealtime = now;
        m_UnscaledDeltaTime = realDelta;
        m_UnscaledTime += realDelta;
        m_DeltaTime = std::min(realDelta, m_MaximumDeltaTime) * m_TimeScale;
        m_ScaledTime += m_DeltaTime;
        // An exponential average; the first frame takes its own delta.
        m_SmoothDeltaTime =
            m_FrameCount == 0 ? m_DeltaTime : m_SmoothDeltaTime + (m_DeltaTime - m_SmoothDeltaTime) * 0.2;
        ++m_FrameCount;
    }

    void Runtime::SetTimeScale(double scale)
    {
        // Zero is accepted: scaled time and fixed steps then stand still while the update passes
        // go on. NaN fails the comparison and is refused.
        if (!(scale >= 0.0) || !std::isfinite(scale))
        {
            Log::Get("Engine").Error("The time scale must be a finite number at or above 0; {} was refused.", scale);
            return;
        }
        m_TimeScale = scale;
    }

    void Runtime::SetMaximumDeltaTime(double seconds)
    {
        if (!(seconds > 0.0) || !std::isfinite(seconds))
        {
            Log::Get("Engine").Error("The maximum delta time must be a positive number; {} was refused.", seconds);
            return;
        }
        m_MaximumDeltaTime = seconds;
    }

    void Runtime::SetTargetFrameRate(int framesPerSecond)
    {
        m_Options.TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
    }

    // Repeating the present state sends nothing. The flag changes before the world is told, so a
    // hook that sets the same state again returns at once instead of recursing.
    void Runtime::SetPaused(bool paused)
    {
        if (m_Paused == paused)
            return;
        m_Paused = paused;
        CurrentScope scope(this, &m_World, s_Current);
        m_World.SendApplicationPause(paused);
    }

    void Runtime::SetFocused(bool focused)
    {
        if (m_Focused == focused)
            return;
        m_Focused = focused;
        CurrentScope scope(this, &m_World, s_Current);
        m_World.SendApplicationFocus(focused);
    }

    // The world hears of the quit first, then the listeners, and only then are the objects
    // destroyed, so both can still use them. A throwing listener is reported and does not stop the
    // destruction. The flag set last ends Run.
    void Runtime::RunQuitSequence()
    {
        m_World.SendApplicationQuit();
        try
        {
            Quitting.Invoke();
        }
        catch (...)
        {
            Diagnostics::ReportException(std::current_exception(), "a quit listener");
        }
        m_World.DestroyAll();
        m_World.ReleaseDestroyed();
        m_HasQuit = true;
    }

    // Sleeps until a time counted from the start of the frame, so work already done is included:
    // at 50 frames per second, a frame that took 12 ms sleeps about 8 ms. A frame that overran
    // does not sleep, and the delay is not made up later.
    void Runtime::Pace()
    {
        if (!m_Options.Pacing)
            return;
        const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / m_Options.TargetFrameRate));
        std::this_thread::sleep_until(m_FrameBegin + frame);
    }
} // namespace Engine
