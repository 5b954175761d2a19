#pragma once

#include "game/Leaderboard/LeaderboardPerformance.h"

namespace Scripts::Runtime::Leaderboard
{
    // The factor tables that drive the bots of the local league; built on first use, never changed.
    class LeaderboardConstants
    {
    public:
        // By a bot's score.
        static const LeaderboardPerformance& COEFFICIENT_OF_MULTIPLICATION_BASED_ON_SCORE();
        // By the score difference of a refresh.
        static const LeaderboardPerformance& COEFFICIENT_OF_BOT_EFFECTIVITY_BASED_ON_SCORE();
        // By the player's rank.
        static const LeaderboardPerformance& SLOW_ZONE_BASED_ON_RANK();
        // By a bot's rank; ten values a band.
        static const LeaderboardPerformance& BOT_PERFORMANCES();
        // By the player's score: how far above it the bots of a new league reach.
        static const LeaderboardPerformance& NEW_LEADERBOARD_TOP_SCORE_PERCENTAGE();
    };
} // namespace Scripts::Runtime::Leaderboard
