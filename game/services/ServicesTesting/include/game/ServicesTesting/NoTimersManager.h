/*
 * Fills the timers manager interface with fixed answers and no state, for code that needs a
 * manager but not its timing. Since OnUpdate does nothing, no timer advances or expires through
 * it.
 */
#pragma once

#include "game/Timers/ITimersManager.h"

#include <memory>
#include <string>

namespace Scripts::Testing
{
    // A timers manager that keeps nothing: timers built over it run only as the test drives them.
    class NoTimersManager final : public Scripts::Runtime::Timers::ITimersManager
    {
    public:
        ENGINE_DECLARE_BASES(NoTimersManager, Scripts::Runtime::Timers::ITimersManager);
        using ITimer = Scripts::Runtime::Timers::ITimer;
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnStart() override {}
        int32_t Priority() const override { return 0; }
        void OnUpdate() override {}
        // True for whichever timer is asked about, even after PauseTimer or CancelTimer, as those
        // change nothing.
        bool IsRunning(const ITimer&) const override { return true; }
        std::shared_ptr<ITimer> GetTimer(const std::string&) override { return nullptr; }
        // Even the creating calls return null, so code under test that uses the returned timer
        // needs a different manager.
        std::shared_ptr<ITimer> CreateTimer(const std::string&, Engine::TimeSpan) override { return nullptr; }
        std::shared_ptr<ITimer> GetOrCreateTimer(const std::string&, Engine::TimeSpan) override { return nullptr; }
        // The shared pointer is dropped on return, so the manager never keeps a timer alive; the
        // test holds its own reference.
        void AddCustomTimer(std::shared_ptr<Scripts::Runtime::Timers::IManagedTimer>, Engine::TimeSpan) override {}
        // False because nothing is ever stored that could be loaded back.
        bool LoadCustomTimer(std::shared_ptr<Scripts::Runtime::Timers::IManagedTimer>) override { return false; }
        void StartTimer(const ITimer&) override {}
        void PauseTimer(const ITimer&) override {}
        bool ResumeTimer(const ITimer&) override { return false; }
        void CancelTimer(const ITimer&) override {}
    };
} // namespace Scripts::Testing
