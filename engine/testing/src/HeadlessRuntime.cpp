#include "engine/testing/HeadlessRuntime.h"

#include "engine/async/MainThread.h"
#include "engine/async/UnobservedErrors.h"
#include "engine/runtime/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Engine::Testing
{
    namespace
    {
        // While a test waits on real threads or sockets, the virtual clock runs at most this
        // many times as fast as the wall clock.
        constexpr double MaxVirtualSpeedUp = 20.0;

        RuntimeOptions VirtualOptions(double step)
        {
            RuntimeOptions options;
            options.VirtualClock = true;
            options.FixedStep = step;
            options.Pacing = false;
            return options;
        }

        void ResetStatics()
        {
            UnobservedErrors::Reset();
            Application::Reset();
            MainThread::Reset();
        }
    } // namespace

    HeadlessRuntime::StaticsReset::StaticsReset()
    {
        ResetStatics();
    }
    HeadlessRuntime::StaticsReset::~StaticsReset()
    {
        ResetStatics();
    }

    HeadlessRuntime::HeadlessRuntime(double fixedStep) : m_Runtime(VirtualOptions(fixedStep))
    {
        m_MainScene = m_Runtime.Scenes().CreateScene("Main");
        MainThread::Install();
    }

    HeadlessRuntime::~HeadlessRuntime() = default;

    void HeadlessRuntime::RunFrames(int count)
    {
        for (int i = 0; i < count && !m_Runtime.HasQuit(); ++i)
            m_Runtime.Frame();
    }

    bool HeadlessRuntime::RunUntil(const std::function<bool()>& predicate, std::chrono::milliseconds wallClockCap)
    {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        const auto deadline = start + wallClockCap;
        const double virtualStart = m_Runtime.RealtimeNow();
        while (!predicate())
        {
            if (m_Runtime.HasQuit() || Clock::now() >= deadline)
                return false;
            m_Runtime.Frame();
            // The virtual clock may run ahead of the wall clock, but only so far: frames that
            // only wait are quick, and a realtime timeout of seconds on a socket or a worker
            // would otherwise pass in a few milliseconds on a loaded machine.
            const auto due = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                         (m_Runtime.RealtimeNow() - virtualStart) / MaxVirtualSpeedUp));
            if (Clock::now() < due)
                std::this_thread::sleep_until(std::min(due, deadline));
            else
                std::this_thread::yield(); // lets worker threads get on with it between frames
        }
        return true;
    }
} // namespace Engine::Testing
