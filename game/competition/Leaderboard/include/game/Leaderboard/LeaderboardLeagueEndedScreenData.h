#pragma once

#include <cstdint>

namespace Scripts::Runtime::Screens::Popups
{
    // Where the player finished in which league.
    struct LeaderboardLeagueEndedScreenData
    {
        int32_t PlayerLeaderboardRank = 0;
        int32_t LeaderboardRank = 0;
    };
} // namespace Scripts::Runtime::Screens::Popups
