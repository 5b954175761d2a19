/*
 * Opens two league result popups from their shipped template builders on a headless screen stack
 * and checks the rank text, the number of reward rows and closing by the claim button. Both run
 * through one table of cases: a case's Show callback puts the popup on the stack with its data,
 * the shared loop inspects the object tree below it, and its Top callback asks the stack again
 * after the claim. Services and templates are registered before the stack starts.
 */
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Leaderboard/CompetitionFinishedPopup.h"
#include "game/Leaderboard/LeaderboardLeagueEndedPopup.h"
#include "game/Leaderboard/LeaderboardTemplates.h"
#include "game/RecordsTesting/CompetitionsServiceStub.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Scripts::Runtime::Screens::Popups::CompetitionFinishedPopup;
    using Scripts::Runtime::Screens::Popups::LeaderboardLeagueEndedPopup;

    // The shipped templates: what the popup's logic reads is wired, and their one button claims.
    TEST(LeaguePopupTemplates, TheRankShowsAndTheClaimButtonClosesThePopup)
    {
        // Locals are destroyed in reverse order, so the stack goes before the context and the
        // runtime it was started with.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        Scripts::Testing::CompetitionsServiceStub competitions;
        context.DependencyManager().Register(
            std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                {&competitions}});
        Scripts::Testing::TestScreenStack stack;
        stack.RegisterTemplate<LeaderboardLeagueEndedPopup>("test/LeaderboardLeagueEndedPopup",
                                                            &Scripts::Runtime::Leaderboard::BuildLeagueEndedPopup);
        stack.RegisterTemplate<CompetitionFinishedPopup>("test/CompetitionFinishedPopup",
                                                         &Scripts::Runtime::Leaderboard::BuildCompetitionFinishedPopup);
        stack.Start(context, runtime);
        auto gold = std::make_shared<GameCurrency>();

        // The callbacks capture the test's locals by reference, so the table must not outlive this
        // test body.
        struct Case
        {
            const char* Name;
            std::function<Korvel::Framework::Screens::Screen*()> Show;
            std::function<Korvel::Framework::Screens::Screen*()> Top;
            const char* RankText;
            size_t RewardRows;
        };
        const Case cases[] = {
            {"league ended",
             [&]() -> Korvel::Framework::Screens::Screen*
             {
                 // The two ranks differ, so the expected "2nd" can come from the player's rank 2
                 // but not from the league's rank 1.
                 Scripts::Runtime::Screens::Popups::LeaderboardLeagueEndedScreenData data;
                 data.PlayerLeaderboardRank = 2;
                 data.LeaderboardRank = 1;
                 runtime.Await(stack.holder->Show(LeaderboardLeagueEndedPopup::ID, data, true)->WaitForShow());
                 auto* popup = stack.holder->GetOnStack<LeaderboardLeagueEndedPopup>(true);
                 // An ASSERT macro would not compile here, since it returns no value from a lambda
                 // that must return a pointer. A null result goes on to the ASSERT_NE in the loop,
                 // which ends the test.
                 EXPECT_NE(popup, nullptr);
                 return popup;
             },
             [&]() -> Korvel::Framework::Screens::Screen*
             { return stack.holder->GetOnStack<LeaderboardLeagueEndedPopup>(true); },
             "2nd", 0},
            {"competition finished",
             [&]() -> Korvel::Framework::Screens::Screen*
             {
                 Scripts::Runtime::Competitions::CompetitionFinishedScreenData data;
                 data.CompetitionRank = 3;
                 // Both changes use the same currency, so the two expected rows also show that
                 // they are not merged into one row of 520.
                 data.Rewards = {CurrencyChange{gold, 500}, CurrencyChange{gold, 20}};
                 runtime.Await(stack.holder->Show(CompetitionFinishedPopup::ID, data, true)->WaitForShow());
                 auto* popup = stack.holder->GetOnStack<CompetitionFinishedPopup>(true);
                 EXPECT_NE(popup, nullptr);
                 return popup;
             },
             [&]() -> Korvel::Framework::Screens::Screen*
             { return stack.holder->GetOnStack<CompetitionFinishedPopup>(true); },
             "3", 2},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.Name);
            Korvel::Framework::Screens::Screen* popup = c.Show();
            ASSERT_NE(popup, nullptr);
            Engine::SceneObject* root = popup->Owner();
            Engine::UI::Text* rank = nullptr;
            // The label is found by its object name, so renaming it in a template fails the check
            // below. If several texts bore the name, the last one found would be kept.
            for (Engine::UI::Text* text : root->GetComponentsInChildren<Engine::UI::Text>())
                if (text->Owner()->Name() == "Rank")
                    rank = text;
            ASSERT_NE(rank, nullptr);
            EXPECT_EQ(rank->GetText(), c.RankText);
            auto* rewards = root->GetComponentInChildren<Scripts::Runtime::Leaderboard::LeaderboarRewardsPanel>(true);
            ASSERT_NE(rewards, nullptr);
            EXPECT_EQ(rewards->Instances().size(), c.RewardRows);
            auto* claim = root->GetComponentInChildren<Engine::UI::Button>();
            ASSERT_NE(claim, nullptr);
            claim->Press();
            // Closing may take some frames, so the runtime is stepped before the stack is asked
            // again. The check goes through Top because the popup pointer may no longer be valid
            // by now.
            runtime.RunFrames(30);
            EXPECT_EQ(c.Top(), nullptr) << "the claim button closes it";
        }
        stack.Stop();
    }
} // namespace
