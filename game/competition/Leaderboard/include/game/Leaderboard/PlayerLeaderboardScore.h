#pragma once

#include "engine/reflect/Describe.h"
#include "game/Leaderboard/LeaderboardMove.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Leaderboard
{
    // One row of a league board, the player's or a bot's. Rows are the same row when their Id and
    // Username are; list look-ups and removals go by that.
    class PlayerLeaderboardScore final
    {
    public:
        // The player's row carries this very text as its Id.
        static constexpr const char* PLAYER_ID = "player.Username";

        std::string Id;
        std::string Username;
        // 1-based place on the board; 0 for a row never ranked.
        int32_t m_Rank = 0;
        int32_t Score = 0;
        int32_t m_previousRank = 0;

        int32_t Rank() const { return m_Rank; }
        // The old rank becomes the previous one; a row never ranked gets a random previous rank
        // of 1 to 99, so a new board shows moves at once.
        void SetRank(int32_t rank);
        int32_t PreviousRank() const { return m_previousRank; }
        void SetPreviousRank(int32_t rank) { m_previousRank = rank; }
        LeaderboardMove Move() const;

        std::shared_ptr<PlayerLeaderboardScore> Clone() const;
        bool Equals(const PlayerLeaderboardScore& other) const;
        int32_t GetHashCode() const;
    };

    using PlayerLeaderboardScorePtr = std::shared_ptr<PlayerLeaderboardScore>;
} // namespace Scripts::Runtime::Leaderboard

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Leaderboard::PlayerLeaderboardScore>()
{
    using T = Scripts::Runtime::Leaderboard::PlayerLeaderboardScore;
    return Record<T>("PlayerLeaderboardScore")
        .Field("Id", &T::Id)
        .Field("Username", &T::Username)
        .Field("m_Rank", &T::m_Rank)
        .Field("Score", &T::Score)
        .Field("m_previousRank", &T::m_previousRank);
}
