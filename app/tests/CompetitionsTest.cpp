/*
 * Plays one visit from the hub to the competitions screen, on to another player's profile and then
 * to the market, against an in-process server. The saved progress is written before the game is
 * built, so the start already finds a player whose arena lets competitions count. Each step waits
 * for the state the next one reads: the settled hub, the active competition, the shown profile,
 * the closed profile.
 */
#include "AppTestSupport.h"

#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/CompetitionsMarket/CompetitionsMarketScreen.h"
#include "game/CompetitionsScreens/CompetitionsScreen.h"

#include <algorithm>

using namespace AppTests;

namespace
{
    // A returning player at the arena from which competitions count.
    void SeedPlayerAtArenaFour()
    {
        // Rank and highest arena are both 4, so the record agrees with itself.
        Engine::Storage::Prefs::SetString(
            "Battle_Progress",
            R"({"BattlesWon":12,"ArenaProgres":{"Unlocked":true,"ArenaRank":4,"MaxArenaReached":4}})");
        Engine::Storage::Prefs::Save();
    }
} // namespace

// The hub's competitions tab opens the development server's weekly competition: its rules, its
// countdown and its standings with the stand-in players; a tap on a stand-in's row opens that
// player's profile, and the screen's market button opens the competitions market.
TEST(Game, TheHubsCompetitionsTabShowsTheRunningCompetitionAndATappedPlayersProfile)
{
    using Scripts::Runtime::Competitions::CompetitionsScreen;
    using Row = CompetitionsScreen::Row;
    // Locals are destroyed in reverse order, so the game declared after this is gone before the
    // outside it talks to.
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedPlayerAtArenaFour();
    InProcessGame game;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* competitions = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                             ->ServiceLocator()
                             .Get<Scripts::Runtime::Competitions::ICompetitionsService>();
    ASSERT_NE(competitions, nullptr);
    // The hub can settle before a running competition is known, hence the polling. The check after
    // it also covers whether this player may take part, which the seeded arena decides.
    ASSERT_TRUE(
        game.runtime.RunUntil([&] { return competitions->IsCompetitionActiveTime(); }, std::chrono::seconds(60)));
    EXPECT_TRUE(competitions->IsCompetitionActiveAndAllowed());

    auto* hub = holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true);
    ASSERT_NE(hub, nullptr);
    Engine::Input::InputInjector input;
    ASSERT_NE(TapHubTab(game.runtime, input, *hub, "Competitions"), nullptr);
    CompetitionsScreen* screen = WaitForTop<CompetitionsScreen>(game.runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(screen, nullptr);
    // Being on top does not mean the screen has its data. The competition is dereferenced below,
    // so the test stops here if the state never becomes Active.
    ASSERT_TRUE(game.runtime.RunUntil([&] { return screen->State() == CompetitionsScreen::CompetitionState::Active; },
                                      std::chrono::seconds(30)));
    game.runtime.RunFrames(30);

    const auto& board = screen->ScreenData()->CurrentCompetition->Leaderboard;
    ASSERT_EQ(board.size(), 5u) << "the player and the four stand-ins";
    EXPECT_TRUE(std::any_of(board.begin(), board.end(), [](const auto& entry) { return entry.Name == "Aldric"; }));
    EXPECT_EQ(screen->m_RuleInfoWidget->m_CompetitionTypeNameText->Owner()->GetComponent<Engine::UI::Text>()->GetText(),
              "Arena wins");
    EXPECT_FALSE(screen->m_EndsInText->GetText().empty());
    EXPECT_TRUE(screen->m_PinnedThirdPlayerRow->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(screen->m_PinnedLocalPlayerRow->Item().has_value());
    Picture(game, "competitions.png");

    // A stand-in on the podium.
    Row* other = nullptr;
    // rfind with position 0 is a prefix test: "bot-1" gives 0, "my-bot-1" gives npos. The local
    // player can hold only one of the three podium places, so another player is found wherever he
    // ranks, and the null check keeps the highest placed.
    for (Row* row : {screen->m_PinnedFirstPlayerRow.Get(), screen->m_PinnedSecondPlayerRow.Get(),
                     screen->m_PinnedThirdPlayerRow.Get()})
        if (other == nullptr && row->GetPlayerID().rfind("bot-", 0) == 0)
            other = row;
    ASSERT_NE(other, nullptr);
    // Copied before the tap, so the comparison does not depend on what the row holds later.
    const std::string name = other->Item()->Username;
    Click(game.runtime, input, other->Owner());
    auto* popup = screen->m_ProfileEditPopup.Get();
    // The popup is a member of the screen, so its own shown state is polled instead of the
    // holder's top screen.
    ASSERT_TRUE(game.runtime.RunUntil([&] { return popup->IsShown(); }, std::chrono::seconds(10)));
    game.runtime.RunFrames(30);
    EXPECT_FALSE(popup->IsLocalPlayer());
    EXPECT_EQ(popup->m_ProfileName->GetText(), name);
    EXPECT_TRUE(popup->m_ReportButton->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(popup->m_ArmyHero->Owner()->ActiveInHierarchy()) << "the stand-in's hero";
    Picture(game, "competition-profile.png");

    Click(game.runtime, input, screen->m_ProfileEditCloseButton->Owner());
    ASSERT_TRUE(game.runtime.RunUntil([&] { return !popup->IsShown(); }, std::chrono::seconds(10)));
    Engine::SceneObject* market = nullptr;
    // The button is found by its object's name; renaming that object leaves market null and stops
    // the test.
    for (auto* button : screen->Owner()->GetComponentsInChildren<Engine::UI::Button>())
        if (button->Owner()->Name() == "UI_Button_Market")
            market = button->Owner();
    ASSERT_NE(market, nullptr);
    Click(game.runtime, input, market);
    using Scripts::Runtime::Competitions::CompetitionsMarketScreen;
    EXPECT_NE(WaitForTop<CompetitionsMarketScreen>(game.runtime, holder, std::chrono::seconds(20)), nullptr)
        << "the market opens over the competitions screen";
}
