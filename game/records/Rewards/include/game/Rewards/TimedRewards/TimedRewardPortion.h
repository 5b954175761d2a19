/*
 * Adds a chest and an expiry event to a timer portion: Start marks it active and passes the
 * interval to the base, and OnExpired marks it expired and tells the listeners.
 */
#pragma once

#include "engine/core/Event.h"
#include "game/Rewards/TimedRewards/RewardPortionTimer.h"

#include <memory>

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChest;
}

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // A timer portion that pays a chest once its wait is over.
    class TimedRewardPortion : public RewardPortionTimer
    {
    public:
        using RewardPortionTimer::RewardPortionTimer;

        Engine::Event<const void*, TimedRewardPortion&> OnRewardExpired;
        std::shared_ptr<ZelvanRewardChest> Reward;
        bool Active = false;

        void SetReward(std::shared_ptr<ZelvanRewardChest> chest) { Reward = std::move(chest); }
        void Start(Engine::TimeSpan interval) override
        {
            Active = true;
            RewardPortionTimer::Start(interval);
        }
        void OnExpired(Timers::ITimer&, Engine::TimeSpan) override
        {
            // Set before the event is raised, so listeners already see the portion as expired.
            // Active is left as it was.
            Expired = true;
            OnRewardExpired.Invoke(this, *this);
        }
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
