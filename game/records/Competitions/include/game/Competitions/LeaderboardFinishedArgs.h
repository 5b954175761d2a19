#pragma once

#include <cstdint>

namespace Scripts::Runtime::Leaderboard
{
    // A finished league: the player's place in it and the league's rank.
    class LeaderboardFinishedArgs
    {
    public:
        int32_t PlayerRank = 0;
        int32_t LeaderboardRank = 0;
    };
} // namespace Scripts::Runtime::Leaderboard
