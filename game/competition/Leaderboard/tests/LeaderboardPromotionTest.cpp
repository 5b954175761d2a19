/*
 * Checks how a board moves its player within a league and between leagues, and how bots are named
 * and trimmed so that a board keeps its size. A board is built from a list of scores and the index
 * of the player's row; a test then changes a score or a limit, calls a step and reads back the
 * ranks, the row order and the lists of the neighbouring leagues. The rank steps work from the
 * score they find, so the score has to change before the call. The username list is static state,
 * so the naming test sets its own before drawing.
 */
#include "LeaderboardFixture.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

using namespace LeaderboardTesting;

namespace
{
    using LeaderboardPromotion = LeaderboardTest;

    // Index i holds top - i * step, so with a positive step the index is also the row's rank less
    // one: Descending(10, 900, 20) runs from 900 down to 720. A count of zero gives an empty list.
    std::vector<int32_t> Descending(int32_t count, int32_t top, int32_t step)
    {
        std::vector<int32_t> scores;
        for (int32_t i = 0; i < count; ++i)
            scores.push_back(top - i * step);
        return scores;
    }

    TEST_F(LeaderboardPromotion, AdvancePlayerPassesTheRowsItHasOvertaken)
    {
        // The player already leads with 50, so there is no row to overtake and the call reports
        // false.
        auto first = Board({50, 40, 30}, 0);
        EXPECT_FALSE(first->AdvancePlayer());
        EXPECT_EQ(first->Player->Rank(), 1);

        auto board = Board({90, 80, 70, 60, 50, 40}, 4);
        // 75 beats 70 and 60 but not 80, so the player climbs from fifth to third and the two
        // passed rows slide down one place. List position and stored rank have to change together.
        board->Player->Score = 75;
        EXPECT_TRUE(board->AdvancePlayer());
        EXPECT_EQ(board->Player->Rank(), 3);
        EXPECT_EQ(board->Players[2], board->Player);
        EXPECT_EQ(board->Players[3]->Score, 70);
        EXPECT_EQ(board->Players[3]->Rank(), 4);
        EXPECT_EQ(board->Players[4]->Score, 60);
        EXPECT_EQ(board->Players[4]->Rank(), 5);
        EXPECT_EQ(board->Players[1]->Rank(), 2);
    }

    TEST_F(LeaderboardPromotion, DemotePlayerStaysInsideFiftyPlaces)
    {
        // Index 49 is the fiftieth and last row, so nothing lies below to fall behind.
        auto last = Board(Descending(50, 500, 10), 49);
        EXPECT_FALSE(last->DemotePlayer());

        auto board = Board(Descending(50, 500, 10), 1);
        // The player held 490 in second place. 475 is below 480 but above 470, so one row moves up
        // and the player lands third.
        board->Player->Score = 475;
        EXPECT_TRUE(board->DemotePlayer());
        EXPECT_EQ(board->Player->Rank(), 3);
        EXPECT_EQ(board->Players[1]->Rank(), 2);

        // A rank beyond the list is reported with the places it looked at.
        auto shortBoard = Board({30, 20, 10}, 2);
        shortBoard->Player->m_Rank = 7;
        try
        {
            shortBoard->AdvancePlayer();
            FAIL() << "no error";
        }
        catch (const std::out_of_range& error)
        {
            // rfind with position 0 can match at the start of the text alone, which makes this a
            // prefix check.
            EXPECT_EQ(std::string(error.what()).rfind("Value7 Value 2 6 ", 0), 0u) << error.what();
        }
    }

    TEST_F(LeaderboardPromotion, TheBottomOfStartingAndTheTopOfDiamondStay)
    {
        // The player is last with 220, but no league lies below Starting, so the answer is Stay
        // and the ten rows remain.
        auto starting = Board(Descending(10, 400, 20), 9, LeaderboardLeague::Starting);
        EXPECT_EQ(starting->AdvanceLeague(), LeaderboardMove::Stay);
        EXPECT_EQ(starting->League, LeaderboardLeague::Starting);
        EXPECT_EQ(starting->Players.size(), 10u);
        EXPECT_EQ(starting->NextLeaguePlayers.size(), 3u);
        ExpectWellFormed(*starting);

        auto diamond = Board(Descending(10, 5000, 20), 0, LeaderboardLeague::Diamond);
        EXPECT_EQ(diamond->AdvanceLeague(), LeaderboardMove::Stay);
        EXPECT_EQ(diamond->League, LeaderboardLeague::Diamond);
        EXPECT_EQ(diamond->Players.size(), 10u);
        EXPECT_EQ(diamond->PreviousLeaguePlayers.size(), 3u);
        ExpectWellFormed(*diamond);
    }

