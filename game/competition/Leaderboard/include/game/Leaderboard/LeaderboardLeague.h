#pragma once

#include <cstdint>

namespace Scripts::Runtime::Leaderboard
{
    // A league of the local leaderboard, saved as its number; the higher the league, the larger
    // some of the bots' random steps.
    enum class LeaderboardLeague : int32_t
    {
        NotSpecified = 0,
        Starting = 1,
        Bronze = 2,
        Silver = 3,
        Gold = 4,
        Platinum = 5,
        Diamond = 6,
        Final = 7,
    };
} // namespace Scripts::Runtime::Leaderboard
