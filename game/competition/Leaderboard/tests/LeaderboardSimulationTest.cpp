/*
 * Checks the score side of the leaderboard: which league a score belongs to, how a new board is
 * filled and sorted, how it is cloned and saved, and how a refresh moves the bots. The small
 * calculations (factor tables, rank multiplier, slow zone gap, retry rule) are tested alone with
 * fixed numbers, then RefreshLeaderbord is run on whole boards. A refresh draws random numbers, so
 * its tests check bounds and invariants instead of exact scores, and some loop over seeds to reach
 * different draws. A refresh returns a new board and must leave the one it was given untouched.
 */
#include "LeaderboardFixture.h"

#include "engine/reflect/FieldJson.h"
#include "game/Leaderboard/LeaderboardBotScoreCalculations.h"
#include "game/Leaderboard/LeaderboardConstants.h"

#include <algorithm>
#include <set>

using namespace LeaderboardTesting;
using Calculations = Scripts::Runtime::Leaderboard::LeaderboardBotScoreCalculations;

namespace
{
    using LeaderboardSimulation = LeaderboardTest;

    TEST_F(LeaderboardSimulation, TheLeagueFollowsThePlayersScore)
    {
        // The pairs sit on both sides of the limits. 500, 1000 and 1500 still belong to the lower
        // league, while 4500 already belongs to Platinum. A negative score counts as Starting, and
        // even 90000 does not give Diamond.
        const std::vector<std::pair<int32_t, LeaderboardLeague>> cases{
            {-20, LeaderboardLeague::Starting},  {0, LeaderboardLeague::Starting},
            {500, LeaderboardLeague::Starting},  {501, LeaderboardLeague::Bronze},
            {750, LeaderboardLeague::Bronze},    {1000, LeaderboardLeague::Bronze},
            {1001, LeaderboardLeague::Silver},   {1500, LeaderboardLeague::Silver},
            {1501, LeaderboardLeague::Gold},     {4499, LeaderboardLeague::Gold},
            {4500, LeaderboardLeague::Platinum}, {90000, LeaderboardLeague::Platinum},
        };
        for (const auto& [score, league] : cases)
        {
            EXPECT_EQ(PlayerLeaderboard::GetLeague(score), league) << score;
            // The constructor has to derive the same league from the player's row as the static
            // lookup does.
            PlayerLeaderboard board(Row("Me", score, true), 3, Engine::Vector2(0.0f, 10.0f));
            EXPECT_EQ(board.League, league) << score;
        }
    }

    TEST_F(LeaderboardSimulation, ANewBoardHoldsBotsFromTheRangeAndThePlayersOwnRow)
    {
        auto player = Row("Me", 2, true);
        // The fractions are dropped, so bots score from 100 up to but not including 140. The
        // twelve places include the player's, which leaves eleven bots.
        PlayerLeaderboard board(player, 12, Engine::Vector2(100.9f, 140.7f));

        ASSERT_EQ(board.Players.size(), 12u);
        EXPECT_EQ(board.Player, player);
        EXPECT_EQ(board.NumberOfPlayers, 12);
        EXPECT_TRUE(board.NextLeaguePlayers.empty());
        EXPECT_TRUE(board.PreviousLeaguePlayers.empty());
        std::set<std::string> names;
        for (const PlayerLeaderboardScorePtr& row : board.Players)
        {
            if (row == player)
                continue;
            // A bot's id is its name with a prefix, while the player's row carries PLAYER_ID. That
            // keeps the two apart even when their names are equal.
            EXPECT_EQ(row->Id, "Bot " + row->Username);
            EXPECT_GE(row->Score, 100);
            EXPECT_LT(row->Score, 140);
            names.insert(row->Username);
        }
        EXPECT_EQ(names.size(), 11u) << "the pool gives each name once";
        EXPECT_EQ(board.Players.back(), player) << "the player's 2 points are the least";
        EXPECT_EQ(std::string(PlayerLeaderboardScore::PLAYER_ID), "player.Username");
        ExpectWellFormed(board);
    }

