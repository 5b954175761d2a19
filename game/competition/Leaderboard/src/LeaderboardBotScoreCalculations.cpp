/*
 * Moves the bots of a league board after the player has gained score, working on a copy that is
 * returned only when the player's fall in rank is acceptable. Each attempt raises the league's
 * bots, presses on a player near the top, moves the neighbour lists, then sorts and ranks. A
 * rejected copy is dropped and the next attempt starts from the untouched input board, later ones
 * with a smaller difference. Bot steps mix the player's gain, factor tables and random draws, so
 * equal inputs can give different boards.
 */
#include "game/Leaderboard/LeaderboardBotScoreCalculations.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Leaderboard/LeaderboardConstants.h"

#include <algorithm>
#include <cstdlib>

namespace Scripts::Runtime::Leaderboard
{
    namespace
    {
        using Engine::MathCs::RoundToInt;
        using Engine::MathCs::TruncToInt;

        // The league's number takes part in the arithmetic: it widens random ranges and narrows
        // the slow zone.
        int32_t LeagueNumber(LeaderboardLeague league)
        {
            return static_cast<int32_t>(league);
        }
    } // namespace

    PlayerLeaderboardPtr LeaderboardBotScoreCalculations::RefreshLeaderbord(const PlayerLeaderboard& board,
                                                                            int32_t scoreDiff, int32_t repeat)
    {
        for (;;)
        {
            // A fresh clone for each attempt keeps the random steps of rejected attempts from
            // adding up.
            PlayerLeaderboardPtr work = board.Clone();
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<LeaderboardBotScoreCalculations>().Debug(
                "Refreshing board rendering ... difference = {}", scoreDiff);
            PlayerLeaderboardScore& player = *work->Player;
            work->LastRefreshPlayerScore = player.Score;

            // An empty board throws here. This refers to the live row, so when a bot leads, its
            // own step in UpdateScore changes the score that the later rows are measured against.
            const PlayerLeaderboardScore& leader = *work->Players.at(0);
            const float slowZone = LeaderboardConstants::SLOW_ZONE_BASED_ON_RANK().GetPerformance(player.Rank());
            const float rankMult = GetPlayerRankMultiplier(player, static_cast<int32_t>(work->Players.size()));
            // The rank factors and the lead are taken before UpdateScore, while scores and ranks
            // still describe the same board.
            const int32_t stackDay = GetStackDay(*work);
            UpdateScore(*work, scoreDiff, stackDay, rankMult, slowZone, leader);

            // Only the order changes here. Ranking waits for SortLeaderboardByScore, because each
            // SetRank turns the current rank into the previous one, and the acceptance test needs
            // the rank from before the refresh.
            std::stable_sort(work->Players.begin(), work->Players.end(),
                             [](const PlayerLeaderboardScorePtr& a, const PlayerLeaderboardScorePtr& b)
                             { return a->Score > b->Score; });

            // Pressure on a player near the top: a bot a few places below, and not far ahead,
            // is pushed toward or past the player. A target past the end of a short board is
            // skipped.
            const int32_t league = LeagueNumber(work->League);
            const auto rows = static_cast<int32_t>(work->Players.size());
            for (int32_t i = 0; i < league + 4 && i < rows; ++i)
            {
                if (!work->IsPlayer(*work->Players[static_cast<size_t>(i)]))
                    continue;
                // The offset is at least 1, so the target stands below the player.
                const int32_t j = i + TruncToInt(Engine::Random::Range(1.0f, static_cast<float>(league + 4 - i)));
                if (j >= rows)
                    continue;
                PlayerLeaderboardScore& target = *work->Players[static_cast<size_t>(j)];
                const int32_t d = target.Score - player.Score;
                // A bot 10 points behind in league 3 draws a step between 8 and 16, ending from 2
                // behind to a few ahead. On a tie the lower bound is -2, so the target can also
                // lose a little.
                if (d <= 2)
                    target.Score += Engine::Random::Range(std::abs(d) - 2, std::abs(d) + league + 3);
            }

            for (auto* list : {&work->NextLeaguePlayers, &work->PreviousLeaguePlayers})
                for (const PlayerLeaderboardScorePtr& row : *list)
                {
                    // Looked up again for each row, since a band with several values draws a new
                    // one each time.
                    const float eff =
                        LeaderboardConstants::COEFFICIENT_OF_BOT_EFFECTIVITY_BASED_ON_SCORE().GetPerformance(scoreDiff);
                    row->Score += TruncToInt(GetNewBaseScore(*row, eff, scoreDiff));
                }

            work->SortLeaderboardByScore();
            if (IsRefreshAccepted(player.PreviousRank(), player.Rank(), repeat))
                return work;
            scoreDiff = NextAttemptDifference(scoreDiff, repeat);
            ++repeat;
        }
    }

