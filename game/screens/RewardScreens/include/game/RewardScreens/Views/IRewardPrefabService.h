#pragma once

#include "framework/MetaRewards/Interfaces/IRewardAmount.h"

namespace Scripts::Runtime::Rewards::Views
{
    class RewardPrefab;

    // Which view template shows a granted reward.
    class IRewardPrefabService
    {
    public:
        virtual ~IRewardPrefabService() = default;
        // The template's view, or null when the reward's class has none.
        virtual RewardPrefab* GetRewardPrefab(
            const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward) = 0;
        // The spacing of one view in a row of rewards.
        virtual float GetRewardPrefabWidth() const = 0;
    };
} // namespace Scripts::Runtime::Rewards::Views
