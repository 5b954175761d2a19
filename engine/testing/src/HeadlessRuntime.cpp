#include "engine/testing/HeadlessRuntime.h"

#include "engine/async/MainThread.h"
#include "engine/async/UnobservedErrors.h"
#include "engine/runtime/Application.h"

#include <thread>

namespace Engine::Testing
{
    namespace
    {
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
        const auto deadline = std::chrono::steady_clock::now() + wallClockCap;
        while (!predicate())
        {
            if (m_Runtime.HasQuit() || std::chrono::steady_clock::now() >= deadline)
                return false;
            m_Runtime.Frame();
            // Lets worker threads get on with it between virtual frames.
            std::this_thread::yield();
        }
        return true;
    }
} // namespace Engine::Testing
