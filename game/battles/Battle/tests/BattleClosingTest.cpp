/*
 * Checks how a battle is closed, both quietly and with the result popup, by comparing the steps
 * the fakes write into one log. The fixture also listens for the published result and logs it as a
 * step, so its place among the screen calls can be checked. The popup's closing is held back by a
 * task source, which lets a test look at the state while the popup is still up.
 */
#include "game/Battle/BattleClosing.h"
#include "engine/async/TaskCompletionSource.h"
#include "framework/Core/Messages.h"
#include "game/Combat/GameResult.h"
#include "game/Events/ChannelId.h"
#include "game/UI/IBattleGroundService.h"

#include "BattleFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace BattleTesting;
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::Core::Messages;
    using Scripts::Runtime::Battle::BattleClosing;

    // Builds a result that side 0 has won, with both sides present. Only the source differs
    // between callers, as it decides whether the map comes back.
    std::shared_ptr<Core::BattleResult> Result(std::shared_ptr<Core::BattleSourceData> source)
    {
        auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
        stats->PlayerOneResult = std::make_shared<Core::PlayerResult>();
        stats->PlayerOneResult->Win = true;
        stats->PlayerTwoResult = std::make_shared<Core::PlayerResult>();
        auto result = std::make_shared<Core::BattleResult>(stats);
        result->Source = std::move(source);
        return result;
    }

    class BattleClosingTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Messages::Reset();
            Messages::Subscribe(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_RESULTED,
                                [this](Core::BattleResult* result)
                                {
                                    // Only the pointer is stored, so it may be used only while the
                                    // test still holds the result.
                                    m_Published.push_back(result);
                                    m_Steps.Log.push_back("published");
                                });
        }
        // The handler captures this, so it must be gone before the fixture is destroyed.
        void TearDown() override { Messages::Reset(); }

        // Declared before the fakes, which keep a reference to it.
        Steps m_Steps;
        FakeBattleGround m_Ground{m_Steps};
        FakeScreens m_Screens{m_Steps};
        std::vector<Core::BattleResult*> m_Published;
    };

    TEST_F(BattleClosingTest, TheMapScreenComesBackOnlyAfterAMapBattle)
    {
        struct Case
        {
            const char* Name;
            std::shared_ptr<Core::BattleSourceData> Source;
            std::vector<std::string> Steps;
        };
        const std::vector<Case> cases = {
            {"map", std::make_shared<Core::MapSourceData>(1, 2), {"hide ground", "close combat", "show map"}},
            {"adventure",
             std::make_shared<Core::AdventureSourceData>(1, 2, true),
             {"hide ground", "close combat", "show map"}},
            {"arena", std::make_shared<Core::ArenaSourceData>(1), {"hide ground", "close combat"}},
            {"event", std::make_shared<Core::EventSourceData>(1), {"hide ground", "close combat"}},
        };
        for (const auto& c : cases)
        {
            // The cases share the fixture's log, so without clearing it each would also see the
            // steps of those before it.
            m_Steps.Log.clear();
            BattleClosing closing(m_Ground, m_Screens);
            closing.CloseCombat(*Result(c.Source));
            EXPECT_EQ(m_Steps.Log, c.Steps) << c.Name;
        }
        // CloseCombat on its own publishes nothing; that belongs to CloseCombatAndShowResult.
        EXPECT_TRUE(m_Published.empty());
    }

    TEST_F(BattleClosingTest, TheResultPopupComesUpTheCombatScreenClosesBehindItAndTheResultIsPublished)
    {
        BattleClosing closing(m_Ground, m_Screens);
        const auto result = Result(std::make_shared<Core::ArenaSourceData>(1));
        auto task = closing.CloseCombatAndShowResult(result);
        EXPECT_EQ(m_Screens.Shown, result->BattleStats.get());
        // All these steps, publishing included, happen before the call returns. Only the wait for
        // the popup to be hidden is left open, so listeners get the result while the player is
        // still looking at it.
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"show result", "show rewards", "hide ground", "close combat",
                                                         "published"}));
        ASSERT_EQ(m_Published.size(), 1u);
        EXPECT_EQ(m_Published[0], result.get());
        EXPECT_FALSE(task.IsCompleted());

        m_Screens.Hidden.TrySetResult();
        EXPECT_TRUE(task.IsCompleted());
        // Hiding the popup finishes the task without publishing a second time.
        EXPECT_EQ(m_Published.size(), 1u);
    }
} // namespace
