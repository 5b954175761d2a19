#include "ScreenTour.h"

#include "game/CompetitionsScreens/CompetitionsScreen.h"

#include <set>

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Competitions::CompetitionsScreen;

    // The back key, then the stack once it has settled.
    void BackAndSettle(Engine::Testing::HeadlessRuntime& runtime, Engine::Input::InputInjector& input,
                       ZelvanScreenHolder& holder)
    {
        PressBack(runtime, input);
        runtime.RunUntil([&] { return !holder.IsProcessing(); }, std::chrono::seconds(10));
        runtime.RunFrames(5);
    }
} // namespace

// The profile popup lies over the competitions screen: the back key closes the popup, then the
// screen, and on the hub asks whether to leave; that question closes by the back key as well.
TEST(BackKey, OnTheCompetitionsScreenItClosesTheProfileThenTheScreenThenAsksWhetherToLeave)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer(4);
    InProcessGame game;
    auto& runtime = game.runtime;
    ZelvanScreenHolder* holder = nullptr;
    auto* hub = SettledHubScreen(game, holder);
    ASSERT_NE(hub, nullptr);
    Engine::Input::InputInjector input;
    ASSERT_NE(TapHubTab(runtime, input, *hub, "Competitions"), nullptr);
    auto* screen = WaitForTop<CompetitionsScreen>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(screen, nullptr);
    // The profile button answers once the screen knows the competition is running.
    ASSERT_TRUE(runtime.RunUntil([&] { return screen->State() == CompetitionsScreen::CompetitionState::Active; },
                                 std::chrono::seconds(30)));
    runtime.RunFrames(30);
    ASSERT_EQ(holder->StackCount(), 2);
    Click(runtime, input, screen->m_ProfileEditButton->Owner());
    ASSERT_TRUE(runtime.RunUntil([&] { return screen->m_ProfileEditPopup->IsShown(); }, std::chrono::seconds(10)));

    BackAndSettle(runtime, input, *holder);
    EXPECT_FALSE(screen->m_ProfileEditPopup->IsShown());
    EXPECT_EQ(holder->GetOnStack<CompetitionsScreen>(true), screen) << "only the popup closed";
    EXPECT_EQ(holder->StackCount(), 2);

    BackAndSettle(runtime, input, *holder);
    EXPECT_EQ(holder->GetOnStack<BattleScreen>(true), hub);
    EXPECT_EQ(holder->StackCount(), 1);

    for (int visit = 0; visit < 2; ++visit)
    {
        BackAndSettle(runtime, input, *holder);
        EXPECT_NE(holder->GetOnStack<GenericZelvanPopup>(true), nullptr) << "the hub asks whether to leave, " << visit;
        EXPECT_EQ(holder->StackCount(), 2);
        BackAndSettle(runtime, input, *holder);
        EXPECT_EQ(holder->GetOnStack<BattleScreen>(true), hub) << visit;
        EXPECT_EQ(holder->StackCount(), 1);
    }
    EXPECT_FALSE(runtime->QuitRequested());
}

// The layout check's tour with the back key pressed on every screen it reaches: each press
// closes exactly the top screen or popup, but on the hub and in a running battle, where it asks
// whether to leave, and a chest still revealing, which stays; the back key closes the question
// again. Where the tour goes on from the screen itself, it reaches the screen once more after
// the press.
TEST(BackKey, OnEveryScreenOfTheTourItClosesExactlyTheTopScreen)
{
    InProcessOutside outside;
    SeedArmyShortOfCreatures();
    InProcessGame game;
    Engine::Random::InitState(20261228);
    Tour tour{game, nullptr, {}, {}};
    // The tour reaches these by the back key itself, from the screen before them.
    const std::set<std::string> reachedByBack{"BattleScreen", "GenericZelvanPopup", "CombatFinishedPopup"};
    const std::set<std::string> asking{"BattleScreen", "CombatScreen"};
    // A chest keeps the back key from closing it until its rewards are revealed, a competition's
    // result until its claim, a finished dungeon's claim screen takes its first close as the claim;
    // the tour goes on over them.
    const std::set<std::string> holding{"ChestRewardPopup", "CompetitionFinishedPopup", "DungeonFinishClaimScreen"};
    // The tour reaches the screen after these from them, so they are reached once more.
    const std::set<std::string> reachedFrom{"CardManagmentScreen", "PreFightPopup"};
    const auto& visits = Visits();
    for (size_t index = 0; index < visits.size(); ++index)
    {
        const Visit& visit = visits[index];
        const Engine::SceneObject* screen = visit.Reach(tour);
        ASSERT_NE(screen, nullptr) << visit.Screen << ": the tour did not reach it";
        tour.Settle(*screen);
        const bool last = index + 1 == visits.size();
        // Over the hub the sale offers are still coming up; the leave question is asked next.
        if ((!last && reachedByBack.contains(visits[index + 1].Screen)) || std::string(visit.Screen) == "BattleScreen")
            continue;
        tour.Back();
        if (asking.contains(tour.BackPresses.back().TopBefore))
        {
            tour.Back();
        }
        else if (!last && reachedFrom.contains(visit.Screen))
        {
            ASSERT_NE(visit.Reach(tour), nullptr) << visit.Screen << ": the tour did not reach it again";
        }
    }

    ASSERT_FALSE(tour.BackPresses.empty());
    for (const Tour::BackPress& press : tour.BackPresses)
    {
        const std::string what = "back on " + press.TopBefore + " (" + std::to_string(press.CountBefore) + ") left " +
                                 press.TopAfter + " (" + std::to_string(press.CountAfter) + ")";
        if (asking.contains(press.TopBefore))
        {
            EXPECT_EQ(press.TopAfter, "GenericZelvanPopup") << what;
            EXPECT_EQ(press.CountAfter, press.CountBefore + 1) << what;
        }
        else if (holding.contains(press.TopBefore))
        {
            EXPECT_EQ(press.CountAfter, press.CountBefore) << what;
        }
        else
        {
            EXPECT_EQ(press.CountAfter, press.CountBefore - 1) << what;
        }
        std::cout << what << "\n";
    }
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
