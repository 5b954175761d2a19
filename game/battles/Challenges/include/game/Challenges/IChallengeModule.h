#pragma once

#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/Challenges/Data/CurrentChallengeData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Challenges
{
    // A part of a running challenge: started with its progress, finished at the window's end.
    class IChallengeModule
    {
    public:
        virtual ~IChallengeModule() = default;
        virtual void OnStart(CurrentChallengeData& data) = 0;
        virtual void OnFinish(CurrentChallengeData& data) = 0;
    };

    // What a point module tells its challenge.
    class IChallengePointsChangedListener
    {
    public:
        virtual ~IChallengePointsChangedListener() = default;
        virtual void OnPointsChange(int32_t pointChange) = 0;
    };

    // What the rewards module tells its challenge once steps are claimed.
    class IChallengeRewardsClaimedListener
    {
    public:
        using RewardList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>;

        virtual ~IChallengeRewardsClaimedListener() = default;
        virtual void OnRewardClaimed(const RewardList& rewards) = 0;
    };
} // namespace Scripts::Runtime::Challenges
