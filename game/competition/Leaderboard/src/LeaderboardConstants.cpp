/*
 * Holds the fixed tables that turn a score or a rank into a factor. A row gives the two ends of a
 * band and the values it can yield; LeaderboardPerformance::GetPerformance takes the first band
 * that accepts the number and draws one of its values. Row order therefore matters where
 * neighbours share an edge, such as 50 or 100. The tables are function-local statics, built on
 * first call and then shared by reference.
 */
#include "game/Leaderboard/LeaderboardConstants.h"

#include <limits>

namespace Scripts::Runtime::Leaderboard
{
    namespace
    {
        constexpr int32_t Top = std::numeric_limits<int32_t>::max();
    }

    const LeaderboardPerformance& LeaderboardConstants::COEFFICIENT_OF_MULTIPLICATION_BASED_ON_SCORE()
    {
        static const LeaderboardPerformance table{
            {0, 50, {1.1f}}, {50, 100, {1.06f}}, {100, 600, {1.02f}}, {600, Top, {1.0f}}};
        return table;
    }

    const LeaderboardPerformance& LeaderboardConstants::COEFFICIENT_OF_BOT_EFFECTIVITY_BASED_ON_SCORE()
    {
        static const LeaderboardPerformance table{
            {0, 5, {0.56f}}, {5, 20, {0.36f}}, {20, 100, {0.26f}}, {100, Top, {0.16f}}};
        return table;
    }

    const LeaderboardPerformance& LeaderboardConstants::SLOW_ZONE_BASED_ON_RANK()
    {
        static const LeaderboardPerformance table{
            {0, 5, {0.26f}}, {5, 15, {0.36f}}, {15, 30, {0.46f}}, {30, 500, {0.66f}}};
        return table;
    }

    // Repeated values act as weights in the draw: 1 fills four of the ten places in the 1 to 10
    // row, while 0 fills five of the ten in the 21 to 30 row.
    const LeaderboardPerformance& LeaderboardConstants::BOT_PERFORMANCES()
    {
        static const LeaderboardPerformance table{
            {1, 10, {1, 1.5f, 1.5f, 0.5f, 0.5f, 1, 2, 1, 1, 2}},
            {11, 20, {1, 2, 0, 1, 1, 2, 0, 3, 0, 0}},
            {21, 30, {3, 3, 0, 0, 0, 0, 1, 1, 2, 0}},
            {31, 40, {4, 0, 0, 0, 2, 0, 3, 0, 0, 1}},
            {41, 500, {4, 0, 0, 0, 3, 0, 0, 1, 1, 1}},
        };
        return table;
    }

    const LeaderboardPerformance& LeaderboardConstants::NEW_LEADERBOARD_TOP_SCORE_PERCENTAGE()
    {
        static const LeaderboardPerformance table{
            {0, 50, {2.0f}},       {51, 100, {1.0f}},     {100, 500, {0.75f}},   {500, 1000, {0.55f}},
            {1000, 2000, {0.35f}}, {2000, 3000, {0.25f}}, {3000, 6000, {0.15f}}, {6000, Top, {0.1f}},
        };
        return table;
    }
} // namespace Scripts::Runtime::Leaderboard
