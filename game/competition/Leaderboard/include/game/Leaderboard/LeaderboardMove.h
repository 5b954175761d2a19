#pragma once

#include <cstdint>

namespace Scripts::Runtime::Leaderboard
{
    // Which way a row went at its last re-ranking, or a player at the end of a league.
    enum class LeaderboardMove : int32_t
    {
        NotSpecified = 0,
        Up = 1,
        Down = 2,
        Stay = 3,
    };
} // namespace Scripts::Runtime::Leaderboard