    TEST_F(LeaderboardSimulation, SortingIsStableAndRanksThroughTheRankProperty)
    {
        // Ties at 9 and at 5 show the stable sort: B1 stays ahead of B3, and B0 ahead of the
        // player, as they were entered.
        auto board = Board({5, 9, 5, 9, 1}, 2);
        std::vector<std::string> order;
        for (const PlayerLeaderboardScorePtr& row : board->Players)
            order.push_back(row->Username);
        EXPECT_EQ(order, (std::vector<std::string>{"B1", "B3", "B0", "Me", "B4"}));

        // Never ranked before: a random previous rank of 1 to 99.
        for (const PlayerLeaderboardScorePtr& row : board->Players)
        {
            EXPECT_GE(row->PreviousRank(), 1);
            EXPECT_LE(row->PreviousRank(), 99);
        }
        // The second sort remembers the first ranks.
        board->Players[4]->Score = 100;
        board->SortLeaderboardByScore();
        EXPECT_EQ(board->Players[0]->Username, "B4");
        EXPECT_EQ(board->Players[0]->PreviousRank(), 5);
        EXPECT_EQ(board->Players[0]->Move(), LeaderboardMove::Up);
        EXPECT_EQ(board->Players[1]->PreviousRank(), 1);
        EXPECT_EQ(board->Players[1]->Move(), LeaderboardMove::Down);
        // Sorting again without a score change makes the previous rank equal to the current one,
        // so an arrow lasts for one sort only.
        board->SortLeaderboardByScore();
        EXPECT_EQ(board->Players[1]->Move(), LeaderboardMove::Stay);
    }

    TEST_F(LeaderboardSimulation, RowsAreTheSameByIdAndNameAndAClonedBoardIsItsOwn)
    {
        // The last three values are rank, score and previous rank. a and b differ in all of them
        // and are still equal, because identity is the id and the name; c differs by name alone.
        PlayerLeaderboardScore a{"Bot Moss", "Moss", 3, 10, 4};
        PlayerLeaderboardScore b{"Bot Moss", "Moss", 7, 99, 1};
        PlayerLeaderboardScore c{"Bot Moss", "Moss 2", 3, 10, 4};
        EXPECT_TRUE(a.Equals(b));
        EXPECT_FALSE(a.Equals(c));
        EXPECT_EQ(a.GetHashCode(), PlayerLeaderboardScore(a).GetHashCode());
        EXPECT_NE(a.GetHashCode(), c.GetHashCode());

        auto board = Board({10, 30, 20}, 2);
        board->NextLeaguePlayers.push_back(Row("Up", 400));
        auto copy = board->Clone();
        ASSERT_EQ(copy->Players.size(), 3u);
        EXPECT_NE(copy->Player, board->Player);
        // Cloning the list and Player separately would give the copy two player rows, and a score
        // set through Player would then never reach the list.
        EXPECT_EQ(copy->Players[1], copy->Player) << "the copy's list holds the copy's player";
        EXPECT_NE(copy->NextLeaguePlayers[0], board->NextLeaguePlayers[0]);
        copy->Player->Score = 1000;
        EXPECT_EQ(board->Player->Score, 20);
    }

    TEST_F(LeaderboardSimulation, TheSavedFormKeepsTheRowKeys)
    {
        auto board = Board({10, 30}, 1);
        // A bot that happens to carry the player's name, ahead of the player.
        board->Players.insert(board->Players.begin(), Row("Me", 50));
        board->SortLeaderboardByScore();
        board->CurrentRank = 2;
        const std::string json = Engine::Reflect::FieldJson::ToJson(*board);
        // Saved boards are read back by these key names, so renaming a field would lose its value
        // on load.
        for (const char* key : {"\"Id\"", "\"Username\"", "\"m_Rank\"", "\"Score\"", "\"m_previousRank\"",
                                "\"NextLeaguePlayers\"", "\"LastRefreshPlayerScore\"", "\"NumberOfPlayers\""})
            EXPECT_NE(json.find(key), std::string::npos) << key;

        auto loaded = Engine::Reflect::FieldJson::FromJson<PlayerLeaderboard>(json);
        ASSERT_EQ(loaded.Players.size(), 3u);
        EXPECT_EQ(loaded.CurrentRank, 2);
        EXPECT_EQ(loaded.Players[1]->Id, "player.Username");
        EXPECT_EQ(loaded.Players[1]->Rank(), 2);
        // Makes the list's player row and loaded.Player one object again. Without it a change to
        // Player would not show in the list.
        loaded.ReplacePlayerRow();
        EXPECT_EQ(loaded.Players[1], loaded.Player);
        EXPECT_EQ(loaded.Players[0]->Id, "Bot Me") << "the namesake bot keeps its place";
    }

