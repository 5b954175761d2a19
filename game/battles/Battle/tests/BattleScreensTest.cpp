/*
 * Drives the runner and the battle's screens against one shared stack and checks what ends up on
 * it. The runner puts the combat screen up and later hands back the statistics, while the screens
 * object closes it, brings back the map and shows the result popup. Both reach the stack through
 * the same locator, so swapping its holder changes what both can do. Work on the stack is
 * asynchronous, so the tests call Settle() between an action and the check of its outcome. Waiting
 * for an end needs something shown first; otherwise the wait is a logic error.
 */
#include "game/BattleTesting/CombatScreenFixture.h"

#include "game/Battle/BattleScreens.h"
#include "game/Battle/CombatScreenRunner.h"
#include "game/Battle/IPreFightPrompt.h"
#include "game/Map/MapScreen.h"
#include "game/Popups/CombatFinishedPopup.h"
#include "game/Rewards/CurrencyRewardSetup.h"
#include "game/Rewards/RewardsSetupCollection.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"

// The battle's screens on a real screen stack with the real combat screen, over a combat core
// the test drives by hand.
namespace
{
    using namespace CombatScreenTesting;
    using Scripts::Runtime::Battle::BattleScreens;
    using Scripts::Runtime::Battle::CombatScreenRunner;
    using Scripts::Runtime::Battle::PreFightScreenData;
    using Scripts::Runtime::Screens::MapScreen;

