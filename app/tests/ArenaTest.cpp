/*
 * Drives one whole arena battle by clicks, from the hub through healing, fight and result back to
 * the hub. All the state the battle depends on (army, gold, trophies, arena progress, free heals)
 * is written to the preferences before the game is built. The battle may be won or lost: the
 * checks compare the popup and the hub with the battle's own statistics and with values noted
 * earlier, not with a fixed outcome. Each wait both finds the next screen and makes sure the
 * holder has finished its transition before anything is clicked.
 */
#include "AppTestSupport.h"

#include "game/BattleHub/FillerChest.h"
#include "game/ChestSlots/ChestFillBar.h"
#include "game/Combat/GameResult.h"

#include <algorithm>

using namespace AppTests;

// A returning player whose peasants are three creatures short presses fight on the hub: the
// pre-fight popup asks to heal (its price and the fight-anyway button showing), the heal-all
// button heals the army for gold, the fight button starts the battle, auto-fight plays it out,
// the result popup shows the outcome and its close returns to the hub with the trophies
// changed. The pictures are prefight.png and result.png.
TEST(Game, AnArenaBattleFromTheHubThroughTheHealingPopupToTheResultAndBackChangesTheTrophies)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::CombatFinishedPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Screens::Popups::PreFightPopup;
    using Scripts::UI::CombatScreen::CombatScreen;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedArmyShortOfCreatures();
    // The heal-all button further down is paid from this gold, so it has to cover the price of the
    // missing creatures.
    Engine::Storage::Prefs::SetString("Currency_Gold", "500");
    SeedReturningPlayer();
    // Trophies above zero, so that a lost battle changes them as a won one does.
    Engine::Storage::Prefs::SetString("Player_Account_Details", R"({"Username":"Wanderer","Score":50})");
    // Past the fourth arena, where auto-fight opens; the session's free heals are used up.
    Engine::Storage::Prefs::SetString(
        "Battle_Progress", R"({"BattlesWon":9,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":4}})");
    // The record stores time in ticks of 100 nanoseconds counted from the year 1. Milliseconds
    // since 1970 times 10,000 give ticks, and the constant adds the years before 1970: one second
    // after the start of 1970 is 1,000 ms, so 10,000,000 ticks on top of the constant.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count() *
            10'000 +
        621'355'968'000'000'000LL;
    // With the last refill dated to the present moment, no time has passed in which new free heals
    // could fall due. The gold button checked below is the one for a player without free heals.
    Engine::Storage::Prefs::SetString("Player_Session_Details",
                                      R"({"SessionNumber":4,"FreeRefils":0,"LastRefill":{"_ticks":)" +
                                          std::to_string(now) + "}}");
    // Saved before the game is built, so that its start finds the complete set of records.
    Engine::Storage::Prefs::Save();
    InProcessGame game;
    auto& runtime = game.runtime;
    auto& pipeline = *game.pipeline;
    // Seeded before the hub is reached and the battle begins, to keep the run as repeatable as
    // possible; the checks below still accept either outcome.
    Engine::Random::InitState(20261228);
    ZelvanScreenHolder* holder = nullptr;
    // Captures the holder by reference, because it is still null here and is set only when the hub
    // is reached.
    const auto settled = [&holder] { return holder != nullptr && !holder->IsProcessing(); };
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* hub = holder->GetOnStack<BattleScreen>(true);
    ASSERT_TRUE(runtime.RunUntil([&] { return hub->DeliveryServiceFound(); }, std::chrono::seconds(10)));
    runtime.RunFrames(10);
    // Kept as a copy of the label's text, to be compared once the battle is over. From 50 trophies
    // both a win and a defeat must change it.
    const std::string trophiesBefore = hub->ArenaRemainingScore->GetText();

    Engine::Input::InputInjector input;
    const auto click = [&](const Engine::SceneObject* object) { Click(runtime, input, object); };
    // Taking a picture runs one frame, so it also moves the game on by that frame.
    const auto picture = [&](const std::string& name)
    {
        pipeline.SetScreenshotPath(Engine::Testing::ScreenshotPath(name));
        runtime.RunFrames(1);
        EXPECT_TRUE(pipeline.WriteScreenshot()) << name;
        pipeline.SetScreenshotPath("");
    };

    click(hub->BattleButton->Owner());
    PreFightPopup* popup = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            // The lookup is repeated on each poll and stored outside the lambda, so the pointer is
            // ready for use when the wait succeeds.
            popup = dynamic_cast<PreFightPopup*>(holder->GetOnStack<PreFightPopup>(true));
            return popup != nullptr && settled();
        },
        std::chrono::seconds(30)))
        << "three creatures short: the popup asks first";
    runtime.RunFrames(30);
    auto* healing = popup->ArmyHealing.Get();
    ASSERT_NE(healing, nullptr);
    // The two fight buttons stand in for each other: a short army shows only the fight-anyway
    // button, a whole one only the plain one. The same pair is checked the other way round after
    // the heal.
    EXPECT_TRUE(popup->FightAnywayButton()->Owner()->ActiveInHierarchy());
    EXPECT_FALSE(popup->FightButton()->Owner()->ActiveInHierarchy());
    ASSERT_TRUE(healing->CurrencyHealButton->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(healing->HealAllButtonCost->Owner()->ActiveInHierarchy());
    EXPECT_FALSE(healing->HealAllButtonCost->GetText().empty()) << "the heal's price";
    EXPECT_TRUE(popup->HiddenArmyOverlay->ActiveInHierarchy()) << "the arena hides the opponent's army";
    picture("prefight.png");

    click(healing->CurrencyHealButton->Owner());
    runtime.RunFrames(10);
    EXPECT_TRUE(popup->FightButton()->Owner()->ActiveInHierarchy()) << "a whole army: the plain fight button";
    EXPECT_FALSE(popup->FightAnywayButton()->Owner()->ActiveInHierarchy());
    // The same popup is still there: healing alone must not start the battle.
    EXPECT_EQ(holder->GetOnStack<PreFightPopup>(true), popup);

    click(popup->FightButton()->Owner());
    CombatScreen* combat = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            combat = dynamic_cast<CombatScreen*>(holder->GetOnStack<CombatScreen>(true));
            // The screen being up is not enough, since the auto-fight toggle is to be pressed in a
            // battle that is already running.
            return combat != nullptr && combat->CombatRunning() && settled();
        },
        std::chrono::seconds(60)));
    EXPECT_EQ(holder->GetOnStack<PreFightPopup>(false), nullptr) << "the popup closes once the battle shows";
    runtime.RunFrames(30);
    ASSERT_TRUE(combat->GameSettings->AutoFightTogle->Owner()->ActiveInHierarchy()) << "auto-fight is open";
    click(combat->GameSettings->AutoFightTogle->Owner());
    // Tells a click that missed the toggle from a battle that does not end, which would otherwise
    // both show up only as the long wait running out.
    EXPECT_TRUE(combat->GameSettings->AutoFightTogle->IsOn());

    CombatFinishedPopup* result = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            result = dynamic_cast<CombatFinishedPopup*>(holder->GetOnStack<CombatFinishedPopup>(true));
            return result != nullptr && settled();
        },
        std::chrono::minutes(5)))
        << "auto-fight plays the battle to its end";
    runtime.RunFrames(60);
    // The expected text is worked out from the statistics, so the label is right for a win as for
    // a defeat.
    const std::string outcome = CombatFinishedPopup::ResultOf(result->Statistics());
    EXPECT_EQ(result->ResultText->GetText(), outcome);
    picture("result.png");
    // The rewards block lists the trophies and the hero's experience.
    std::vector<std::string> rewarded;
    for (const auto* row : result->Rewards->CurrencyRewards->Rows())
        if (row->Owner()->ActiveInHierarchy() && row->Reward().Currency.Get() != nullptr)
            rewarded.push_back(row->Reward().Currency->Name());
    EXPECT_NE(std::find(rewarded.begin(), rewarded.end(), "Score"), rewarded.end())
        << ::testing::PrintToString(rewarded);
    EXPECT_NE(std::find(rewarded.begin(), rewarded.end(), "HeroExperience"), rewarded.end())
        << ::testing::PrintToString(rewarded);
    // Read while the result popup is open, because the popup is closed before the killer chest is
    // checked against this number.
    const int kills = result->Statistics().PlayerTwoResult->GetUnitsKilled();
    std::cerr << "Arena battle: " << outcome << " after " << result->Statistics().Turns << " turns\n";
    // The opponent is named from the league bots' names.
    std::string names = "," + ReadText(std::string(ZELVAN_CONTENT_DIR) + "/assets/leaderboard/Usernames.txt") + ",";
    // With a comma on both sides of every name only a whole name matches: "Ann" and "Bob" on two
    // lines become ",Ann,Bob,", where ",Bob," is found and ",Bo," is not. An empty name would
    // search for ",,", which a closing line break in the list also produces, so emptiness is
    // checked separately.
    std::replace(names.begin(), names.end(), '\n', ',');
    const std::string opponent = result->OpponentName->GetText();
    EXPECT_FALSE(opponent.empty());
    EXPECT_NE(names.find("," + opponent + ","), std::string::npos) << opponent;

    Engine::SceneObject* close = CloseButtonOf(*result);
    ASSERT_NE(close, nullptr);
    click(close);
    ASSERT_TRUE(runtime.RunUntil([&] { return holder->GetOnStack<BattleScreen>(true) != nullptr && settled(); },
                                 std::chrono::seconds(30)));
    runtime.RunFrames(30);
    EXPECT_EQ(holder->StackCount(), 1) << "back on the hub alone";
    EXPECT_NE(hub->ArenaRemainingScore->GetText(), trophiesBefore);
    // Past the first arena the killer chest is on, and it counted the opponent's stacks killed.
    ASSERT_TRUE(hub->KillerChest->Owner()->ActiveInHierarchy());
    EXPECT_EQ(hub->KillerChest->Value(), kills);
    // The chest counts every kill, but its bar stops when full: with 10 to fill, 4 kills show 4
    // and 12 kills show 10.
    EXPECT_EQ(hub->KillerChest->FillBar->Value, std::min(kills, hub->KillerChest->FillBar->ValueToFill))
        << "the kills flew into the bar";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
