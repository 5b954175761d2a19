#pragma once

#include "game/Leaderboard/LeaderboardLeague.h"
#include "game/Leaderboard/PlayerLeaderboardScore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Leaderboard
{
    // The bots' names and the making of bots. The name pool lives for the process: each name
    // drawn leaves it, so names do not repeat across boards until the pool is used up and
    // refilled from USERNAMES.
    class LeaderboardHelper
    {
    public:
        // The names, comma-separated, as the content's list gives them.
        static const std::string& USERNAMES();
        // Replaces the names (white space around the whole text dropped) and empties the pool.
        static void SetUSERNAMES(std::string names);
        // Empties the pool, which refills at the next draw; for test fixtures.
        static void Reset();
        // The names still to draw.
        static const std::vector<std::string>& Pool();

        // A name drawn and taken out of the pool; std::out_of_range when there is none to give.
        static std::string GetUsername();
        // The same, after every excluded name has left the pool.
        static std::string GetUsername(const std::vector<std::string>& excludeUsernames);

        // A bot "Bot <name>" with a score in [minScore, maxScore), never ranked.
        static PlayerLeaderboardScorePtr CreatePlayer(int32_t minScore, int32_t maxScore);
        static PlayerLeaderboardScorePtr CreatePlayer(const std::vector<std::string>& excludeUsernames,
                                                      int32_t minScore, int32_t maxScore);
        static std::vector<PlayerLeaderboardScorePtr> CreateRandomPlayers(int32_t numberOfPlayers, int32_t minScore,
                                                                          int32_t maxScore);
        // Bots that carry an excluded name are renamed (their Id keeps the first name).
        static std::vector<PlayerLeaderboardScorePtr> CreateRandomPlayers(
            int32_t numberOfPlayers, int32_t minScore, int32_t maxScore,
            const std::vector<std::string>& excludeUsernames);

        // The achievement of reaching a league: Bronze 9 to Diamond 13, 0 for the others.
        static int32_t GetLeaderboarAchivmentId(LeaderboardLeague league);
        // NotSpecified for an id that is no league's.
        static LeaderboardLeague GetLeaderboarAchievmentLeague(int32_t id);
    };
} // namespace Scripts::Runtime::Leaderboard