    TEST_F(LeaderboardSimulation, FactorTablesTakeTheFirstBandAndOneOutsideThem)
    {
        const auto& multiplication = LeaderboardConstants::COEFFICIENT_OF_MULTIPLICATION_BASED_ON_SCORE();
        EXPECT_FLOAT_EQ(multiplication.GetPerformance(50), 1.1f);
        EXPECT_FLOAT_EQ(multiplication.GetPerformance(100), 1.06f);
        EXPECT_FLOAT_EQ(multiplication.GetPerformance(100.9f), 1.06f);
        // A value outside the bands gives the neutral factor 1, so multiplying by it changes
        // nothing.
        EXPECT_FLOAT_EQ(multiplication.GetPerformance(-1), 1.0f);
        EXPECT_FLOAT_EQ(LeaderboardConstants::COEFFICIENT_OF_BOT_EFFECTIVITY_BASED_ON_SCORE().GetPerformance(-3), 1.0f);
        EXPECT_FLOAT_EQ(LeaderboardConstants::BOT_PERFORMANCES().GetPerformance(0), 1.0f);
        EXPECT_FLOAT_EQ(LeaderboardConstants::NEW_LEADERBOARD_TOP_SCORE_PERCENTAGE().GetPerformance(6000), 0.15f);

        // A band of ten values gives each of them, and only them.
        std::set<float> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(LeaderboardConstants::BOT_PERFORMANCES().GetPerformance(15));
        EXPECT_EQ(seen, (std::set<float>{0.0f, 1.0f, 2.0f, 3.0f}));
    }

    TEST_F(LeaderboardSimulation, StackDayIsASixthOfThePlayersLead)
    {
        // The lead is measured against the second row and the result is cut to a whole number: 12
        // / 6 = 2, while 11 / 6 = 1.83 gives 1. A player who is not first has no lead and gets 0.
        EXPECT_EQ(Calculations::GetStackDay(*Board({112, 100, 50}, 0)), 2);
        EXPECT_EQ(Calculations::GetStackDay(*Board({111, 100, 50}, 0)), 1);
        EXPECT_EQ(Calculations::GetStackDay(*Board({112, 100, 50}, 1)), 0);
    }

    TEST_F(LeaderboardSimulation, ThePlayersRankSetsTheBotsMultiplier)
    {
        const auto multiplier = [](int32_t rank)
        {
            PlayerLeaderboardScore row;
            row.m_Rank = rank;
            return Calculations::GetPlayerRankMultiplier(row, 40);
        };
        // With 40 as the second argument the factor steps down at ranks 10, 20 and 30. Ranks 0 and
        // 41 fall outside 1 to 40 and give 0, which wipes out what it multiplies.
        for (int32_t rank = 1; rank <= 40; ++rank)
        {
            const float expected = rank < 10 ? 1.2f : rank < 20 ? 0.68f : rank < 30 ? 0.45f : 0.3f;
            EXPECT_FLOAT_EQ(multiplier(rank), expected) << rank;
        }
        EXPECT_FLOAT_EQ(multiplier(0), 0.0f);
        EXPECT_FLOAT_EQ(multiplier(41), 0.0f);
    }

