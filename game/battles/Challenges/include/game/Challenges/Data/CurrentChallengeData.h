#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Challenges
{
    // The marker of a challenge's saved progress.
    class IChallengeStateData
    {
    public:
        virtual ~IChallengeStateData() = default;
    };

    // The reward part of a challenge's progress: the seed its rewards are made from, the steps
    // reached (numbered from 1) and the steps claimed, in claim order.
    struct ChallengeRewardsData
    {
        int32_t RewardsSeed = 0;
        std::vector<int32_t> RewardsAchieved;
        std::vector<int32_t> RewardsClaimed;
    };

    // A challenge's progress, saved as JSON text in the challenges record. The arena rank is
    // fixed at the first start (-1 before it).
    struct CurrentChallengeData final : IChallengeStateData
    {
        int32_t CurrentPoints = 0;
        int32_t ArenaRank = -1;
        ChallengeRewardsData RewardsData;
    };
} // namespace Scripts::Runtime::Challenges

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::ChallengeRewardsData>()
{
    using T = Scripts::Runtime::Challenges::ChallengeRewardsData;
    return Record<T>("ChallengeRewardsData")
        .Field("RewardsSeed", &T::RewardsSeed)
        .Field("RewardsAchieved", &T::RewardsAchieved)
        .Field("RewardsClaimed", &T::RewardsClaimed);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::CurrentChallengeData>()
{
    using T = Scripts::Runtime::Challenges::CurrentChallengeData;
    return Record<T>("CurrentChallengeData")
        .Field("CurrentPoints", &T::CurrentPoints)
        .Field("ArenaRank", &T::ArenaRank)
        .Field("RewardsData", &T::RewardsData);
}
