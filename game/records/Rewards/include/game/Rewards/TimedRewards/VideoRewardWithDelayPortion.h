#pragma once

#include "engine/core/Event.h"
#include "game/Rewards/TimedRewards/RewardPortionTimer.h"
#include "game/Rewards/TimedRewards/VideoRewardDefinition.h"

#include <memory>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // A video reward's one portion: available (Expired) until claimed, then cooling down on its
    // timer until it is available again.
    class VideoRewardWithDelayPortion : public RewardPortionTimer
    {
    public:
        using RewardPortionTimer::RewardPortionTimer;

        Engine::Event<const void*, VideoRewardWithDelayPortion&> OnPortionExpired;
        bool Avaliable = false;
        bool SpecificReward = false;
        std::shared_ptr<VideoRewardDefinition> Definition;

        int32_t Id() const override { return Definition != nullptr ? Definition->Id() : 0; }
        void OnExpired(Timers::ITimer&, Engine::TimeSpan) override
        {
            Expired = true;
            OnPortionExpired.Invoke(this, *this);
        }
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