    TEST_F(LeaderboardSimulation, TheSlowZoneGapByThePlayersRank)
    {
        const auto gap = [](int32_t playerRank)
        {
            const float slowZone = LeaderboardConstants::SLOW_ZONE_BASED_ON_RANK().GetPerformance(playerRank);
            // A difference of 0 and a fixed league leave the rank's slow zone as the one input
            // that varies.
            return Calculations::GetSlowZoneGap(0, slowZone, LeaderboardLeague::Starting);
        };
        // The ranks sit on both sides of the steps at 5, 15, 30 and 500; the upper rank still
        // belongs to the lower band.
        const std::vector<std::pair<int32_t, float>> cases{{0, 4},  {5, 4},   {6, 5},    {15, 5},  {16, 7},
                                                           {30, 7}, {31, 10}, {500, 10}, {501, 15}};
        for (const auto& [rank, expected] : cases)
            EXPECT_FLOAT_EQ(gap(rank), expected) << rank;
        // Past the league number the gap is the difference's share itself.
        EXPECT_FLOAT_EQ(Calculations::GetSlowZoneGap(100, 0.26f, LeaderboardLeague::Bronze), 24.0f);
    }

    TEST_F(LeaderboardSimulation, ADropOfTwelvePlacesIsTriedAgainWithSmallerDifferences)
    {
        // The arguments are the old rank, the new rank and the attempt counted from 0. From 3 to
        // 15 is a drop of 12 and is refused, from 3 to 14 is 11 and passes, and a climb of 12 is
        // fine.
        EXPECT_FALSE(Calculations::IsRefreshAccepted(3, 15, 0));
        EXPECT_TRUE(Calculations::IsRefreshAccepted(3, 14, 0));
        EXPECT_TRUE(Calculations::IsRefreshAccepted(15, 3, 0));
        EXPECT_FALSE(Calculations::IsRefreshAccepted(3, 15, 6));
        // Accepting attempt 7 whatever the drop is what ends the retries.
        EXPECT_TRUE(Calculations::IsRefreshAccepted(3, 15, 7)) << "the eighth attempt stands";

        // Five attempts with the difference, then 0.7, 0.7 and 0.6 of the last, each rounded to even.
        std::vector<int32_t> differences{100};
        // Each result feeds the next call, so the cuts add up: 100 x 0.7 = 70, 70 x 0.7 = 49, and
        // 49 x 0.6 = 29.4, which rounds to 29.
        for (int32_t repeat = 0; repeat < 7; ++repeat)
            differences.push_back(Calculations::NextAttemptDifference(differences.back(), repeat));
        EXPECT_EQ(differences, (std::vector<int32_t>{100, 100, 100, 100, 100, 70, 49, 29}));
        EXPECT_EQ(Calculations::NextAttemptDifference(5, 4), 4) << "3.5 rounds to 4";
        EXPECT_EQ(Calculations::NextAttemptDifference(25, 6), 15);
    }

    TEST_F(LeaderboardSimulation, ARefreshMovesBotsOnACopyAndLeavesTheBoardAsItWas)
    {
        auto board = Board({300, 280, 260, 240, 220, 200, 180, 160, 140, 120, 100, 80}, 5, LeaderboardLeague::Bronze);
        board->PreviousLeaguePlayers.push_back(Row("Below", 40));
        // The snapshot is taken before the player's gain. The 30 points are removed again after
        // the refresh, so any difference that remains was made by the refresh itself.
        const std::string before = Engine::Reflect::FieldJson::ToJson(*board);
        board->Player->Score += 30;

        auto refreshed = Calculations::RefreshLeaderbord(*board, 30, 0);

        board->Player->Score -= 30;
        EXPECT_EQ(Engine::Reflect::FieldJson::ToJson(*board), before);
        ASSERT_EQ(refreshed->Players.size(), 12u);
        ExpectWellFormed(*refreshed);
        EXPECT_EQ(refreshed->LastRefreshPlayerScore, 230);
        EXPECT_EQ(refreshed->Player->Score, 230);
        int moved = 0;
        for (const PlayerLeaderboardScorePtr& row : refreshed->Players)
            if (row != refreshed->Player)
            {
                // The refreshed rows are copies, so pointers cannot match them to the old ones;
                // Equals compares id and name and ignores the changed score and rank.
                auto old = std::find_if(board->Players.begin(), board->Players.end(),
                                        [&](const PlayerLeaderboardScorePtr& o) { return o->Equals(*row); });
                ASSERT_NE(old, board->Players.end());
                EXPECT_GE(row->Score, (*old)->Score - 2) << "only the pressure step lowers a score, by 2 at most";
                moved += row->Score != (*old)->Score ? 1 : 0;
            }
        EXPECT_GT(moved, 0);
        // Bots of the neighbouring league may gain points in a refresh too, but must not lose any.
        EXPECT_GE(refreshed->PreviousLeaguePlayers[0]->Score, 40);
    }

