/*
 * Tests that play the whole game in-process with taps, pickups and arena battles, then compare
 * what the screens show with what the services hold. The helpers at the top read the wallet, the
 * leading hero and the army, seed a strong profile, and play one arena battle from the hub and
 * back. Each test writes its saved records first and builds the game afterwards, so the game
 * starts on them. Tests that check saving keep the first game in an inner scope, copy its numbers
 * into outer variables, let it be destroyed, call StartAgain and compare a second game with those
 * copies.
 */
#include "AppTestSupport.h"

#include "game/Arena/IBattleProgressService.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/CardWidgets/CurrencyDisplay.h"
#include "game/ChestSlots/ChestSlotPrefab.h"
#include "game/ChestSlots/ChestSlotPrefabPanel.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/Combat/GameResult.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/CompetitionsScreens/CompetitionsScreen.h"
#include "game/CompetitionsScreens/CompetitionsScreenNavigation.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Map/Interactables/IMapInteractables.h"
#include "game/Player/IPlayerDetails.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerArmy/IUnitsHealthManager.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Korvel::Framework::Currencies::GameCurrency;

    // Ids that MapObject looks up on the tutorial map: the army the first test fights and the gold
    // pile it taps. They have to match the ids in that map's content.
    constexpr int32_t ArmyId = 1;
    constexpr int32_t PileId = 100050;

    // The cast gives null when the loaded asset is not a GameCurrency, and callers have to check
    // for that before they dereference it.
    const GameCurrency* Gold()
    {
        return dynamic_cast<const GameCurrency*>(Engine::Catalog::Current().LoadPinned("assets/currencies/Gold").get());
    }

    // Gives -1 when the wallet service or the gold currency is not there, so that case can't be
    // mistaken for an empty wallet, which gives 0.
    int32_t WalletGold()
    {
        auto* wallet = Service<Scripts::Runtime::Currencies::ICurrencyInventory>();
        return wallet != nullptr && Gold() != nullptr ? (*wallet)[*Gold()] : -1;
    }

    // What the map screen's gold counter shows; empty without one.
    std::string ShownGold(Scripts::Runtime::Screens::ZelvanScreenHolder* holder)
    {
        // The empty text returned without a map screen or a gold counter equals no number's text,
        // so a wait that compares it with the wallet keeps waiting and then fails instead of
        // passing by accident.
        auto* screen = holder != nullptr ? holder->GetOnStack<Scripts::Runtime::Screens::MapScreen>(true) : nullptr;
        if (screen == nullptr)
            return "";
        // The counter is found by the name of its currency, and the first display that also has a
        // label wins. Displays without a currency or a label are skipped before anything on them
        // is read.
        for (auto* display : screen->Owner()->GetComponentsInChildren<Scripts::Runtime::Screens::CurrencyDisplay>())
            if (display->_Stat != nullptr && display->_Stat->Name() == "Gold" && display->StatCount &&
                display->StatCount->CountLabel)
                return display->StatCount->CountLabel->GetText();
        return "";
    }

    // A copy of the leading hero's numbers, held by value so it can still be compared after the
    // game that owned the hero is gone.
    struct HeroState
    {
        int32_t Level = 0;
        // Stays at -1 when no hero leads. A real hero has 0 or more, which is how the first test
        // tells the two apart.
        int64_t Experience = -1;
    };

    // A missing heroes service and a missing leading hero both give the default state, level 0 and
    // experience -1.
    HeroState LeadingHero()
    {
        auto* heroes = Service<Scripts::Runtime::Player::IPlayerHeroes>();
        const auto* hero = heroes != nullptr ? heroes->PlayerHero() : nullptr;
        return hero != nullptr ? HeroState{hero->Level(), hero->Experience()} : HeroState{};
    }

    // Creatures per unit card id in the player's army.
    std::map<int32_t, int32_t> ArmyCounts()
    {
        std::map<int32_t, int32_t> counts;
        // Counts are added up per card id, so two stacks of card 101 with 2 and 3 creatures would
        // give one entry of 5. Without the army service the map stays empty, which a caller has to
        // rule out before it compares two maps.
        if (auto* army = Service<Scripts::Runtime::Player::IPlayerArmy>())
            for (const auto& stack : army->Army())
                counts[stack->UnitTemplate()->Id()] += stack->Count();
        return counts;
    }

    // A returning player in the middle of the fourth arena, where competitions count, with an
    // army strong enough to win there.
    void SeedAStrongArmyInTheFourthArena()
    {
        // These records have to be written before the InProcessGame is built. The score of 1000
        // and the arena rank of 4 are the baselines that the competition points test checks
        // against after its win.
        Engine::Storage::Prefs::SetString(
            "Battle_Progress",
            R"({"BattlesWon":12,"ArenaProgres":{"Unlocked":true,"ArenaRank":4,"MaxArenaReached":4}})");
        Engine::Storage::Prefs::SetString("Player_Account_Details", R"({"Username":"Wanderer","Score":1000})");
        Engine::Storage::Prefs::SetString("Player_Unit_Cards",
                                          R"({"CardStats":[{"CardVariant":0,"id":103,"count":40,"level":3},)"
                                          R"({"CardVariant":0,"id":105,"count":40,"level":3},)"
                                          R"({"CardVariant":0,"id":102,"count":40,"level":3}]})");
        Engine::Storage::Prefs::SetString("Player_Army", R"({"PlayerArmy":[{"CardId":103,"Count":60},)"
                                                         R"({"CardId":105,"Count":30},)"
                                                         R"({"CardId":102,"Count":60}]})");
        // SelectedHero names the one hero in the list, and his units name the same three cards as
        // the army record, so he leads the whole army.
        Engine::Storage::Prefs::SetString("Player_Hero_Cards",
                                          R"({"SelectedHero":301,"Heroes":[{"Id":301,"Count":1,"Rank":2,"Level":5,)"
                                          R"("Units":[{"CardId":103,"Index":0},{"CardId":105,"Index":1},)"
                                          R"({"CardId":102,"Index":2}]}]})");
        Engine::Storage::Prefs::Save();
    }

    // From the settled hub, an arena battle by taps: the fight, auto-fight, and the result popup's
    // close back to the hub. Whether the player won; none after a failed expectation. With
    // `backWhen` the return ends the frame it holds, for what shows only while the hub comes back.
    std::optional<bool> ArenaBattleBackToTheHub(InProcessGame& game,
                                                Scripts::Runtime::Screens::ZelvanScreenHolder*& holder,
                                                Engine::Input::InputInjector& input,
                                                const std::function<bool()>& backWhen = {})
    {
        using Scripts::Runtime::Screens::BattleScreen;
        using Scripts::Runtime::Screens::CombatFinishedPopup;
        auto& runtime = game.runtime;
        auto* hub = holder->GetOnStack<BattleScreen>(true);
        // The ASSERT macros of GoogleTest return without a value, which does not compile in a
        // function that returns one. So every check here is an EXPECT followed by its own test and
        // an early return of nullopt.
        EXPECT_NE(hub, nullptr);
        auto* combat = hub != nullptr ? FightFromTheHub(runtime, input, holder, *hub) : nullptr;
        EXPECT_NE(combat, nullptr) << "the battle runs";
        if (combat == nullptr)
            return std::nullopt;
        runtime.RunFrames(30);
        // The toggle is tapped here like a player would, so it has to be on show first. The first
        // two tests of this file switch it with SetIsOn(true) instead and need no such check.
        EXPECT_TRUE(combat->GameSettings->AutoFightTogle->Owner()->ActiveInHierarchy()) << "auto-fight is open";
        Click(runtime, input, combat->GameSettings->AutoFightTogle->Owner());
        CombatFinishedPopup* result = WaitForTop<CombatFinishedPopup>(runtime, holder, std::chrono::minutes(5));
        EXPECT_NE(result, nullptr) << "the battle plays to its end";
        if (result == nullptr)
            return std::nullopt;
        runtime.RunFrames(30);
        // The outcome is copied before the close button is tapped, because the popup that holds
        // the statistics goes away after that.
        const bool won = result->Statistics().PlayerOneResult->Win;
        Engine::SceneObject* close = CloseButtonOf(*result);
        EXPECT_NE(close, nullptr);
        if (close == nullptr)
            return std::nullopt;
        Click(runtime, input, close);
        // A caller's condition replaces the wait for a settled hub altogether, so it may hold
        // while the hub is still coming back. It runs on each poll and should be cheap.
        const auto back = [&] { return backWhen ? backWhen() : SettledTop<BattleScreen>(holder) != nullptr; };
        if (!runtime.RunUntil(back, std::chrono::seconds(30)))
        {
            ADD_FAILURE() << "back on the hub";
            return std::nullopt;
        }
        // The extra 20 frames let the settled hub come to rest. With a caller's condition they are
        // left out, since they would run past the very moment the caller asked to see.
        if (!backWhen)
            runtime.RunFrames(20);
        return won;
    }
} // namespace