    // Gives each bot one step and leaves the player's row alone. Bots that would come close to the
    // leader take the slow branch; the others get a rare jump toward the leader, a small multiple
    // of 3 when the computed step is below 3, or the rounded step plus a league bonus.
    void LeaderboardBotScoreCalculations::UpdateScore(PlayerLeaderboard& board, int32_t scoreDiff, int32_t stackDay,
                                                      float rankMult, float slowZone,
                                                      const PlayerLeaderboardScore& leader)
    {
        const int32_t league = LeagueNumber(board.League);
        const auto rows = static_cast<float>(board.Players.size());
        for (const PlayerLeaderboardScorePtr& entry : board.Players)
        {
            PlayerLeaderboardScore& row = *entry;
            if (board.IsPlayer(row))
                continue;
            const float s = GetNewScore(row, scoreDiff, stackDay, rankMult);
            const float dz = static_cast<float>(scoreDiff) * slowZone - static_cast<float>(league);
            const float gap = GetSlowZoneGap(scoreDiff, slowZone, board.League);
            // With a difference of 30, a slow zone of 0.5 and league 3, the gap is 12: under a
            // leader at 200, a bot that would reach 188 is slowed.
            if (static_cast<float>(row.Score) + s >= static_cast<float>(leader.Score) - gap)
            {
                // Continuing those numbers, a step of 40 leaves x = 13 and a draw from 0 to 13,
                // while a step of 20 gives -7 and falls to the small multiple of 3.
                const float x = static_cast<float>(TruncToInt(s)) - (dz + 15.0f);
                if (x > 2.0f)
                    row.Score += TruncToInt(Engine::Random::Range(0.0f, x));
                else
                    row.Score += 3 * Engine::Random::Range(0, 3);
                continue;
            }
            const int32_t g = Engine::Random::Range(0, 101);
            const float h = (static_cast<float>(row.Rank()) / rows + 0.75f) * static_cast<float>(g);
            // The factor before g is at least 0.75, so only g = 1 can pass, and only in the top
            // quarter: among 50 rows, rank 12 gives 0.99 and rank 13 gives 1.01.
            if (h > 0.0f && h <= 1.0f)
            {
                const int32_t d = leader.Score - row.Score;
                // Lands from 15 points behind the leader to about 3 ahead; the floor of 0 keeps a
                // bot that is already close from losing points.
                row.Score += std::max(0, Engine::Random::Range(d - 15, d + 3));
            }
            else if (s < 3.0f)
                row.Score += 3 * RoundToInt(Engine::Random::Range(0.0f, s + static_cast<float>(league)));
            else
                row.Score += RoundToInt(s) + league * Engine::Random::Range(1, league);
        }
    }

    // The player's lead is added before both factors, so they scale it too: base 10, lead 5,
    // performance 1 and multiplier 0.68 give 10.2.
    float LeaderboardBotScoreCalculations::GetNewScore(const PlayerLeaderboardScore& row, int32_t scoreDiff,
                                                       int32_t stackDay, float rankMult)
    {
        const float eff =
            LeaderboardConstants::COEFFICIENT_OF_BOT_EFFECTIVITY_BASED_ON_SCORE().GetPerformance(scoreDiff);
        const float base = GetNewBaseScore(row, eff, scoreDiff);
        const float perf = LeaderboardConstants::BOT_PERFORMANCES().GetPerformance(row.Rank());
        return (base + static_cast<float>(stackDay)) * perf * rankMult;
    }