    // Builds the smallest map screen the stack can show. The root is switched off before
    // components are added, so the screen receives its alpha group while the object is still
    // inactive.
    inline Engine::SceneObject* MapTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MapScreen");
        root->SetActive(false);
        root->AddComponent<Engine::UI::LayoutRect>();
        auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
        root->AddComponent<MapScreen>()->m_CanvasGroup = group;
        return root;
    }

    // Built like the map template, with the popup's own fields filled in before anything can show
    // it.
    inline Engine::SceneObject* ResultTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CombatFinishedPopup");
        root->SetActive(false);
        root->AddComponent<Engine::UI::LayoutRect>();
        auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
        auto* popup = root->AddComponent<Scripts::Runtime::Screens::CombatFinishedPopup>();
        popup->m_CanvasGroup = group;
        popup->m_IsTransparentScreen = true;
        return root;
    }

    // Adds the map and the result popup to what the base fixture provides. Members are initialised
    // in declaration order, so the locator and the prompt must stay above the runner and the
    // screens that are constructed with them.
    class BattleScreensTest : public CombatScreenTest
    {
    protected:
        BattleScreensTest()
        {
            // The registered name and the asset reference must be the same string: the provider
            // maps the screen's type to that name, and the name leads to the template function.
            Engine::TemplateRegistry::Register("test/MapScreen", MapTemplate, true);
            provider.References[&Engine::TypeInfo::Of<MapScreen>()] = Engine::AssetRef("test/MapScreen");
            Engine::TemplateRegistry::Register("test/CombatFinishedPopup", ResultTemplate, true);
            provider.References[&Engine::TypeInfo::Of<Scripts::Runtime::Screens::CombatFinishedPopup>()] =
                Engine::AssetRef("test/CombatFinishedPopup");
            // Runs after the runner and the screens are built, which works because they are given
            // the locator and not the holder itself.
            locator.Holder = holder;
        }

        // Both sides wrap the fixture's own player and opponent. The setup is new on each call, so
        // a test can change it without touching another.
        std::shared_ptr<Core::CombatSetup> TwoSides()
        {
            auto setup = std::make_shared<Core::CombatSetup>();
            setup->PlayersSetup = {std::make_shared<UiTests::FakeSideSetup>(player, true),
                                   std::make_shared<UiTests::FakeSideSetup>(opponent, true)};
            return setup;
        }

        Scripts::Testing::ScreenHolderLocatorStub locator;
        // The runner only closes the popup.
        class ClosedPrompt final : public Scripts::Runtime::Battle::IPreFightPrompt
        {
        public:
            Engine::Task<> Show(const Scripts::Runtime::Battle::PreFightScreenData&) override
            {
                return Engine::Task<>::CompletedTask();
            }
            Engine::Task<Scripts::Runtime::Battle::PreFightChoice> WaitForFinished() override
            {
                co_return Scripts::Runtime::Battle::PreFightChoice{};
            }
            void Close() override { ++Closed; }
            int Closed = 0;
        } prompt;
        CombatScreenRunner runner{locator, prompt};
        BattleScreens screens{locator};
    };

    TEST_F(BattleScreensTest, TheCombatScreenIsShownOnTopWithTheSetUpAndHandsBackItsStatistics)
    {
        auto shown = runner.ShowCombatScreen(TwoSides());
        Settle();
        ASSERT_TRUE(shown.IsCompletedSuccessfully());
        CombatScreen* screen = holder->GetOnStack<CombatScreen>(true);
        ASSERT_NE(screen, nullptr);
        // Guards the read of the first call below, which must be Prepare: the screen hands its
        // context over before it asks the core for anything else.
        ASSERT_FALSE(combat.Calls.empty());
        EXPECT_EQ(combat.Calls[0], "Prepare");
        ASSERT_NE(combat.Context.Setup, nullptr);
        EXPECT_EQ(combat.Context.Setup->PlayersSetup.size(), 2u);
        Messages::Publish(Channel::BATTLE_STARTED, &combat.Context);

        // The wait is taken while the battle is still running and must stay pending until
        // Finish().
        auto finishedTask = runner.WaitToFinish();
        Settle();
        EXPECT_FALSE(finishedTask.IsCompleted());
        // Set before Finish(), so that the win is already in the result when the statistics are
        // made from it. It comes back as PlayerOneResult, since index 0 is the first side.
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
        EXPECT_NE(holder->GetOnStack<MapScreen>(false), nullptr);
        // With true only the top of the stack is asked, with false the whole stack. The map is
        // therefore present but not on top, and the hub is what covers it.
        EXPECT_EQ(holder->GetOnStack<MapScreen>(true), nullptr);
        EXPECT_NE(holder->GetOnStack<Hub>(true), nullptr);
        EXPECT_TRUE(handler.Failures.empty()) << (handler.Failures.empty() ? "" : handler.Failures[0]);
    }

    TEST_F(BattleScreensTest, TheResultPopupShowsTheStatisticsOnTopAndTheWaitEndsWhenItIsClosed)
    {
        using Scripts::Runtime::Screens::CombatFinishedPopup;
        // The error is read from the returned task, so the call has to report the missing popup
        // there.
        EXPECT_THROW(std::rethrow_exception(screens.WaitForResultHidden().Exception()), std::logic_error)
            << "no popup shown yet";

        BattleStatistics stats;
        stats.Turns = 6;
        auto shown = screens.ShowResultPopup(stats);
        Settle();
        ASSERT_TRUE(shown.IsCompletedSuccessfully());
        auto* popup = holder->GetOnStack<CombatFinishedPopup>(true);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Statistics().Turns, 6);
        // The won rewards are written into the shown popup.
        EXPECT_FALSE(popup->IsRewarded());
        auto gold = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        gold->SetId(1);
        Korvel::Framework::Currencies::CurrencyChange change;
        change.Currency = gold;
        // A change of 150 of currency 1 is enough to make the collection non-empty; the popup only
        // has to turn from not rewarded to rewarded.
        change.Value = 150;
        Scripts::Runtime::Rewards::RewardsSetupCollection won;
        won.AddRewards(Scripts::Runtime::Rewards::CurrencyRewardSetup(
            Korvel::Framework::Currencies::GameCurrencyRewards({change})));
        screens.ShowRewards(won);
        EXPECT_TRUE(popup->IsRewarded());

        // Taken while the popup is up, so the wait must be pending here and end through the
        // popup's own Close(). The raw popup pointer is not used after that.
        auto hidden = screens.WaitForResultHidden();
        Settle();
        EXPECT_FALSE(hidden.IsCompleted());
        popup->Close();
        Settle();
        EXPECT_TRUE(hidden.IsCompletedSuccessfully());
        EXPECT_EQ(holder->GetOnStack<CombatFinishedPopup>(false), nullptr);
        EXPECT_NO_THROW(screens.ShowRewards(won)) << "with the popup gone the rewards are only logged";
        EXPECT_TRUE(handler.Failures.empty()) << (handler.Failures.empty() ? "" : handler.Failures[0]);
    }

    // Covers the two ways of calling too early. The runner's methods return tasks and put the
    // error in them, whereas CloseCombatScreen() has no task and throws to its caller.
    TEST_F(BattleScreensTest, WithoutAStackOrAShownScreenTheRunnerFailsClearly)
    {
        auto notShown = runner.WaitToFinish();
        ASSERT_TRUE(notShown.IsFaulted());
        EXPECT_THROW(std::rethrow_exception(notShown.Exception()), std::logic_error);

        // Taken away after construction, which shows that the holder is looked up on each call and
        // not remembered from the start.
        locator.Holder = nullptr;
        auto noStack = runner.ShowCombatScreen(TwoSides());
        ASSERT_TRUE(noStack.IsFaulted());
        EXPECT_THROW(std::rethrow_exception(noStack.Exception()), std::logic_error);
        EXPECT_THROW(screens.CloseCombatScreen(), std::logic_error);
    }
} // namespace
