/*
 * Picks a performance factor for a score or rank: the first band in range draws one of its listed
 * values at random, and a number outside all bands gives the neutral 1.0. A float is cut to a
 * whole number first, so 50.9 is looked up as 50.
 */
#include "game/Leaderboard/LeaderboardPerformance.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"

namespace Scripts::Runtime::Leaderboard
{
    float LeaderboardScorePerformance::GetPerformance() const
    {
        const int32_t index = Engine::Random::Range(0, static_cast<int32_t>(_Performances.size()));
        return _Performances.at(static_cast<size_t>(index));
    }

    float LeaderboardPerformance::GetPerformance(int32_t value) const
    {
        for (const LeaderboardScorePerformance& band : *this)
            if (band.IsInRange(value))
                return band.GetPerformance();
        return 1.0f;
    }

    float LeaderboardPerformance::GetPerformance(float value) const
    {
        return GetPerformance(Engine::MathCs::TruncToInt(value));
    }
} // namespace Scripts::Runtime::Leaderboard
