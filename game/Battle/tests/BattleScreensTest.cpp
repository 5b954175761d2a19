#include "CombatScreenFixture.h"

#include "game/Battle/BattleScreens.h"
#include "game/Battle/CombatScreenRunner.h"
#include "game/Battle/PreFightPromptStandIn.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/MapScreen.h"

// The battle's screens on a real screen stack with the real combat screen, over a combat core
// the test drives by hand.
namespace
{
    using namespace CombatScreenTesting;
    using Scripts::Runtime::Battle::BattleScreens;
    using Scripts::Runtime::Battle::CombatScreenRunner;
    using Scripts::Runtime::Battle::PreFightPromptStandIn;
    using Scripts::Runtime::Battle::PreFightScreenData;
    using Scripts::Runtime::Screens::MapScreen;

    // Holds a plain pointer that it does not own. The pointer is read on each call, so a test can
    // set it to null after the runner and the screens have been built.
    class Locator final : public Scripts::Runtime::Screens::IScreenHolderLocator
    {
    public:
        Korvel::Framework::Screens::IScreenHolder* Holder = nullptr;
        Korvel::Framework::Screens::IScreenHolder* GetScreenHolder() const override { return Holder; }
    };

    // Builds the least a map screen needs here: a layout rect, an alpha group and the screen
    // itself. The group is assigned by hand, since no designer asset fills the field.
    inline Engine::SceneObject* MapTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MapScreen");
        root->SetActive(false);
        root->AddComponent<Engine::UI::LayoutRect>();
        auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
        root->AddComponent<MapScreen>()->m_CanvasGroup = group;
        return root;
    }

    class BattleScreensTest : public CombatScreenTest
    {
    protected:
        // The key has to be the same in both places: the registry builds the template under it,
        // and the provider leads from the MapScreen type to it. Without this pair ShowMapScreen
        // would have nothing to show.
        BattleScreensTest()
        {
            Engine::TemplateRegistry::Register("test/MapScreen", MapTemplate, true);
            provider.References[&Engine::TypeInfo::Of<MapScreen>()] = Engine::AssetRef("test/MapScreen");
            locator.Holder = holder;
        }

        // The order matters: the player is side 0 and the opponent side 1, and the first test
        // reads the win of side 0 back as PlayerOneResult.
        std::shared_ptr<Core::CombatSetup> TwoSides()
        {
            auto setup = std::make_shared<Core::CombatSetup>();
            setup->PlayersSetup = {std::make_shared<UiTests::FakeSideSetup>(player, true),
                                   std::make_shared<UiTests::FakeSideSetup>(opponent, true)};
            return setup;
        }

        // Declared ahead of the runner and the screens because both are constructed from it.
        Locator locator;
        PreFightPromptStandIn prompt;
        CombatScreenRunner runner{locator, prompt};
        BattleScreens screens{locator};
    };

    // Follows one battle from start to end: show, wait, finish, close, return to the map. The
    // order is needed, as the wait looks for a screen that is already shown.
    TEST_F(BattleScreensTest, TheCombatScreenIsShownOnTopWithTheSetUpAndHandsBackItsStatistics)
    {
        auto shown = runner.ShowCombatScreen(TwoSides());
        Settle();
        ASSERT_TRUE(shown.IsCompletedSuccessfully());
        // With true only the top screen counts, with false any screen on the stack. The map checks
        // at the end rely on this difference.
        CombatScreen* screen = holder->GetOnStack<CombatScreen>(true);
        ASSERT_NE(screen, nullptr);
        ASSERT_FALSE(combat.Calls.empty());
        EXPECT_EQ(combat.Calls[0], "Prepare");
        ASSERT_NE(combat.Context.Setup, nullptr);
        EXPECT_EQ(combat.Context.Setup->PlayersSetup.size(), 2u);
        Messages::Publish(Channel::BATTLE_STARTED, &combat.Context);

        auto finishedTask = runner.WaitToFinish();
        Settle();
        EXPECT_FALSE(finishedTask.IsCompleted());
        // Set before Finish, so that the win is already in the result when the waiting task
        // completes and hands over the statistics.
        combat.Context.Result.Result[0]->Win = true;
        Finish();
        Settle();
        ASSERT_TRUE(finishedTask.IsCompletedSuccessfully());
        const auto stats = finishedTask.Result();
        ASSERT_NE(stats, nullptr);
        ASSERT_NE(stats->PlayerOneResult, nullptr);
        EXPECT_TRUE(stats->PlayerOneResult->Win);

        // Closed by its type; the map comes back under whatever is on top.
        screens.CloseCombatScreen();
        Settle();
        EXPECT_EQ(holder->GetOnStack<CombatScreen>(false), nullptr);
        screens.ShowMapScreen();
        Settle();
        // The three checks together place the map: it is on the stack, it is not on top, and the
        // hub still is.
        EXPECT_NE(holder->GetOnStack<MapScreen>(false), nullptr);
        EXPECT_EQ(holder->GetOnStack<MapScreen>(true), nullptr);
        EXPECT_NE(holder->GetOnStack<Hub>(true), nullptr);
        // Only the first failure is printed. The inner test for empty keeps the message from
        // indexing an empty list when all went well.
        EXPECT_TRUE(handler.Failures.empty()) << (handler.Failures.empty() ? "" : handler.Failures[0]);
    }

    // Covers two ways to fail: waiting with no combat screen shown, and working without a stack.
    // The runner reports both through a faulted task, so the exception has to be taken out of it,
    // while CloseCombatScreen throws straight at the caller.
    TEST_F(BattleScreensTest, WithoutAStackOrAShownScreenTheRunnerFailsClearly)
    {
        auto notShown = runner.WaitToFinish();
        ASSERT_TRUE(notShown.IsFaulted());
        EXPECT_THROW(std::rethrow_exception(notShown.Exception()), std::logic_error);

        locator.Holder = nullptr;
        auto noStack = runner.ShowCombatScreen(TwoSides());
        ASSERT_TRUE(noStack.IsFaulted());
        EXPECT_THROW(std::rethrow_exception(noStack.Exception()), std::logic_error);
        EXPECT_THROW(screens.CloseCombatScreen(), std::logic_error);
    }

    // Until the popup is built its stand-in answers as the fight button would.
    TEST_F(BattleScreensTest, ThePreFightStandInGoesToTheFightOnlyWithALivingStackAndNeverBribes)
    {
        struct Case
        {
            // Unit counts, one per stack. One living stack is enough, so {3, 0} goes to the fight;
            // {0, 0} has stacks but no units, and an empty list has no stacks, so both stay out.
            std::vector<int> Counts;
            bool GoToFight;
        };
        for (const Case& test : {Case{{3, 0}, true}, Case{{0, 0}, false}, Case{{}, false}})
        {
            auto side = std::make_shared<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup>();
            side->Units = std::make_shared<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup::StackList>();
            for (int count : test.Counts)
            {
                auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
                stack->SetCount(count);
                side->Units->push_back(stack);
            }
            PreFightScreenData data;
            data.Player = side;
            PreFightPromptStandIn standIn;
            // Show comes first because it hands over the army that the answer depends on. Both
            // tasks are complete at once, as no player has to press anything.
            ASSERT_TRUE(standIn.Show(data).IsCompleted());
            auto choice = standIn.WaitForFinished();
            ASSERT_TRUE(choice.IsCompleted());
            EXPECT_EQ(choice.Result().GoToFight, test.GoToFight) << test.Counts.size() << " stacks";
            EXPECT_FALSE(choice.Result().Bribe);
        }
    }
} // namespace