// A first run picks up the tutorial map's gold pile and beats its first army: after each the
// map's gold counter settles on what the wallet holds, the hero experience the result popup
// lists reaches the leading hero, the battle counts in the profile, and the army, without an
// arena rank yet, is whole again. After a restart the hero keeps that experience and the army
// stays whole.
TEST(Game, OnAFreshProfileTheMapsGoldAndTheHerosExperienceFromAPickupAndABattleAreShownAndKept)
{
    using Scripts::Runtime::Screens::CombatFinishedPopup;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Screens::Popups::PreFightPopup;
    using Scripts::UI::CombatScreen::CombatScreen;
    // Built before both games and alive through both of them. The first game ends with the inner
    // braces below, and StartAgain is called only after that.
    InProcessOutside outside;
    SeedTutorialsDone();
    // These four are declared outside the inner scope because the second game is compared with
    // them once the first one is destroyed.
    HeroState afterBattle;
    int32_t goldAfterBattle = 0;
    std::map<int32_t, int32_t> armyKept;
    int32_t foughtAfterBattle = 0;
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        // A fixed seed for Engine::Random, so that draws from it don't start from a different
        // point on each test run.
        Engine::Random::InitState(20261229);
        Map::IMapService* maps = nullptr;
        Map::CameraControl* rig = nullptr;
        ASSERT_TRUE(game.ReachTheShownMap(maps, rig));
        runtime.RunFrames(10);
        Map::IWorldMap& map = *maps->LoadedMap();
        ZelvanScreenHolder* holder = nullptr;
        // The holder goes in as null and is filled by this call. ShownGold and the later waits for
        // popups depend on it, so this has to come first.
        ASSERT_NE(SettledTop<MapScreen>(holder), nullptr);
        EXPECT_EQ(ShownGold(holder), std::to_string(WalletGold())) << "the counter starts at the wallet";

        Engine::SceneObject* pile = MapObject(map, PileId);
        ASSERT_NE(pile, nullptr);
        const int32_t goldBefore = WalletGold();
        // Picking up the pile destroys its object, so the plain pointer must not be used after the
        // tap. The reference turns null at that point, and that is what the wait below looks for.
        const Engine::ObjectRef<Engine::SceneObject> pileRef(pile);
        // The tap needs screen coordinates, so the pile's place in the world is projected through
        // the map's camera. The result holds only for the camera's present position, which is why
        // the army's point is worked out anew before its own tap.
        Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(pile->GetTransform()->Position());
        InjectedPointer{runtime, {}}.Click({at.x, at.y});
        ASSERT_TRUE(runtime.RunUntil([&] { return pileRef.Get() == nullptr; }, std::chrono::seconds(20)));
        ASSERT_GT(WalletGold(), goldBefore);
        // The counter may reach the new amount later than the wallet does, so it gets up to five
        // seconds. Both sides are read again on each poll, so a wallet that still changes in that
        // time does no harm.
        EXPECT_TRUE(runtime.RunUntil([&] { return ShownGold(holder) == std::to_string(WalletGold()); },
                                     std::chrono::seconds(5)))
            << "after the pile the counter shows " << ShownGold(holder) << ", the wallet holds " << WalletGold();

        auto* progress = Service<Scripts::Runtime::Arena::IBattleProgressService>();
        ASSERT_NE(progress, nullptr);
        // A copy of the number, not of the progress, so that after the battle it still holds the
        // old count.
        const int32_t fought = progress->Progress().BattlesFought;
        // Taken after the pile is picked up and before the fight, so only what the battle gives
        // shows up in the difference.
        const HeroState before = LeadingHero();
        ASSERT_GE(before.Experience, 0) << "a fresh profile leads with its first hero";
        const std::map<int32_t, int32_t> armyBefore = ArmyCounts();
        ASSERT_FALSE(armyBefore.empty());
        // The full healing checked further down depends on this rank of 0. With a rank, as in the
        // next test, losses stay and heal on timers.
        ASSERT_EQ(progress->Progress().ArenaProgres.ArenaRank, 0) << "a fresh profile has no arena rank yet";
        Engine::SceneObject* army = MapObject(map, ArmyId);
        ASSERT_NE(army, nullptr);
        at = map.MapCamera()->WorldToScreenPoint(army->GetTransform()->Position());
        InjectedPointer{runtime, {}}.Click({at.x, at.y});
        PreFightPopup* popup = WaitForTop<PreFightPopup>(runtime, holder, std::chrono::seconds(30));
        ASSERT_NE(popup, nullptr);
        runtime.RunFrames(30);
        Engine::Input::InputInjector input;
        // The popup can offer either of two buttons. The plain one is taken if it is on show,
        // otherwise the other one. Should the tap start nothing, the wait for the combat below
        // fails the test.
        auto* fight =
            popup->FightButton()->Owner()->ActiveInHierarchy() ? popup->FightButton() : popup->FightAnywayButton();
        Click(runtime, input, fight->Owner());
        CombatScreen* combat = nullptr;
        // The screen can be settled before its battle runs, so both are awaited. The pointer is
        // set anew on each poll and is null whenever another screen is on top, so after success it
        // points to the running combat.
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                combat = SettledTop<CombatScreen>(holder);
                return combat != nullptr && combat->CombatRunning();
            },
            std::chrono::seconds(60)));
        runtime.RunFrames(30);
        combat->GameSettings->AutoFightTogle->SetIsOn(true);
        CombatFinishedPopup* result = WaitForTop<CombatFinishedPopup>(runtime, holder, std::chrono::seconds(300));
        ASSERT_NE(result, nullptr);
        runtime.RunFrames(30);
        // Adds up the hero experience over the rows that are on show. Two such rows of 20 and 15
        // would give 35, while hidden rows and rows without a currency add nothing.
        int32_t experience = 0;
        for (const auto* row : result->Rewards->CurrencyRewards->Rows())
            if (row->Owner()->ActiveInHierarchy() && row->Reward().Currency.Get() != nullptr &&
                row->Reward().Currency->Name() == "HeroExperience")
                experience += row->Reward().Value;
        ASSERT_GT(experience, 0) << "the result popup lists the hero's experience";
        // Counts stacks, not creatures: a stack that lost five creatures adds 1, just as the popup
        // gives it one entry.
        size_t stacksLost = 0;
        for (const auto& record : result->Statistics().PlayerOneResult->UnitState)
            if (record->HasLoos())
                ++stacksLost;
        ASSERT_NE(result->Loses.Get(), nullptr);
        EXPECT_EQ(result->Loses->Stacks().size(), stacksLost) << "the popup lists the stacks that lost creatures";
        ASSERT_NE(result->HealedText.Get(), nullptr);
        EXPECT_TRUE(result->HealedText->Owner()->ActiveSelf()) << "without an arena rank the popup says so";
        EXPECT_EQ(result->HealedText->GetText(), "Your army was healed in full.");
        Engine::SceneObject* close = CloseButtonOf(*result);
        ASSERT_NE(close, nullptr);
        Click(runtime, input, close);
        ASSERT_TRUE(
            runtime.RunUntil([&] { return SettledTop<MapScreen>(holder) != nullptr; }, std::chrono::seconds(30)));
        EXPECT_TRUE(runtime.RunUntil([&] { return ShownGold(holder) == std::to_string(WalletGold()); },
                                     std::chrono::seconds(5)))
            << "after the battle the counter shows " << ShownGold(holder) << ", the wallet holds " << WalletGold();
        afterBattle = LeadingHero();
        // Without a new level the gain has to be exact: from 10 with 50 won it must be 60. A new
        // level satisfies this check by itself, so the check after it still asks for at least 60
        // in that case. Experience is therefore expected to go on adding up across levels, not to
        // start over.
        EXPECT_TRUE(afterBattle.Level > before.Level || afterBattle.Experience == before.Experience + experience)
            << "level " << before.Level << " -> " << afterBattle.Level << ", experience " << before.Experience << " -> "
            << afterBattle.Experience << " with " << experience << " won";
        EXPECT_GE(afterBattle.Experience, before.Experience + experience);
        EXPECT_EQ(progress->Progress().BattlesFought, fought + 1);
        // Without an arena rank a battle's losses heal at once.
        EXPECT_EQ(ArmyCounts(), armyBefore);
        // Read while the first game still runs, since its services can't be asked once the scope
        // closes.
        goldAfterBattle = WalletGold();
        armyKept = ArmyCounts();
        foughtAfterBattle = progress->Progress().BattlesFought;
        // Checked inside the scope for the first game and once more at the end of the test for the
        // second.
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }

    outside.StartAgain();
    InProcessGame game;
    Map::IMapService* maps = nullptr;
    Map::CameraControl* rig = nullptr;
    ASSERT_TRUE(game.ReachTheShownMap(maps, rig));
    game.runtime.RunFrames(10);
    // Asked for again, because the pointer used above belonged to the game that has ended.
    auto* progress = Service<Scripts::Runtime::Arena::IBattleProgressService>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->Progress().BattlesFought, foughtAfterBattle) << "the battle stays counted";
    const HeroState kept = LeadingHero();
    EXPECT_EQ(kept.Level, afterBattle.Level) << "the hero's level is kept";
    EXPECT_EQ(kept.Experience, afterBattle.Experience) << "the hero's experience is kept";
    EXPECT_EQ(WalletGold(), goldAfterBattle);
    EXPECT_EQ(ArmyCounts(), armyKept);
    // Starts as null again: a screen holder belongs to one game, and this one has its own.
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_NE(SettledTop<MapScreen>(holder), nullptr);
    // Compared at once and without a wait, since nothing has changed the wallet in this game and
    // the counter should start on the saved amount.
    EXPECT_EQ(ShownGold(holder), std::to_string(goldAfterBattle));
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// A returning player past the first arena fights from the hub with a small army: the creatures
// the result popup lists as lost are gone from the army, their stacks heal on timers, and after
// a restart the army is still short, so the next fight asks first on the pre-fight popup.
TEST(Game, AnArenaBattlesLossesStayInTheArmyHealOnTimersAndAreKeptAfterARestart)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::CombatFinishedPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Screens::Popups::PreFightPopup;
    InProcessOutside outside;
    SeedTutorialsDone();
    // Two peasants and an archer, whole, led by the first hero.
    Engine::Storage::Prefs::SetString("Player_Unit_Cards",
                                      R"({"CardStats":[{"CardVariant":0,"id":101,"count":2,"level":1},)"
                                      R"({"CardVariant":0,"id":102,"count":1,"level":1}]})");
    // The counts equal those of the cards, 2 and 1, so neither stack starts out damaged.
    Engine::Storage::Prefs::SetString("Player_Army",
                                      R"({"PlayerArmy":[{"CardId":101,"Count":2},{"CardId":102,"Count":1}]})");
    Engine::Storage::Prefs::SetString("Player_Hero_Cards",
                                      R"({"SelectedHero":301,"Heroes":[{"Id":301,"Count":1,"Rank":1,"Level":1,)"
                                      R"("Units":[{"CardId":101,"Index":0},{"CardId":102,"Index":1}]}]})");
    // The arena rank of 1 is what sets this test apart from the one before: losses are no longer
    // healed in full when the battle ends.
    Engine::Storage::Prefs::SetString(
        "Battle_Progress", R"({"BattlesWon":9,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":4}})");
    Engine::Storage::Prefs::Save();
    std::map<int32_t, int32_t> afterBattle;
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        Engine::Random::InitState(20261230);
        ZelvanScreenHolder* holder = nullptr;
        auto* hub = SettledHubScreen(game, holder, 0);
        ASSERT_NE(hub, nullptr);
        runtime.RunFrames(10);
        const std::map<int32_t, int32_t> before = ArmyCounts();
        // Makes sure the seeded army was taken over unchanged. The sums after the battle start
        // from these counts.
        ASSERT_EQ(before, (std::map<int32_t, int32_t>{{101, 2}, {102, 1}}));
        Engine::Input::InputInjector input;
        auto* combat = FightFromTheHub(runtime, input, holder, *hub);
        ASSERT_NE(combat, nullptr);
        runtime.RunFrames(30);
        combat->GameSettings->AutoFightTogle->SetIsOn(true);
        CombatFinishedPopup* result = WaitForTop<CombatFinishedPopup>(runtime, holder, std::chrono::minutes(5));
        ASSERT_NE(result, nullptr);
        runtime.RunFrames(30);
        // Creatures lost per unit id. For a record that has losses, Count() is the number lost,
        // and it is subtracted from the army further down.
        std::map<int32_t, int32_t> lost;
        for (const auto& record : result->Statistics().PlayerOneResult->UnitState)
            if (record->HasLoos())
                lost[record->UnitTemplate()->Id()] += record->Count();
        // Without a loss the checks on the popup, the timers and the restart would have nothing to
        // look at, so the test stops here.
        ASSERT_FALSE(lost.empty()) << "the small army loses creatures";
        ASSERT_NE(result->Loses.Get(), nullptr);
        EXPECT_TRUE(result->Loses->Owner()->ActiveSelf()) << "the popup lists the losses";
        // The popup lists stacks while the map counts unit ids. The two agree because this army
        // has one stack for each unit.
        EXPECT_EQ(result->Loses->Stacks().size(), lost.size());
        ASSERT_NE(result->HealedText.Get(), nullptr);
        EXPECT_FALSE(result->HealedText->Owner()->ActiveSelf()) << "losses that heal on timers are not healed";
        Engine::SceneObject* close = CloseButtonOf(*result);
        ASSERT_NE(close, nullptr);
        Click(runtime, input, close);
        ASSERT_TRUE(
            runtime.RunUntil([&] { return SettledTop<BattleScreen>(holder) != nullptr; }, std::chrono::seconds(30)));
        afterBattle = ArmyCounts();
        // The loss is capped at what the stack had, so a loss of 3 from a stack of 2 leaves 0, not
        // -1, and a unit without losses counts as 0 lost. Reading afterBattle by id also adds a 0
        // for a unit that is not in it. The comparison after the restart sees that entry, so a
        // stack that was wiped out has to stay in the army with a count of 0.
        for (const auto& [id, count] : before)
            EXPECT_EQ(afterBattle[id], count - std::min(count, lost[id])) << "unit " << id;
        auto* health = Service<Scripts::Runtime::Player::IUnitsHealthManager>();
        ASSERT_NE(health, nullptr);
        // Checked in both directions: a damaged stack must have a running timer, and a whole stack
        // must have none.
        for (const auto& stack : Service<Scripts::Runtime::Player::IPlayerArmy>()->Army())
            EXPECT_EQ(health->IsHealing(stack), stack->Damaged()) << "a damaged stack heals on its timer";
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }

    outside.StartAgain();
    InProcessGame game;
    ZelvanScreenHolder* holder = nullptr;
    auto* hub = SettledHubScreen(game, holder, 0);
    ASSERT_NE(hub, nullptr);
    game.runtime.RunFrames(10);
    // An exact comparison, so it also depends on no timer bringing back a creature between the end
    // of the battle and this point.
    EXPECT_EQ(ArmyCounts(), afterBattle) << "the losses are kept";
    Engine::Input::InputInjector input;
    // The button is tapped directly instead of through FightFromTheHub, because here a popup is
    // expected and not a running battle.
    Click(game.runtime, input, hub->BattleButton->Owner());
    EXPECT_NE(WaitForTop<PreFightPopup>(game.runtime, holder, std::chrono::seconds(30)), nullptr)
        << "the short army asks first";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// A returning player's own profile on the competitions screen shows the battles and wins his