    TEST_F(LeaderboardPromotion, GoingUpRefillsTheBoardAndKeepsTheRowsLeftBehind)
    {
        auto board = Board(Descending(10, 900, 20), 0, LeaderboardLeague::Bronze);
        // Names are taken before the move because AdvanceLeague changes Players; they tell the
        // carried rows from new bots afterwards.
        std::vector<std::string> promoted{board->Players[0]->Username, board->Players[1]->Username,
                                          board->Players[2]->Username};

        EXPECT_EQ(board->AdvanceLeague(), LeaderboardMove::Up);

        EXPECT_EQ(board->League, LeaderboardLeague::Silver);
        ASSERT_EQ(board->Players.size(), 10u);
        ExpectWellFormed(*board);
        EXPECT_TRUE(board->NextLeaguePlayers.empty());
        EXPECT_EQ(board->PreviousLeaguePlayers.size(), 7u);
        // Three rows go up and seven new bots bring the board back to ten. The seven rows left
        // behind, 840 to 720, are the ones counted in PreviousLeaguePlayers.
        int fromBelow = 0;
        int newBots = 0;
        for (const PlayerLeaderboardScorePtr& row : board->Players)
        {
            if (std::find(promoted.begin(), promoted.end(), row->Username) != promoted.end())
                ++fromBelow;
            else
                ++newBots;
        }
        EXPECT_EQ(fromBelow, 3);
        EXPECT_EQ(newBots, 7);
        // The new bots' band around the player's 900: [900 - 900 / 6, 900 + round(0.55 x 900 / 2)).
        for (const PlayerLeaderboardScorePtr& row : board->Players)
            if (std::find(promoted.begin(), promoted.end(), row->Username) == promoted.end())
            {
                EXPECT_GE(row->Score, 750);
                EXPECT_LT(row->Score, 1148);
            }
    }

    TEST_F(LeaderboardPromotion, ALastPlaceGoesDownOutsideStarting)
    {
        auto board = Board(Descending(10, 1400, 20), 9, LeaderboardLeague::Silver);
        EXPECT_EQ(board->AdvanceLeague(), LeaderboardMove::Down);
        EXPECT_EQ(board->League, LeaderboardLeague::Bronze);
        EXPECT_EQ(board->Players.size(), 10u);
        ExpectWellFormed(*board);
    }

    TEST_F(LeaderboardPromotion, AchievementIdsOfTheLeagues)
    {
        EXPECT_EQ(LeaderboardHelper::GetLeaderboarAchivmentId(LeaderboardLeague::Gold), 11);
        EXPECT_EQ(LeaderboardHelper::GetLeaderboarAchivmentId(LeaderboardLeague::Bronze), 9);
        EXPECT_EQ(LeaderboardHelper::GetLeaderboarAchivmentId(LeaderboardLeague::Diamond), 13);
        EXPECT_EQ(LeaderboardHelper::GetLeaderboarAchivmentId(LeaderboardLeague::Starting), 0);
        EXPECT_EQ(LeaderboardHelper::GetLeaderboarAchievmentLeague(9), LeaderboardLeague::Bronze);
        EXPECT_EQ(LeaderboardHelper::GetLeaderboarAchievmentLeague(12), LeaderboardLeague::Platinum);
        // 8 lies just under Bronze's 9. An id without a league gives NotSpecified, not Starting.
        EXPECT_EQ(LeaderboardHelper::GetLeaderboarAchievmentLeague(8), LeaderboardLeague::NotSpecified);
    }

    TEST_F(LeaderboardPromotion, NamesWithExclusions)
    {
        LeaderboardHelper::SetUSERNAMES("Ann,Bob,Cid,Dee");
        EXPECT_EQ(LeaderboardHelper::GetUsername({"Ann", "Bob", "Cid"}), "Dee");
        // With the whole list excluded no name can be drawn, and the call throws rather than reuse
        // one.
        EXPECT_THROW(LeaderboardHelper::GetUsername({"Ann", "Bob", "Cid", "Dee"}), std::out_of_range);

        // Six names less three exclusions leave exactly the three that the bots need.
        LeaderboardHelper::SetUSERNAMES("Ann,Bob,Cid,Dee,Eve,Fay");
        auto bots = LeaderboardHelper::CreateRandomPlayers(3, 10, 20, {"Ann", "Bob", "Cid"});
        ASSERT_EQ(bots.size(), 3u);
        for (const PlayerLeaderboardScorePtr& bot : bots)
            EXPECT_TRUE(bot->Username == "Dee" || bot->Username == "Eve" || bot->Username == "Fay") << bot->Username;
    }

    TEST_F(LeaderboardPromotion, TrimmingKeepsTheBestAndThePlayer)
    {
        auto board = Board(Descending(8, 100, 10), 7);
        // Eight rows for five places: 100 to 70 stay, 60, 50 and 40 go, and the player's 30 is
        // kept in fifth place although it is the lowest score.
        board->NumberOfPlayers = 5;
        board->RemoveRandomExcesiveBots();
        ASSERT_EQ(board->Players.size(), 5u);
        EXPECT_EQ(board->Players[0]->Score, 100);
        EXPECT_EQ(board->Players[3]->Score, 70);
        EXPECT_EQ(board->Players[4], board->Player);

        // auto copies the vector, so the rows stay alive after the temporary board is gone.
        auto list = Board(Descending(9, 90, 10), 4)->Players;
        // The overload trims the list it is given but takes the player and the limit from the
        // board, so Player must point at a row of this list. Its 50 is fifth of nine, outside the
        // best three.
        board->Player = list[4];
        board->NumberOfPlayers = 3;
        board->RemoveRandomExcesiveBots(list);
        ASSERT_EQ(list.size(), 3u);
        EXPECT_NE(std::find(list.begin(), list.end(), board->Player), list.end());

        // A board of no places would ask for every row, the player's too: the player stays.
        board->NumberOfPlayers = 0;
        board->RemoveRandomExcesiveBots(list);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0], board->Player);
    }
} // namespace