    // Blends a random share of the player's gain with the bot's own growth, weighted by eff. With
    // eff 0.25, a gain of 40, score 200 and m 1.1, r lies between 10 and 30 and growth is 20, so
    // the result lies between 12.5 and 27.5.
    float LeaderboardBotScoreCalculations::GetNewBaseScore(const PlayerLeaderboardScore& row, float eff,
                                                           int32_t scoreDiff)
    {
        const auto score = static_cast<float>(row.Score);
        const float m = LeaderboardConstants::COEFFICIENT_OF_MULTIPLICATION_BASED_ON_SCORE().GetPerformance(row.Score);
        const auto diff = static_cast<float>(scoreDiff);
        const float r = Engine::Random::Range(diff * eff, diff - diff * eff);
        return (1.0f - eff) * r + (m * score - score) * eff;
    }

    // The better the player stands, the faster the bots move. Among 50 rows, ranks 1-12 give 1.2,
    // 13-24 give 0.68, 25-37 give 0.45 and 38-50 give 0.3.
    float LeaderboardBotScoreCalculations::GetPlayerRankMultiplier(const PlayerLeaderboardScore& row,
                                                                   int32_t numberOfPlayers)
    {
        const auto rank = static_cast<float>(row.Rank());
        const auto n = static_cast<float>(numberOfPlayers);
        if (rank >= 1.0f && rank < n / 4.0f)
            return 1.2f;
        if (rank >= n / 4.0f && rank < n / 2.0f)
            return 0.68f;
        if (rank >= n / 2.0f && rank < 3.0f * n / 4.0f)
            return 0.45f;
        if (rank >= 3.0f * n / 4.0f && rank <= n)
            return 0.3f;
        // An unranked player, or a rank beyond the board, reduces the computed step of the bots to
        // 0.
        return 0.0f;
    }

    // Turns the player's lead over the best bot into a bonus: 30 points ahead gives 5, and being
    // behind gives 0. When the player leads, the board needs a second row, or at() throws.
    int32_t LeaderboardBotScoreCalculations::GetStackDay(const PlayerLeaderboard& board)
    {
        const PlayerLeaderboardScore& leader = *board.Players.at(0);
        const PlayerLeaderboardScore& reference = board.IsPlayer(leader) ? *board.Players.at(1) : leader;
        return std::max(0, (board.Player->Score - reference.Score) / 6);
    }

    float LeaderboardBotScoreCalculations::GetSlowZoneGap(int32_t scoreDiff, float slowZone, LeaderboardLeague league)
    {
        const float dz = static_cast<float>(scoreDiff) * slowZone - static_cast<float>(LeagueNumber(league));
        // A small gain could make the gap zero or negative: 10 * 0.2 - 3 is -1, so the gap becomes
        // 3 from the slow zone alone.
        return dz > 0.0f ? dz : static_cast<float>(RoundToInt(slowZone * 15.0f));
    }

    bool LeaderboardBotScoreCalculations::IsRefreshAccepted(int32_t previousRank, int32_t rank, int32_t repeat)
    {
        // Falling from 5 to 16 passes and from 5 to 17 is retried; the bound on repeat guarantees
        // that the refresh loop ends.
        return rank <= previousRank || rank - previousRank < 12 || repeat > 6;
    }

    int32_t LeaderboardBotScoreCalculations::NextAttemptDifference(int32_t scoreDiff, int32_t repeat)
    {
        if (repeat < 4)
            return scoreDiff;
        // Starting at repeat 0 with 100, the difference stays 100 through repeat 4, then becomes
        // 70, 49 and 29 for repeats 5, 6 and 7.
        const float factor = repeat < 6 ? 0.7f : 0.6f;
        return RoundToInt(static_cast<float>(scoreDiff) * factor);
    }
} // namespace Scripts::Runtime::Leaderboard
