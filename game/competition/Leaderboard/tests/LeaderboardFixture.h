/*
 * Gives leaderboard tests a repeatable start, builders for rows and whole boards, and a check of
 * the order a board must keep. The random state and the list of names are shared by the whole
 * program, so the constructor sets them and the destructor resets them, which keeps one test from
 * changing the next. Board makes its rows through Row and sorts them last, so its result can go
 * straight to ExpectWellFormed.
 */
#pragma once

#include "engine/core/Random.h"
#include "game/Leaderboard/LeaderboardHelper.h"
#include "game/Leaderboard/PlayerLeaderboard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace LeaderboardTesting
{
    using namespace Scripts::Runtime::Leaderboard;

    // Thirty short names, more than the boards of these tests have bots.
    inline constexpr const char* Names = "Ashen,Brisk,Corvo,Dagny,Elmo,Fenn,Gull,Hale,Ivo,Jory,Kestrel,Lark,Moss,"
                                         "Nib,Oaken,Pike,Quill,Rook,Sable,Tarn,Umber,Vale,Wren,Yew,Zinc,Ash 2,"
                                         "Bram,Cole,Dusk,Ember";

    class LeaderboardTest : public ::testing::Test
    {
    protected:
        LeaderboardTest()
        {
            Engine::Random::InitState(101);
            LeaderboardHelper::SetUSERNAMES(Names);
        }
        ~LeaderboardTest() override
        {
            LeaderboardHelper::Reset();
            Engine::Random::Reset();
        }

        static PlayerLeaderboardScorePtr Row(const std::string& name, int32_t score, bool player = false)
        {
            auto row = std::make_shared<PlayerLeaderboardScore>();
            // The Id of a bot comes from its name, so two bots of one name would share it; Board
            // avoids that by putting the index in the name.
            row->Id = player ? PlayerLeaderboardScore::PLAYER_ID : "Bot " + name;
            row->Username = name;
            row->Score = score;
            return row;
        }

        // A board of these scores, the player's among them at its index; sorted and ranked.
        static PlayerLeaderboardPtr Board(const std::vector<int32_t>& scores, size_t playerIndex,
                                          LeaderboardLeague league = LeaderboardLeague::Starting)
        {
            // Scores {10, 30, 20} with player index 2 make B0, B1 and Me, sorted to B1, Me, B0. An
            // index past the end leaves the board without a player.
            auto board = std::make_shared<PlayerLeaderboard>();
            for (size_t i = 0; i < scores.size(); ++i)
            {
                auto row = Row(i == playerIndex ? "Me" : "B" + std::to_string(i), scores[i], i == playerIndex);
                // Player and the list share one object, so a score changed through one is seen
                // through the other.
                if (i == playerIndex)
                    board->Player = row;
                board->Players.push_back(row);
            }
            board->League = league;
            board->NumberOfPlayers = static_cast<int32_t>(scores.size());
            board->SortLeaderboardByScore();
            return board;
        }

        // Sorted best first, ranked by place, the player's object in the list.
        static void ExpectWellFormed(const PlayerLeaderboard& board)
        {
            int found = 0;
            for (size_t i = 0; i < board.Players.size(); ++i)
            {
                EXPECT_EQ(board.Players[i]->Rank(), static_cast<int32_t>(i) + 1);
                if (i > 0)
                {
                    EXPECT_GE(board.Players[i - 1]->Score, board.Players[i]->Score);
                }
                // Compares pointers, not Ids: a copy of the player's row does not count, and a row
                // listed twice fails too.
                found += board.Players[i] == board.Player ? 1 : 0;
            }
            EXPECT_EQ(found, 1);
        }
    };
} // namespace LeaderboardTesting
