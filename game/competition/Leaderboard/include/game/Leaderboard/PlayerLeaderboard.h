#pragma once

#include "engine/core/Vector2.h"
#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"
#include "game/Leaderboard/LeaderboardLeague.h"
#include "game/Leaderboard/LeaderboardMove.h"
#include "game/Leaderboard/PlayerLeaderboardScore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Leaderboard
{
    // The local league: the player among simulated bots, best first, and the rows that left for
    // the leagues above and below. The player's entry in Players is the very object in Player, so
    // a score written through Player moves the board. Kept on the device only.
    class PlayerLeaderboard final : public Korvel::Framework::Persistence::IPersistentData
    {
    public:
        PlayerLeaderboardScorePtr Player;
        std::vector<PlayerLeaderboardScorePtr> Players;
        std::vector<PlayerLeaderboardScorePtr> NextLeaguePlayers;
        std::vector<PlayerLeaderboardScorePtr> PreviousLeaguePlayers;
        LeaderboardLeague League = LeaderboardLeague::NotSpecified;
        // The player's arena rank when the board was made.
        int32_t CurrentRank = 0;
        int32_t LastRefreshPlayerScore = 0;
        int32_t NumberOfPlayers = 0;

        PlayerLeaderboard() = default;
        // numberOfPlayers - 1 bots with scores in [x, y) of the range, then the player; sorted.
        PlayerLeaderboard(PlayerLeaderboardScorePtr player, int32_t numberOfPlayers, Engine::Vector2 scoreRange);
        // The same with the bots spread around the player's own score.
        PlayerLeaderboard(PlayerLeaderboardScorePtr player, int32_t numberOfPlayers);

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Local;
        }

        // A deep copy whose Players holds the copy's own Player object.
        std::shared_ptr<PlayerLeaderboard> Clone() const;
        // Orders the three lists by score, highest first, keeping ties in their order, and
        // ranks Players.
        void SortLeaderboardByScore();
        // Puts the board's Player object in place of its copy in Players (after a load).
        void ReplacePlayerRow();
        bool IsPlayer(const PlayerLeaderboardScore& row) const;

        static LeaderboardLeague GetLeague(int32_t score);

        // Moves the player up past the rows it has overtaken; false when it did not move.
        bool AdvancePlayer();
        // Moves the player down past the rows ahead of it, within a board of 50 places.
        bool DemotePlayer();
        // Ends the league: the top three go up, the bottom three down, and the board follows the
        // player up, down or stays, refilled from the neighbour lists or with new bots.
        LeaderboardMove AdvanceLeague();
        // How far above the player's score the bots of a new board may reach.
        float GetScoreTopInterval() const;
        // Players keeps its best NumberOfPlayers - 1 rows, its last row and surely the player.
        void RemoveRandomExcesiveBots();
        // Random rows other than the player leave the list until it holds NumberOfPlayers.
        void RemoveRandomExcesiveBots(std::vector<PlayerLeaderboardScorePtr>& list);
        PlayerLeaderboardScorePtr RemoveBot(const std::vector<PlayerLeaderboardScorePtr>& removeFrom,
                                            const std::vector<PlayerLeaderboardScorePtr>& removingBots) const;

    private:
        // [s - s / (2L), s + round(top)) around the player's score s in the board's league.
        std::vector<PlayerLeaderboardScorePtr> CreateLeagueBots(int32_t count,
                                                                const std::vector<std::string>& exclude) const;
        LeaderboardMove RebuildLeague();
    };

    using PlayerLeaderboardPtr = std::shared_ptr<PlayerLeaderboard>;
} // namespace Scripts::Runtime::Leaderboard

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Leaderboard::PlayerLeaderboard>()
{
    using T = Scripts::Runtime::Leaderboard::PlayerLeaderboard;
    return Record<T>("PlayerLeaderboard")
        .Field("Player", &T::Player)
        .Field("Players", &T::Players)
        .Field("NextLeaguePlayers", &T::NextLeaguePlayers)
        .Field("PreviousLeaguePlayers", &T::PreviousLeaguePlayers)
        .Field("League", &T::League)
        .Field("CurrentRank", &T::CurrentRank)
        .Field("LastRefreshPlayerScore", &T::LastRefreshPlayerScore)
        .Field("NumberOfPlayers", &T::NumberOfPlayers);
}
