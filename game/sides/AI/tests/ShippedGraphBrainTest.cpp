/*
 * Loads two brain set-ups from the content catalogue, checks their graphs and overrides, then lets
 * each of them play side one in headless battles. The loading happens under a short-lived runtime,
 * and the set-ups outlive it through shared pointers. Each set-up then plays three battles from
 * one seed. The first must end with a winner and show side one both striking and moving; the other
 * two must reproduce its joined log exactly.
 */
#include "engine/assets/Catalog.h"
#include "engine/bt/Graph.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/AI/Harness/AiBattleHarness.h"
#include "game/AI/NodeTree/NodeTreeAiBrainSetup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace AiTests
{
    namespace
    {
        using Scripts::AI::NodeTree::NodeTreeAiBrainSetup;

        // Searching backwards from position 0 makes rfind a prefix test. The word "on" must follow
        // "player 1", so a line where player 1 is only the one being struck does not count.
        bool SideOneStruck(const std::vector<std::string>& log)
        {
            for (const std::string& line : log)
                if (line.rfind("attack ", 0) == 0 && line.find(" player 1 on ") != std::string::npos)
                    return true;
            return false;
        }

        // Here "from" follows the mover, so a match means player 1 itself changed place.
        bool SideOneMoved(const std::vector<std::string>& log)
        {
            for (const std::string& line : log)
                if (line.rfind("moves ", 0) == 0 && line.find(" player 1 from ") != std::string::npos)
                    return true;
            return false;
        }
    } // namespace

    TEST(ShippedGraphBrainTest, TheShippedSetUpsReadTheirGraphsFromContentAndPlayABattleToAResult)
    {
        Scripts::AI::NodeTree::RegisterNodeTreeAiBrainSetup();
        // Declared outside the block because the battles below use the set-ups after the loading
        // runtime is gone.
        std::shared_ptr<NodeTreeAiBrainSetup> skirmisher;
        std::shared_ptr<NodeTreeAiBrainSetup> hunter;
        {
            // The content's own catalogue; the graphs are read here, as a game reads them
            // before its battles (the harness runs each battle on a runtime of its own).
            Engine::Testing::HeadlessRuntime runtime;
            Engine::Catalog& catalog = Engine::Catalog::Current();
            catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
            std::string error;
            skirmisher = std::dynamic_pointer_cast<NodeTreeAiBrainSetup>(
                catalog.LoadPinned("assets/ai/SkirmisherBrain", &error));
            // The cast gives null both for a failed load and for an asset of another type. The
            // test stops here because the checks below dereference the pointer.
            ASSERT_NE(skirmisher, nullptr) << error;
            hunter = std::dynamic_pointer_cast<NodeTreeAiBrainSetup>(
                catalog.LoadPinned("assets/ai/ArcherHunterBrain", &error));
            ASSERT_NE(hunter, nullptr) << error;

            ASSERT_NE(skirmisher->Tree.Get(), nullptr);
            EXPECT_EQ(skirmisher->Tree.Get()->Name(), "Skirmisher");
            EXPECT_FLOAT_EQ(skirmisher->WaitChance, 0.1f);
            EXPECT_FLOAT_EQ(skirmisher->CastChance, 0.5f);
            EXPECT_FALSE(skirmisher->AttackStrategyOverride.IsSet());
            // The graph brings its own sub-trees for every override a set-up may leave out.
            for (const char* variable : {"waitTree", "castingTree", "attackingTree", "movingTree"})
                EXPECT_NE(skirmisher->Tree.Get()->FindVariable(variable), nullptr) << variable;

            // This set-up covers the opposite case from the skirmisher, whose override is left
            // unset.
            ASSERT_NE(hunter->AttackStrategyOverride.Get(), nullptr);
            EXPECT_EQ(hunter->AttackStrategyOverride.Get()->Name(), "Hunt archers");
            EXPECT_NE(hunter->Tree.Get(), nullptr);
        }

        for (const auto& setup : {skirmisher, hunter})
        {
            Scripts::AI::Harness::AiBattleOptions options;
            options.Seed = 5;
            options.SideOneSetup = setup;
            const auto first = Scripts::AI::Harness::RunAiBattle(options);
            const std::string log = Scripts::AI::Harness::JoinLog(first.EventLog);
            // A winner of -1 counts as no result, and the log is printed to show how far the
            // battle got.
            EXPECT_NE(first.Winner, -1) << log;
            EXPECT_TRUE(SideOneStruck(first.EventLog)) << log;
            EXPECT_TRUE(SideOneMoved(first.EventLog)) << log;
            const auto again = Scripts::AI::Harness::RunAiBattle(options);
            EXPECT_EQ(Scripts::AI::Harness::JoinLog(again.EventLog), log);
            // The graph's random picks come from its side's own stream: half the frame rate with
            // other draws each frame plays the same battle.
            auto busy = options;
            // The copy keeps the seed and the set-up, so frame length and extra draws are the only
            // differences from the first run.
            busy.FrameSeconds = 1.0 / 30.0;
            busy.DrawsPerFrame = 3;
            EXPECT_EQ(Scripts::AI::Harness::JoinLog(Scripts::AI::Harness::RunAiBattle(busy).EventLog), log);
        }
    }
} // namespace AiTests
