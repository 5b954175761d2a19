#pragma once

#include "framework/MetaRewards/Interfaces/IRewardAmount.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Challenges
{
    // A challenge's reward steps, numbered from 1, as the screen asks about them.
    class IChallengeRewards
    {
    public:
        using Reward = std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>;

        virtual ~IChallengeRewards() = default;

        virtual int32_t RewardSteps() const = 0;
        // 0 for step 0.
        virtual int32_t GetRewardStepPointsNeeded(int32_t step) const = 0;
        virtual bool RewardStepReached(int32_t step) const = 0;
        virtual bool RewardStepClaimed(int32_t step) const = 0;
        virtual Reward GetRewards(int32_t step) const = 0;
        virtual bool HaveUnclaimedRewards() const = 0;
        virtual int32_t GetUnclaimedRewardsCount() const = 0;
        // In reached order.
        virtual std::vector<Reward> GetUnclaimedRewards() const = 0;
        // Claims a reached, unclaimed step; any other step is left as it is.
        virtual void ClaimReward(int32_t step) = 0;
        virtual bool IsAllRewardsClaimed() const = 0;
        virtual void ClaimAllRewards() = 0;
    };
} // namespace Scripts::Runtime::Challenges
