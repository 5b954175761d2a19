#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/MetaRewards/RangeBasedRewards.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Leaderboard
{
    // The league's rewards by place ranges, for one arena rank.
    struct ArenaRankLeaderboardRewards
    {
        int32_t Rank = 0;
        Engine::AssetLink<Korvel::Framework::MetaRewards::RangeBasedRewards> LeaderboardRankRewards;
    };

    // The league's rewards for every arena rank, a designer asset.
    class ArenaLeadearboardRewardsConfig : public Engine::DataAssetOf<ArenaLeadearboardRewardsConfig>
    {
    public:
        std::vector<ArenaRankLeaderboardRewards> RankRewardRanges;

        // The first entry of the arena rank, else the last entry; null without entries.
        const Korvel::Framework::MetaRewards::RangeBasedRewards* GetRewards(int32_t arenaRanak) const;
    };
} // namespace Scripts::Runtime::Leaderboard

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Leaderboard::ArenaRankLeaderboardRewards>()
{
    using T = Scripts::Runtime::Leaderboard::ArenaRankLeaderboardRewards;
    return Record<T>("ArenaRankLeaderboardRewards")
        .Field("Rank", &T::Rank)
        .Field("LeaderboardRankRewards", &T::LeaderboardRankRewards);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Leaderboard::ArenaLeadearboardRewardsConfig>()
{
    using T = Scripts::Runtime::Leaderboard::ArenaLeadearboardRewardsConfig;
    return Record<T>("ArenaLeadearboardRewardsConfig").Field("RankRewardRanges", &T::RankRewardRanges);
}