    TEST_F(LeaderboardSimulation, ADifferenceOfZeroStillMovesBots)
    {
        // Counts seeds, not bots. The starting scores add up to 180, so another total proves that
        // a score changed. One such seed out of five is enough, since a single draw may leave the
        // board as it was.
        int moved = 0;
        for (uint64_t seed = 1; seed <= 5; ++seed)
        {
            Engine::Random::InitState(static_cast<int32_t>(seed));
            auto board = Board({40, 35, 30, 25, 20, 15, 10, 5}, 7);
            auto refreshed = Calculations::RefreshLeaderbord(*board, 0, 0);
            ExpectWellFormed(*refreshed);
            int total = 0;
            for (const PlayerLeaderboardScorePtr& row : refreshed->Players)
                total += row->Score;
            moved += total != 180 ? 1 : 0;
        }
        EXPECT_GT(moved, 0);
    }

    TEST_F(LeaderboardSimulation, AShortBoardIsRefreshedWhereItsPressureTargetWouldPassTheEnd)
    {
        // Platinum pushes up to nine places below the player; this board has three rows.
        for (int32_t seed = 1; seed <= 20; ++seed)
        {
            Engine::Random::InitState(seed);
            auto board = Board({5000, 4900, 4800}, 0, LeaderboardLeague::Platinum);
            // Declared outside the macro because the assignment happens inside the macro's own
            // block. The fatal assert also stops the test before a null pointer could be read.
            PlayerLeaderboardPtr refreshed;
            ASSERT_NO_THROW(refreshed = Calculations::RefreshLeaderbord(*board, 50, 0)) << seed;
            ASSERT_EQ(refreshed->Players.size(), 3u);
            ExpectWellFormed(*refreshed);
            std::set<std::string> ids;
            for (const PlayerLeaderboardScorePtr& row : refreshed->Players)
                ids.insert(row->Id);
            // Three rows with these three ids mean that no row was lost or entered twice while
            // bots changed places.
            EXPECT_EQ(ids, (std::set<std::string>{"player.Username", "Bot B1", "Bot B2"}));
        }
    }

    TEST_F(LeaderboardSimulation, NamesDoNotRepeatUntilThePoolIsUsedUp)
    {
        std::set<std::string> drawn;
        // The fixture's list has 30 names, so 30 draws without a repeat empty the pool exactly.
        // The next draw refills it and takes one, leaving 29.
        for (int i = 0; i < 30; ++i)
            drawn.insert(LeaderboardHelper::GetUsername());
        EXPECT_EQ(drawn.size(), 30u);
        EXPECT_TRUE(drawn.count("Ash 2"));
        EXPECT_TRUE(LeaderboardHelper::Pool().empty());
        EXPECT_EQ(drawn.count(LeaderboardHelper::GetUsername()), 1u) << "refilled";
        EXPECT_EQ(LeaderboardHelper::Pool().size(), 29u);

        // Setting a list trims the white space around it and drops the 29 names still pooled;
        // otherwise the next two draws could return old names.
        LeaderboardHelper::SetUSERNAMES("  One,Two\n");
        EXPECT_EQ(LeaderboardHelper::USERNAMES(), "One,Two");
        std::set<std::string> two{LeaderboardHelper::GetUsername(), LeaderboardHelper::GetUsername()};
        EXPECT_EQ(two, (std::set<std::string>{"One", "Two"}));

        LeaderboardHelper::SetUSERNAMES("");
        EXPECT_THROW(LeaderboardHelper::GetUsername(), std::out_of_range);
    }
} // namespace
