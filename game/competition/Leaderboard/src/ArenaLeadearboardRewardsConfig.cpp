/*
 * Finds the place-range rewards of an arena rank by a linear scan in which the first matching
 * entry wins.
 */
#include "game/Leaderboard/ArenaLeadearboardRewardsConfig.h"

namespace Scripts::Runtime::Leaderboard
{
    const Korvel::Framework::MetaRewards::RangeBasedRewards* ArenaLeadearboardRewardsConfig::GetRewards(
        int32_t arenaRanak) const
    {
        if (RankRewardRanges.empty())
            return nullptr;
        for (const ArenaRankLeaderboardRewards& entry : RankRewardRanges)
            if (entry.Rank == arenaRanak)
                return entry.LeaderboardRankRewards.Get();
        // The order of the list matters: with entries for 1, 2 and 5, ranks 3 and 9 both get the
        // entry for 5.
        return RankRewardRanges.back().LeaderboardRankRewards.Get();
    }
} // namespace Scripts::Runtime::Leaderboard
