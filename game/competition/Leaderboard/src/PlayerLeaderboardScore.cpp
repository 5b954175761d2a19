/*
 * Holds one leaderboard row's identity, score and rank movement; SetRank records the movement that
 * Move reports.
 */
#include "game/Leaderboard/PlayerLeaderboardScore.h"

#include "engine/core/Random.h"
#include "framework/Core/Helpers/StringHelper.h"

namespace Scripts::Runtime::Leaderboard
{
    namespace
    {
        int32_t Mix(int32_t hash, int32_t value)
        {
            // Unchecked C# arithmetic: (h ^ v) * 397 wraps.
            return static_cast<int32_t>((static_cast<uint32_t>(hash) ^ static_cast<uint32_t>(value)) * 397u);
        }
    } // namespace

    // Rank 0 means not ranked yet. Such a row gets a random previous rank, so new bots seem to
    // have moved already.
    void PlayerLeaderboardScore::SetRank(int32_t rank)
    {
        m_previousRank = m_Rank == 0 ? Engine::Random::Range(1, 100) : m_Rank;
        m_Rank = rank;
    }

    // Smaller numbers are better: 7 to 4 is Up.
    LeaderboardMove PlayerLeaderboardScore::Move() const
    {
        if (m_previousRank < m_Rank)
            return LeaderboardMove::Down;
        if (m_previousRank == m_Rank)
            return LeaderboardMove::Stay;
        return LeaderboardMove::Up;
    }

    std::shared_ptr<PlayerLeaderboardScore> PlayerLeaderboardScore::Clone() const
    {
        return std::make_shared<PlayerLeaderboardScore>(*this);
    }

    // Score and rank are left out, so a row still matches its clone after they change, but not
    // after a rename.
    bool PlayerLeaderboardScore::Equals(const PlayerLeaderboardScore& other) const
    {
        return this == &other || (Id == other.Id && Username == other.Username);
    }

    int32_t PlayerLeaderboardScore::GetHashCode() const
    {
        using Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode;
        // An empty Id adds 0 without being hashed. The order of the Mix calls affects the result.
        int32_t hash = Mix(0, Id.empty() ? 0 : GetDeterministicHashCode(Id));
        hash = Mix(hash, GetDeterministicHashCode(Username));
        hash = Mix(hash, m_Rank);
        return static_cast<int32_t>(static_cast<uint32_t>(hash) ^ static_cast<uint32_t>(Score));
    }
} // namespace Scripts::Runtime::Leaderboard
