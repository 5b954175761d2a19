#include "game/AI/Harness/AiBattleHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace AiTests
{
    using Scripts::AI::Harness::AiBattleOptions;
    using Scripts::AI::Harness::JoinLog;
    using Scripts::AI::Harness::RunAiBattle;

    namespace
    {
        bool Has(const std::vector<std::string>& log, const std::string& start)
        {
            return std::any_of(log.begin(), log.end(),
                               [&](const std::string& line) { return line.rfind(start, 0) == 0; });
        }
    } // namespace

    TEST(AiBattleTest, TwoAiSidesFightFromSetUpToAResult)
    {
        const auto result = RunAiBattle({7});
        ASSERT_TRUE(result.Winner == 0 || result.Winner == 1) << JoinLog(result.EventLog);
        EXPECT_GE(result.Turns, 1);
        EXPECT_TRUE(Has(result.EventLog, "attack ")) << JoinLog(result.EventLog);
        EXPECT_TRUE(Has(result.EventLog, "moves "));
        EXPECT_TRUE(Has(result.EventLog, "dies "));
        // Somebody of the winner is left, nobody of the loser.
        int winners = 0;
        int losers = 0;
        const std::string winnerTag = " player " + std::to_string(result.Winner);
        for (const auto& survivor : result.Survivors)
        {
            const bool ofWinner =
                survivor.Unit.size() >= winnerTag.size() &&
                survivor.Unit.compare(survivor.Unit.size() - winnerTag.size(), winnerTag.size(), winnerTag) == 0;
            (ofWinner ? winners : losers) += survivor.Creatures;
        }
        EXPECT_GT(winners, 0);
        EXPECT_EQ(losers, 0);
    }

    TEST(AiBattleTest, TheSameSeedReplaysTheBattleToTheByteAndOtherSeedsPlayOtherBattles)
    {
        const auto first = RunAiBattle({11});
        const auto again = RunAiBattle({11});
        EXPECT_EQ(JoinLog(first.EventLog), JoinLog(again.EventLog));
        EXPECT_EQ(first.Winner, again.Winner);
        EXPECT_EQ(first.Turns, again.Turns);
        EXPECT_EQ(first.Frames, again.Frames);
        ASSERT_EQ(first.Survivors.size(), again.Survivors.size());
        for (size_t i = 0; i < first.Survivors.size(); ++i)
        {
            EXPECT_EQ(first.Survivors[i].Unit, again.Survivors[i].Unit);
            EXPECT_EQ(first.Survivors[i].Creatures, again.Survivors[i].Creatures);
        }

        for (int seed : {12, 13})
            EXPECT_NE(JoinLog(RunAiBattle({seed}).EventLog), JoinLog(first.EventLog)) << "seed " << seed;
    }

    // The battle draws from its own stream: half the frame rate, with other draws taken every
    // frame, plays the same battle to the last creature.
    TEST(AiBattleTest, TheSameSeedPlaysTheSameBattleAtAnyFrameRateWhateverElseDrawsPerFrame)
    {
        for (int seed : {11, 14})
        {
            AiBattleOptions quiet;
            quiet.Seed = seed;
            quiet.WalkSeconds = 0.2f;
            AiBattleOptions busy = quiet;
            busy.FrameSeconds = 1.0 / 30.0;
            busy.DrawsPerFrame = 2;
            const auto expected = RunAiBattle(quiet);
            const auto played = RunAiBattle(busy);
            EXPECT_EQ(JoinLog(played.EventLog), JoinLog(expected.EventLog)) << "seed " << seed;
            EXPECT_EQ(played.Winner, expected.Winner) << "seed " << seed;
            EXPECT_EQ(played.Turns, expected.Turns) << "seed " << seed;
            ASSERT_EQ(played.Survivors.size(), expected.Survivors.size()) << "seed " << seed;
            for (size_t i = 0; i < expected.Survivors.size(); ++i)
            {
                EXPECT_EQ(played.Survivors[i].Unit, expected.Survivors[i].Unit) << "seed " << seed;
                EXPECT_EQ(played.Survivors[i].Creatures, expected.Survivors[i].Creatures) << "seed " << seed;
            }
        }
    }

    TEST(AiBattleTest, AStuckBattleFailsWithTheLogSoFar)
    {
        AiBattleOptions options;
        options.Seed = 7;
        options.FrameCap = 3;
        try
        {
            RunAiBattle(options);
            FAIL() << "three frames are not a battle";
        }
        catch (const std::runtime_error& error)
        {
            const std::string message = error.what();
            EXPECT_NE(message.find("did not finish within 3 frames"), std::string::npos) << message;
            EXPECT_NE(message.find("set up "), std::string::npos) << message;
        }
    }
} // namespace AiTests
