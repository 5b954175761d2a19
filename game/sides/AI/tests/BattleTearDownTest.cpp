#include "game/AI/Harness/AiBattleHarness.h"

#include <gtest/gtest.h>

namespace AiTests
{
    using Scripts::AI::Harness::AiBattleOptions;
    using Scripts::AI::Harness::JoinLog;
    using Scripts::AI::Harness::RunAiBattle;

    // A battle left mid-move without being cancelled first: the waiting move, the brain and
    // the controller's play must not wake on the units and the controller that are gone
    // (the sanitizers see it if they do).
    TEST(BattleTearDownTest, UnitsAndControllerGoneMidMoveWakeNothingOnThem)
    {
        for (int seed : {7, 11, 12})
        {
            AiBattleOptions options;
            options.Seed = seed;
            options.WalkSeconds = 0.2f;
            options.TearDownMidMove = true;
            const auto result = RunAiBattle(options);
            EXPECT_TRUE(result.TornDownMidMove) << "seed " << seed << "\n" << JoinLog(result.EventLog);
        }
    }
} // namespace AiTests
