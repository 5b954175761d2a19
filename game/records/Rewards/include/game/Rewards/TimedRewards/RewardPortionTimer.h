#pragma once

#include "engine/core/Event.h"
#include "engine/text/TimeSpan.h"
#include "game/Rewards/TimedRewards/RewardPortion.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Timers
{
    class ITimer;
    class ITimersManager;
} // namespace Scripts::Runtime::Timers

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // A portion that waits on its own timer of the timers manager, found again by its
    // identification after every start of the game.
    class RewardPortionTimer : public RewardPortion
    {
    public:
        RewardPortionTimer(Timers::ITimersManager& timeManager, std::string identification);
        ~RewardPortionTimer() override;
        RewardPortionTimer(const RewardPortionTimer&) = delete;
        RewardPortionTimer& operator=(const RewardPortionTimer&) = delete;

        std::string Identification;
        Engine::TimeSpan TimeRemaining;
        Engine::Event<Timers::ITimer&, Engine::TimeSpan> OnRemainingTimeUpdate;

        virtual int32_t Id() const { return 0; }
        // Attaches to the saved timer of the identification and starts it; without one nothing
        // happens.
        void Initialize();
        // Restarts the timer, or creates and starts one.
        virtual void Start(Engine::TimeSpan interval);
        // A timer was found or created, counting or not.
        virtual bool HasTimerRunning() const { return m_Timer != nullptr; }
        virtual void OnExpired(Timers::ITimer& timer, Engine::TimeSpan timeFromExpired);
        virtual void DeInitialize();

        Timers::ITimer* Timer() const { return m_Timer.get(); }

    private:
        void Attach();
        void ForwardRemainingTime(Timers::ITimer& timer, Engine::TimeSpan remaining);
        void Expire(Timers::ITimer& timer, Engine::TimeSpan timeFromExpired) { OnExpired(timer, timeFromExpired); }

        Timers::ITimersManager* m_timeManager;
        std::shared_ptr<Timers::ITimer> m_Timer;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
