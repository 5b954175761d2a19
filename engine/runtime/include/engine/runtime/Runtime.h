#pragma once

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/runtime/FramePhase.h"
#include "engine/runtime/SceneManager.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <typeindex>
#include <vector>

namespace Engine
{
    class Window;

    struct RuntimeOptions
    {
        // A virtual clock advances real time by FixedStep seconds per frame (tests,
        // simulations); otherwise real time comes from the steady clock.
        bool VirtualClock = false;
        double FixedStep = 1.0 / 60.0;
        // Pacing sleeps to the target frame rate at the end of each frame (windowed and
        // open-ended headless runs; with a virtual clock too, which then keeps step with real time).
        bool Pacing = false;
        int TargetFrameRate = 60;
    };

    // Owns the world (scenes, objects), the clocks, the scene manager and the frame loop.
    // The most recently constructed runtime that is still alive is the current one (null
    // when none is), whatever order runtimes go in; the static facades (Time, Application)
    // read it. Main thread only.
    class Runtime
    {
    public:
        explicit Runtime(RuntimeOptions options = {});
        ~Runtime();
        Runtime(const Runtime&) = delete;
        Runtime& operator=(const Runtime&) = delete;

        static Runtime* Current();

        // One frame: the twelve phases of FramePhase.h, in order.
        void Frame();
        // Frames until the quit sequence has run; returns the exit status.
        int Run();

        // True once the quit sequence has run; Frame() then does nothing.
        bool HasQuit() const { return m_HasQuit; }
        bool QuitRequested() const { return m_QuitRequested; }

        World& GetWorld() { return m_World; }
        SceneManager& Scenes() { return *m_Scenes; }

        // --- plugging modules into the loop ---

        using HookId = uint64_t;
        HookId AddPhaseHook(FramePhase phase, std::function<void()> hook, int order = 0);
        bool RemovePhaseHook(HookId id);

        // A per-runtime service of a module above this one (the task scheduler, the
        // input state...), made on first use with T(Runtime&) and destroyed with the
        // runtime, after the scenes, in reverse order of creation.
        template <typename T> T& Extension()
        {
            const std::type_index key(typeid(T));
            for (auto& entry : m_Extensions)
                if (entry.Key == key)
                    return *static_cast<T*>(entry.Instance.get());
            CheckCanAddExtension();
            auto instance = std::make_shared<T>(*this);
            T& ref = *instance;
            m_Extensions.push_back(ExtensionEntry{key, std::move(instance)});
            return ref;
        }

        template <typename T> T* FindExtension()
        {
            const std::type_index key(typeid(T));
            for (auto& entry : m_Extensions)
                if (entry.Key == key)
                    return static_cast<T*>(entry.Instance.get());
            return nullptr;
        }

        // --- clocks (read through Time) ---

        const RuntimeOptions& Options() const { return m_Options; }
        // Changes the virtual clock's step (turns the virtual clock on).
        void SetVirtualStep(double seconds);
        // Real seconds since the runtime started: virtual under a virtual clock, otherwise
        // read from the steady clock at the moment of the call.
        double RealtimeNow() const;
        uint64_t FrameCount() const { return m_FrameCount; }
        double ScaledTime() const { return m_ScaledTime; }
        double UnscaledTime() const { return m_UnscaledTime; }
        double DeltaTime() const { return m_DeltaTime; }
        double UnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
        // The scaled delta with frame-to-frame jitter smoothed out.
        double SmoothDeltaTime() const { return m_SmoothDeltaTime; }
        double FixedTime() const { return m_FixedTime; }
        double TimeScale() const { return m_TimeScale; }
        // Negative, NaN or infinite scales are refused (logged, the scale is kept).
        void SetTimeScale(double scale);
        double MaximumDeltaTime() const { return m_MaximumDeltaTime; }
        void SetMaximumDeltaTime(double seconds);
        static constexpr double FixedDeltaTime = 0.02;
        int TargetFrameRate() const { return m_Options.TargetFrameRate; }
        void SetTargetFrameRate(int framesPerSecond);
        void SetPacing(bool pacing) { m_Options.Pacing = pacing; }
        // The phase running now (Clock between frames).
        FramePhase CurrentPhase() const { return m_Phase; }
        bool InFrame() const { return m_InFrame; }

        // --- application state (read through Application) ---

        void RequestQuit() { m_QuitRequested = true; }
        // What Run returns: 0 unless something set another (a start that failed).
        int ExitStatus() const { return m_ExitStatus; }
        void SetExitStatus(int status) { m_ExitStatus = status; }
        // Delivered at once: the hooks run in creation order.
        void SetPaused(bool paused);
        void SetFocused(bool focused);
        bool IsPaused() const { return m_Paused; }
        bool IsFocused() const { return m_Focused; }
        // Raised during the quit sequence, after the components' quit hooks.
        Event<> Quitting;

        void AttachWindow(Window* window) { m_Window = window; }
        Window* GetWindow() const { return m_Window; }

        std::thread::id MainThreadId() const { return m_MainThread; }

    private:
        struct Hook
        {
            HookId Id;
            int Order;
            std::function<void()> Call;
            bool Removed;
        };
        struct PendingHook
        {
            FramePhase Phase;
            Hook Entry;
        };
        struct ExtensionEntry
        {
            std::type_index Key;
            std::shared_ptr<void> Instance;
        };

        void RunPhase(FramePhase phase, const std::function<void()>& builtIn);
        void RunHooks(FramePhase phase, bool beforeBuiltIn);
        void InsertHook(FramePhase phase, Hook hook);
        void MergeHooks();
        void AdvanceClock();
        void RunQuitSequence();
        void Pace();
        void CheckCanAddExtension() const;

        RuntimeOptions m_Options;
        World m_World;
        std::unique_ptr<SceneManager> m_Scenes;
        std::array<std::vector<Hook>, FramePhaseCount> m_Hooks;
        HookId m_NextHook = 1;
        std::vector<PendingHook> m_PendingHooks;
        int m_HookWalking = 0;
        bool m_HookHoles = false;
        std::vector<ExtensionEntry> m_Extensions;
        bool m_ExtensionsClosed = false;

        std::chrono::steady_clock::time_point m_Start;
        std::chrono::steady_clock::time_point m_FrameBegin;
        double m_VirtualRealtime = 0.0;
        double m_LastRealtime = 0.0;
        uint64_t m_FrameCount = 0;
        double m_ScaledTime = 0.0;
        double m_UnscaledTime = 0.0;
        double m_DeltaTime = 0.0;
        double m_UnscaledDeltaTime = 0.0;
        double m_SmoothDeltaTime = 0.0;
        double m_FixedTime = 0.0;
        double m_TimeScale = 1.0;
        double m_MaximumDeltaTime = 1.0 / 3.0;

        FramePhase m_Phase = FramePhase::Clock;
        bool m_InFrame = false;
        bool m_QuitRequested = false;
        int m_ExitStatus = 0;
        bool m_HasQuit = false;
        bool m_Paused = false;
        bool m_Focused = true;
        Window* m_Window = nullptr;
        std::thread::id m_MainThread;
    };
} // namespace Engine
