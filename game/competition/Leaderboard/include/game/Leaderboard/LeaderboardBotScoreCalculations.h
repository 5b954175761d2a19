#pragma once

#include "game/Leaderboard/LeaderboardLeague.h"
#include "game/Leaderboard/PlayerLeaderboard.h"

#include <cstdint>

namespace Scripts::Runtime::Leaderboard
{
    // The bots' moves when the player's score has risen. A refresh works on copies and hands back
    // a new board; the board passed in stays as it was.
    class LeaderboardBotScoreCalculations
    {
    public:
        // The player's score is already written into the board; scoreDiff is what it gained.
        // An attempt that drops the player 12 places or more is thrown away and tried again, at
        // most eight times, with a smaller difference from the sixth on.
        static PlayerLeaderboardPtr RefreshLeaderbord(const PlayerLeaderboard& board, int32_t scoreDiff,
                                                      int32_t repeat);

        static void UpdateScore(PlayerLeaderboard& board, int32_t scoreDiff, int32_t stackDay, float rankMult,
                                float slowZone, const PlayerLeaderboardScore& leader);
        static float GetNewScore(const PlayerLeaderboardScore& row, int32_t scoreDiff, int32_t stackDay,
                                 float rankMult);
        static float GetNewBaseScore(const PlayerLeaderboardScore& row, float eff, int32_t scoreDiff);
        static float GetPlayerRankMultiplier(const PlayerLeaderboardScore& row, int32_t numberOfPlayers);

        // A sixth of the player's lead over the best other row; 0 when the player does not lead.
        static int32_t GetStackDay(const PlayerLeaderboard& board);
        // How close to the leader a bot may come before it slows down.
        static float GetSlowZoneGap(int32_t scoreDiff, float slowZone, LeaderboardLeague league);
        // Whether an attempt that took the player from previousRank to rank stands.
        static bool IsRefreshAccepted(int32_t previousRank, int32_t rank, int32_t repeat);
        // The difference the next attempt after a rejected one works with.
        static int32_t NextAttemptDifference(int32_t scoreDiff, int32_t repeat);
    };
} // namespace Scripts::Runtime::Leaderboard