// saved battle progress counts and the trophies he holds.
TEST(Game, TheLocalPlayersCompetitionProfileShowsTheBattlesAndWinsOfHisSavedProgressAndHisTrophies)
{
    using Scripts::Runtime::Competitions::CompetitionsScreen;
    InProcessOutside outside;
    SeedTutorialsDone();
    // The three numbers differ and add up, 2 won and 1 lost out of 3 fought, so a label that
    // showed the wrong one of them would be noticed.
    Engine::Storage::Prefs::SetString("Battle_Progress",
                                      R"({"BattlesFought":3,"BattlesWon":2,"BattlesLose":1,)"
                                      R"("ArenaProgres":{"Unlocked":true,"ArenaRank":4,"MaxArenaReached":4}})");
    Engine::Storage::Prefs::SetString("Player_Account_Details", R"({"Username":"Wanderer","Score":250})");
    Engine::Storage::Prefs::Save();
    InProcessGame game;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* competitions = Service<Scripts::Runtime::Competitions::ICompetitionsService>();
    ASSERT_NE(competitions, nullptr);
    // A settled hub does not mean that the competitions are ready, so their active time is awaited
    // before the tab is tapped.
    ASSERT_TRUE(
        game.runtime.RunUntil([&] { return competitions->IsCompetitionActiveTime(); }, std::chrono::seconds(60)));
    auto* hub = holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true);
    ASSERT_NE(hub, nullptr);
    Engine::Input::InputInjector input;
    ASSERT_NE(TapHubTab(game.runtime, input, *hub, "Competitions"), nullptr);
    CompetitionsScreen* screen = WaitForTop<CompetitionsScreen>(game.runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(screen, nullptr);
    // The screen can be on top before its state is Active, so the state has a wait of its own
    // ahead of the check for the profile button.
    ASSERT_TRUE(game.runtime.RunUntil([&] { return screen->State() == CompetitionsScreen::CompetitionState::Active; },
                                      std::chrono::seconds(30)));
    game.runtime.RunFrames(30);
    ASSERT_TRUE(screen->m_ProfileEditButton && screen->m_ProfileEditButton->Owner()->ActiveInHierarchy());
    Click(game.runtime, input, screen->m_ProfileEditButton->Owner());
    auto* popup = screen->m_ProfileEditPopup.Get();
    // The popup is part of the competitions screen and not a screen of its own on the holder's
    // stack, so its IsShown is polled where other popups use WaitForTop.
    ASSERT_TRUE(game.runtime.RunUntil([&] { return popup->IsShown(); }, std::chrono::seconds(10)));
    game.runtime.RunFrames(30);
    EXPECT_TRUE(popup->IsLocalPlayer());
    EXPECT_EQ(popup->m_StatisticsArenaBattles->GetText(), "3");
    EXPECT_EQ(popup->m_StatisticsArenaWins->GetText(), "2");
    auto* details = Service<Scripts::Runtime::Player::IPlayerDetails>();
    ASSERT_NE(details, nullptr);
    // The label is compared with the service and the service with the saved score, so together the
    // two checks prove that the popup shows 250.
    EXPECT_EQ(popup->m_ArenaTrophies->GetText(), std::to_string(details->Score()));
    EXPECT_EQ(details->Score(), 250);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// A returning player in the fourth arena who has fought no battle yet loses an arena battle from
// the hub with a lone peasant, then taps his own profile on the competitions tab: one battle and
// no win (profile-statistics.png). After a restart his profile shows the same.
TEST(Game, AnArenaLossIsCountedOnTheLocalPlayersCompetitionProfileAndKeptAfterARestart)
{
    using Scripts::Runtime::Competitions::CompetitionsScreen;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    // The record has no battle counts at all. They have to be read as 0, or the profile would not
    // show exactly one battle after the fight.
    Engine::Storage::Prefs::SetString("Battle_Progress",
                                      R"({"ArenaProgres":{"Unlocked":true,"ArenaRank":4,"MaxArenaReached":4}})");
    Engine::Storage::Prefs::SetString("Player_Account_Details", R"({"Username":"Wanderer","Score":1000})");
    Engine::Storage::Prefs::SetString("Player_Unit_Cards",
                                      R"({"CardStats":[{"CardVariant":0,"id":101,"count":1,"level":1}]})");
    Engine::Storage::Prefs::SetString("Player_Army", R"({"PlayerArmy":[{"CardId":101,"Count":1}]})");
    Engine::Storage::Prefs::SetString("Player_Hero_Cards",
                                      R"({"SelectedHero":301,"Heroes":[{"Id":301,"Count":1,"Rank":1,"Level":1,)"
                                      R"("Units":[{"CardId":101,"Index":0}]}]})");
    Engine::Storage::Prefs::Save();
    // The hub's competitions tab, then the player's own profile on it, by taps; the shown popup.
    const auto openOwnProfile =
        [](InProcessGame& game, ZelvanScreenHolder*& holder,
           Engine::Input::InputInjector& input) -> Scripts::Runtime::Competitions::CompetitionsProfilePopup*
    {
        // Returns null as soon as a step fails, and the caller asserts on that. The popup belongs
        // to the game that was passed in, so the pointer must not be kept across the restart.
        auto* competitions = Service<Scripts::Runtime::Competitions::ICompetitionsService>();
        EXPECT_NE(competitions, nullptr);
        // The null test comes first, so the wait, which calls into the service, is not reached
        // without one.
        if (competitions == nullptr ||
            !game.runtime.RunUntil([&] { return competitions->IsCompetitionActiveTime(); }, std::chrono::seconds(60)))
            return nullptr;
        auto* hub = holder->GetOnStack<BattleScreen>(true);
        EXPECT_NE(hub, nullptr);
        // The tab is tapped inside the condition: with a hub on the stack, the right side runs and
        // moves on to the competitions.
        if (hub == nullptr || TapHubTab(game.runtime, input, *hub, "Competitions") == nullptr)
            return nullptr;
        CompetitionsScreen* screen = WaitForTop<CompetitionsScreen>(game.runtime, holder, std::chrono::seconds(10));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr ||
            !game.runtime.RunUntil([&] { return screen->State() == CompetitionsScreen::CompetitionState::Active; },
                                   std::chrono::seconds(30)))
            return nullptr;
        game.runtime.RunFrames(30);
        Click(game.runtime, input, screen->m_ProfileEditButton->Owner());
        auto* popup = screen->m_ProfileEditPopup.Get();
        if (!game.runtime.RunUntil([&] { return popup->IsShown(); }, std::chrono::seconds(10)))
            return nullptr;
        game.runtime.RunFrames(30);
        return popup;
    };
    {
        InProcessGame game;
        Engine::Random::InitState(20270102);
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        game.runtime.RunFrames(10);
        Engine::Input::InputInjector input;
        const std::optional<bool> won = ArenaBattleBackToTheHub(game, holder, input);
        // An empty result means that the way through the battle failed, which is not the same as a
        // lost battle. It has to be ruled out before the value is read.
        ASSERT_TRUE(won.has_value());
        // The test needs a defeat. After a win the expected numbers of one battle and no win would
        // be wrong for another reason.
        ASSERT_FALSE(*won) << "a lone peasant loses";
        auto* popup = openOwnProfile(game, holder, input);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsLocalPlayer());
        EXPECT_EQ(popup->m_StatisticsArenaBattles->GetText(), "1");
        EXPECT_EQ(popup->m_StatisticsArenaWins->GetText(), "0");
        Picture(game, "profile-statistics.png");
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }

    outside.StartAgain();
    InProcessGame game;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    game.runtime.RunFrames(10);
    Engine::Input::InputInjector input;
    // The same path through the second game, which has fought nothing itself, so the one battle
    // shown can only come from the saved progress.
    auto* popup = openOwnProfile(game, holder, input);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_StatisticsArenaBattles->GetText(), "1") << "the battle is kept";
    EXPECT_EQ(popup->m_StatisticsArenaWins->GetText(), "0");
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// A returning player in the middle of the fourth arena, where competitions count, with a strong
// army: the development server's weekly competition scores arena wins. He wins an arena battle
// from the hub on auto-fight, closes the result and, back on the hub, its competitions tab shows
// the points the win earned (competition-points.png). He is still in the fourth arena, so the tab
// stays.
TEST(Game, AnArenaWinShowsItsCompetitionPointsOnTheHubsCompetitionsTab)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::UI::Navigation::CompetitionsScreenNavigation;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedAStrongArmyInTheFourthArena();
    InProcessGame game;
    auto& runtime = game.runtime;
    Engine::Random::InitState(20270101);
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* competitions = Service<Scripts::Runtime::Competitions::ICompetitionsService>();
    ASSERT_NE(competitions, nullptr);
    ASSERT_TRUE(
        runtime.RunUntil([&] { return competitions->IsCompetitionActiveAndAllowed(); }, std::chrono::seconds(60)));
    auto* hub = holder->GetOnStack<BattleScreen>(true);
    ASSERT_NE(hub, nullptr);
    runtime.RunFrames(10);
    Engine::SceneObject* tabObject = ChildNamed(hub->NavigationPanel->Owner(), "Competitions");
    ASSERT_NE(tabObject, nullptr);
    // The tab and its object are looked up once, before the battle, and read again after it. That
    // relies on the hub staying alive underneath the combat.
    auto* tab = tabObject->GetComponent<CompetitionsScreenNavigation>();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tabObject->ActiveInHierarchy());
    // Without points the label is empty, not "0", so the text that appears after the win is easy
    // to tell from the state before it.
    EXPECT_TRUE(tab->m_ScoreText->GetText().empty()) << "no points yet";

    Engine::Input::InputInjector input;
    const std::optional<bool> won = ArenaBattleBackToTheHub(game, holder, input);
    ASSERT_TRUE(won.has_value());
    // Points are expected for a win only, so a defeat ends the test here instead of showing up as
    // a wrong label.
    ASSERT_TRUE(*won) << "the strong army wins";

    auto* progress = Service<Scripts::Runtime::Arena::IBattleProgressService>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->ArenaRank(), 4) << "the win keeps him in the fourth arena";
    // The win has to add trophies to the seeded 1000, while the check above makes sure the rise
    // does not lift him out of his arena.
    EXPECT_GT(Service<Scripts::Runtime::Player::IPlayerDetails>()->Score(), 1000);
    EXPECT_TRUE(competitions->AreCompetitionsEnabled());
    EXPECT_TRUE(tabObject->ActiveInHierarchy()) << "the tab stays";
    // The whole text is compared, plus sign included. The 25 comes from the development server's
    // competition, so a change of its points for a win has to be followed here.
    EXPECT_EQ(tab->m_ScoreText->GetText(), "+25") << "an arena win's points";
    EXPECT_TRUE(tab->m_ScoreText->Owner()->ActiveInHierarchy());
    // The helper lets the hub settle and then runs 20 more frames, so the animation has had its
    // chance to start by now.
    EXPECT_FALSE(tab->IsWaitingForScoreAnimation()) << "played once the hub is on top";
    Picture(game, "competition-points.png");
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// The same strong army wins an arena battle from the hub with every chest slot empty: the won
// chest lands in the first slot and, back on the hub, drops into it (chest-drop.png) before it
// waits there to be unlocked. After a restart the chest is still in its slot.
TEST(Game, AnArenaWinsChestDropsIntoTheFirstSlotOnTheHubAndIsKeptThereAfterARestart)
{
    using Scripts::Runtime::ChestSlots::ChestSlotPrefab;
    using Scripts::Runtime::ChestSlots::IZelvanChestSlotsService;
    using Scripts::Runtime::ChestSlots::SlotState;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedAStrongArmyInTheFourthArena();
    // Starts at a value that is no valid chest id. The first game has to replace it with one of 0
    // or more before the restart check can mean anything.
    int32_t won = -1;
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        Engine::Random::InitState(20270103);
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        runtime.RunFrames(10);
        auto* slots = Service<IZelvanChestSlotsService>();
        ASSERT_NE(slots, nullptr);
        // With every slot empty the won chest can only go to the first one. A chest left anywhere
        // would make the later checks on slot 0 meaningless.
        for (int32_t slot = 0; slot < slots->SlotsCount(); ++slot)
            ASSERT_EQ(slots->GetSlotState(slot), SlotState::Empty) << "slot " << slot;
        auto* hub = holder->GetOnStack<BattleScreen>(true);
        ASSERT_NE(hub, nullptr);
        ChestSlotPrefab* first = hub->ChestSlots->GetSlot(0);
        ASSERT_NE(first, nullptr);
        // The slot and its animator are taken from the hub before the battle and used after it, so
        // they have to outlive the combat screen.
        Engine::Animator* animator = first->SlotAnimator.Get();
        ASSERT_NE(animator, nullptr);

        Engine::Input::InputInjector input;
        bool hubOnTopAtTheDrop = false;
        // Polled while the hub comes back. The first time the animator is in "Drop" it notes, in
        // that same frame, whether the hub is on the stack, and ends the wait.
        const auto dropping = [&]
        {
            if (animator->CurrentStateName() != "Drop")
                return false;
            hubOnTopAtTheDrop = holder->GetOnStack<BattleScreen>(true) != nullptr;
            return true;
        };
        // With this condition the helper returns in the frame the drop begins. A wait for the
        // settled hub plus 20 frames could come too late to see it.
        const std::optional<bool> result = ArenaBattleBackToTheHub(game, holder, input, dropping);
        ASSERT_TRUE(result.has_value());
        ASSERT_TRUE(*result) << "the strong army wins";
        EXPECT_TRUE(hubOnTopAtTheDrop) << "the chest drops in with the hub on top";
        // Kept outside the scope as well, so that after the restart the test can ask for this very
        // chest and not just for any filled slot.
        won = slots->GetFilledObjectId(0);
        EXPECT_GE(won, 0) << "the won chest is in the first slot";
        EXPECT_EQ(slots->GetSlotState(0), SlotState::Filled);
        for (int32_t slot = 1; slot < slots->SlotsCount(); ++slot)
            EXPECT_EQ(slots->GetSlotState(slot), SlotState::Empty) << "slot " << slot;
        // A tenth of a second in, the chest is still growing into its place.
        runtime.RunFrames(6);
        EXPECT_EQ(animator->CurrentStateName(), "Drop");
        // The difference is taken without its sign, so the chest may be smaller or larger than its
        // final size. A scale of 0.6 is 0.4 away and passes, while 0.97 is only 0.03 away and
        // would count as already at rest.
        EXPECT_GT(std::abs(animator->Owner()->GetTransform()->LocalScale().x - 1.0f), 0.05f);
        Picture(game, "chest-drop.png");

        // This only shows that the drop has ended, not which state follows. The 90 frames after
        // it, one and a half seconds at 60 a second, leave time to reach "Wait".
        ASSERT_TRUE(runtime.RunUntil([&] { return animator->CurrentStateName() != "Drop"; }, std::chrono::seconds(5)));
        runtime.RunFrames(90);
        EXPECT_EQ(animator->CurrentStateName(), "Wait") << "the chest waits to be unlocked";
        // EXPECT_FLOAT_EQ allows only a rounding difference, so the chest must have come to rest
        // at full size and not merely near it.
        EXPECT_FLOAT_EQ(animator->Owner()->GetTransform()->LocalScale().x, 1.0f);
        EXPECT_TRUE(first->UnlockButton->ActiveInHierarchy()) << "nothing else unlocks, so it can start";
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }

    outside.StartAgain();
    InProcessGame game;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    game.runtime.RunFrames(10);
    auto* slots = Service<IZelvanChestSlotsService>();
    ASSERT_NE(slots, nullptr);
    // The same id as before the restart, so a different chest in the slot would fail even though
    // the slot counts as filled.
    EXPECT_EQ(slots->GetFilledObjectId(0), won) << "the chest is kept in its slot";
    EXPECT_EQ(slots->GetSlotState(0), SlotState::Filled);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
