#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Scripts::Runtime::Leaderboard
{
    // One band of a factor table: both ends belong to it; a band with several values gives one
    // of them at random on each look-up.
    class LeaderboardScorePerformance
    {
    public:
        LeaderboardScorePerformance() { _Performances.reserve(10); }
        LeaderboardScorePerformance(int32_t from, int32_t to, std::initializer_list<float> performances)
            : _RangeFrom(from), _RangeTo(to), _Performances(performances)
        {
        }

        int32_t _RangeFrom = 0;
        int32_t _RangeTo = 0;
        std::vector<float> _Performances;

        bool IsInRange(int32_t value) const { return _RangeFrom <= value && value <= _RangeTo; }
        float GetPerformance() const;
    };

    // A factor table: the first band holding the value answers, 1 when none does.
    class LeaderboardPerformance : public std::vector<LeaderboardScorePerformance>
    {
    public:
        using std::vector<LeaderboardScorePerformance>::vector;

        float GetPerformance(int32_t value) const;
        // Truncated toward zero first.
        float GetPerformance(float value) const;
    };
} // namespace Scripts::Runtime::Leaderboard
