/*
 * Checks conditions that read the player's progress, from tutorials, maps and campaigns to
 * battles, wallet, army, heroes and spells. The fixture registers one fake per service in a single
 * locator; a test fills the fakes, builds a condition and runs it through Holds, which binds the
 * contexts before asking for the result. Tests on map ranks and campaigns also load a small
 * settings tree that MapOf, CollectionOf and MapsFolder build as JSON. Where a condition takes a
 * predicate over stacks or heroes, the test tells the objects apart by address, so it must keep
 * them alive and hand out the same pointers everywhere.
 */
#include "game/GameConditions/ArmyConditions.h"
#include "game/GameConditions/BattleProgressConditions.h"
#include "game/GameConditions/HaveUnitToUpgrade.h"
#include "game/GameConditions/MapConditions.h"
#include "game/GameConditions/TutorialConditions.h"
#include "game/GameConditions/WalletConditions.h"

#include "framework/Core/DependencyLocator.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/ProfileTesting/FakeSpellBook.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/PlayerArmyHealingStub.h"
#include "game/ProfileTesting/PlayerArmyStub.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/WorldmapTesting/FakeMapDataManager.h"
#include "game/WorldmapTesting/MapServiceStub.h"
#include "game/WorldmapTesting/ProgressFakes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
    using namespace CommandsTesting;
    using namespace Scripts::Runtime::Commands::Conditions;
    using Korvel::Framework::Conditions::ConditionCompare;
    using Korvel::Framework::Conditions::ConditionInfo;
    using Scripts::Cards::CardsPlayerHero;
    using Scripts::Runtime::Campaing::CampaingState;
    using Scripts::Runtime::Map::DungeonState;
    using Scripts::Runtime::Units::CardUnitStack;

    // A card upgrade that is not the game's own kind.
    class OtherUpgrade final : public Korvel::Framework::MetaCards::IGameCardUpgrade
    {
    public:
        int32_t CardsNeededForNextLevel() const override { return 0; }
        // The setters ignore their argument, so the three values of this upgrade stay fixed
        // whatever is called on it.
        void SetCardsNeededForNextLevel(int32_t) override {}
        // Far above the 50 gems held in the upgrade test. The condition is still expected to hold
        // there, which shows that this cost is not consulted for a foreign kind of upgrade.
        int64_t UpgradeCost() const override { return 1000; }
        void SetUpgradeCost(int64_t) override {}
        int32_t MaxLevel() const override { return 5; }
        void SetMaxLevel(int32_t) override {}
    };

    class ProgressConditionsTest : public ::testing::Test
    {
    protected:
        ProgressConditionsTest()
        {
            Register(tutorials);
            Register(mapData);
            Register(mapService);
            Register(campaigns);
            Register(dungeons);
            Register(progress);
            Register(wallet);
            Register(slots);
            Register(heroes);
            Register(army);
            Register(spells);
            // The wallet fake keys its balances by currency id, so the tests that write
            // wallet.Balances[2] rely on this number.
            gems->SetId(2);
        }

        // Takes the service by reference and registers its address, with T deduced as the fake's
        // own type. The argument must outlive its use through the locator, which the fixture's
        // members do.
        template <typename T> void Register(T& service)
        {
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&service));
        }

        bool Holds(Korvel::Framework::Conditions::Condition& condition)
        {
            condition.SetContexts(locator);
            return condition.IsTrue();
        }

        // Expects exactly one status node. For any other count it returns a text such as "<0
        // nodes>", so a failing comparison shows the count and nothing is read out of bounds. The
        // caller has to set the contexts first.
        static std::string StatusOf(Korvel::Framework::Conditions::Condition& condition)
        {
            std::vector<ConditionInfo> status;
            condition.GetStatus(status);
            return status.size() == 1 ? status[0].Name : "<" + std::to_string(status.size()) + " nodes>";
        }

        // Adds a saved record for a map, where active lists the ids of the objects still alive on
        // it. The returned reference is valid as long as mapData.Records keeps the record, so
        // clearing the records ends it.
        Scripts::Runtime::Map::Data::MapData& Record(int32_t mapId, std::vector<int32_t> active, bool isNew = false)
        {
            auto record = std::make_shared<Scripts::Runtime::Map::Data::MapData>();
            record->MapId = mapId;
            record->ActiveInteractables = std::move(active);
            record->IsNew = isNew;
            mapData.Records.push_back(record);
            return *record;
        }

        // The stacks are all built alike and carry no distinguishing data; tests recognise them by
        // pointer.
        static std::shared_ptr<CardUnitStack> Stack() { return std::make_shared<CardUnitStack>(); }

        FakeTutorials tutorials;
        Scripts::Testing::FakeMapDataManager mapData;
        MapServiceWithCurrent mapService;
        FakeCampaigns campaigns;
        FakeDungeons dungeons;
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Testing::FakeWallet wallet;
        FakeSlots slots;
        FakeHeroes heroes;
        FakeArmy army;
        Scripts::Testing::FakeSpellBook spells;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gems =
            std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        // Last member on purpose of lifetime: it goes away before the services whose addresses it
        // holds.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
    };
} // namespace

TEST_F(ProgressConditionsTest, TutorialConditionsCompareTheStateWithTheExpectedOne)
{
    struct Case
    {
        const char* Name;
        std::optional<bool> Completed;
        bool Running;
    };
    const Case cases[] = {{"no record", std::nullopt, false}, {"started", false, true}, {"completed", true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The fake keeps its records between rows, so without this the "no record" case would
        // depend on the order of the table.
        tutorials.Records.clear();
        if (c.Completed.has_value())
            tutorials.SetCompleted("RepairCastle", *c.Completed);
        tutorials.Running = c.Running;
        // No record counts as not completed, so the condition expecting false holds both for a
        // tutorial that was started and for one without any record.
        const bool completed = c.Completed.value_or(false);

        TutorialCompletedCondition isCompleted("RepairCastle", true);
        TutorialCompletedCondition notCompleted("RepairCastle", false);
        // Takes no tutorial name, yet its result is expected to follow the RepairCastle record
        // written above.
        EntryTutorialCompleted entry(true);
        IsTutorialRunning running(true);
        IsTutorialRunning idle(false);
        EXPECT_EQ(Holds(isCompleted), completed);
        EXPECT_EQ(Holds(notCompleted), !completed);
        EXPECT_EQ(Holds(entry), completed);
        EXPECT_EQ(Holds(running), c.Running);
        EXPECT_EQ(Holds(idle), !c.Running);
    }

    TutorialCompletedCondition named("RepairCastle", true);
    IsTutorialRunning idle(false);
    named.SetContexts(locator);
    idle.SetContexts(locator);
    EXPECT_EQ(StatusOf(named), "RepairCastle Completed == True");
    EXPECT_EQ(StatusOf(idle), "IsTutorialRunning False");
}

TEST_F(ProgressConditionsTest, ATutorialConditionGivenItsManagerNeedsNoneFromTheLocator)
{
    tutorials.SetCompleted("FirstBattle", true);
    // With the manager passed in, binding to an empty locator must neither throw nor replace it.
    TutorialCompletedCondition condition("FirstBattle", true, &tutorials);
    const Korvel::Framework::Core::DependencyLocator<Engine::RootType> empty(false);
    condition.SetContexts(empty);
    EXPECT_TRUE(condition.IsTrue());
}

TEST_F(ProgressConditionsTest, AMapObjectIsExhaustedOrAliveOnlyWithASavedRecordOfItsMap)
{
    struct Case
    {
        const char* Name;
        // An empty optional means that the map has no record at all, which differs from a record
        // with an empty list, where every object is used up.
        std::optional<std::vector<int32_t>> Active;
        int32_t Playing;
        bool Exhausted, Alive, ExhaustedHere, AliveHere;
    };
    // Exhausted and alive are not opposites: without a record both are false. The last two columns
    // also require map 1 to be the one being played, so in the final row, with map 2 playing, the
    // object counts as exhausted but not as exhausted here.
    const Case cases[] = {
        {"no record", std::nullopt, 1, false, false, false, false},
        {"alive", std::vector<int32_t>{3, 8}, 1, false, true, false, true},
        {"used up", std::vector<int32_t>{3}, 1, true, false, true, false},
        {"used up on another map", std::vector<int32_t>{3}, 2, true, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        mapData.Records.clear();
        if (c.Active.has_value())
            Record(1, *c.Active);
        mapData.Playing = c.Playing;
        // The arguments are the map, the object, whether exhausted is the expected state, and
        // whether the map must be the current one.
        MapObjectExhaustedCondition exhausted(1, 8, true, false);
        MapObjectExhaustedCondition alive(1, 8, false, false);
        MapObjectExhaustedCondition exhaustedHere(1, 8, true, true);
        MapObjectExhaustedCondition aliveHere(1, 8, false, true);
        EXPECT_EQ(Holds(exhausted), c.Exhausted);
        EXPECT_EQ(Holds(alive), c.Alive);
        EXPECT_EQ(Holds(exhaustedHere), c.ExhaustedHere);
        EXPECT_EQ(Holds(aliveHere), c.AliveHere);
    }

    // The last row left map 1 with object 3 alone, so object 8 is used up at this point. The text
    // still says Alive, because it describes what the condition expects.
    MapObjectExhaustedCondition alive(1, 8, false, false);
    MapObjectExhaustedCondition exhausted(2, 12, true, true);
    alive.SetContexts(locator);
    exhausted.SetContexts(locator);
    EXPECT_EQ(StatusOf(alive), "Map 1 object 8 Alive") << "the expected state, not the current one";
    EXPECT_EQ(StatusOf(exhausted), "Map 2 object 12 Exhausted");
}

namespace
{
    using Json = Scripts::Testing::SettingsRegistryLoad::Json;

    Json MapOf(int32_t id, int32_t rank)
    {
        // Two keys differ in case alone: "ID" is a fresh identifier for the settings node, while
        // "Id" is the map number that TryGetMap and the saved records use.
        return {{"$type", "MapDefinition"},
                {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                {"Id", id},
                {"MapRank", rank}};
    }

    // Wraps maps in a collection node of the given type. Extra fields are passed in by value and
    // extended here, which is how the campaign gets its "Id"; a collection without one, like the
    // adventures, belongs to no campaign.
    Json CollectionOf(const std::string& type, std::vector<Json> maps, Json fields = Json::object())
    {
        fields["$type"] = type;
        fields["ID"] = Scripts::Testing::SettingsRegistryLoad::NewId();
        fields["$children"] = Json::object();
        // The index keeps the child names distinct (Map0, Map1); equal names would overwrite one
        // another.
        for (size_t i = 0; i < maps.size(); ++i)
            fields["$children"]["Map" + std::to_string(i)] = maps[i];
        return fields;
    }

    // The main campaign (id 1) with maps 7 (rank 2) and 8 (rank 3), and an adventure map 9 of
    // rank 3.
    Json MapsFolder()
    {
        Json folder{{"$type", "MapsSettingsFolder"}, {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()}};
        folder["$children"] = Json::object();
        folder["$children"]["Main"] =
            CollectionOf("CampaignMapSettingsCollection", {MapOf(7, 2), MapOf(8, 3)}, {{"Id", 1}});
        folder["$children"]["Adventures"] = CollectionOf("MapSettingsCollection", {MapOf(9, 3)});
        return folder;
    }
} // namespace

TEST_F(ProgressConditionsTest, AMapRankIsReachedWithARecordOfItsFirstMapAndForTheFirstTimeWhileItIsNew)
{
    // Has to stay in scope for the whole test, since the conditions look up the ranks in the
    // settings it loads.
    const Scripts::Testing::SettingsRegistryLoad settings("Maps", MapsFolder());
    struct Case
    {
        const char* Name;
        std::optional<bool> RecordIsNew;
        bool FirstTime, Any;
    };
    const Case cases[] = {
        {"never entered", std::nullopt, false, false},
        {"just entered", true, true, true},
        {"left again", false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        mapData.Records.clear();
        // Map 9 shares rank 3 and has a new record in every row. The "never entered" row is still
        // false, so a record of the adventure map must not stand in for map 8.
        Record(9, {}, true);
        if (c.RecordIsNew.has_value())
            Record(8, {}, *c.RecordIsNew);
        // The flag asks for the first visit: with it the record of map 8 must still be new,
        // without it any record of that map is enough.
        MapRankReached firstTime(3, true);
        MapRankReached any(3, false);
        EXPECT_EQ(Holds(firstTime), c.FirstTime);
        EXPECT_EQ(Holds(any), c.Any) << "the first map of the rank decides, not the adventure";
    }
    // No map in the folder has rank 5, and the answer is then a plain false.
    MapRankReached noSuchRank(5, false);
    EXPECT_FALSE(Holds(noSuchRank));
}

TEST_F(ProgressConditionsTest, TheCurrentMapBelongsToACampaignOfItsId)
{
    const Scripts::Testing::SettingsRegistryLoad settings("Maps", MapsFolder());
    // TryGetMap is needed from the concrete folder type. The cast gives null if the loaded
    // settings are of another type, and the assertion then ends the test before the pointer is
    // used.
    auto* folder = dynamic_cast<Scripts::Runtime::Settings::MapsSettingsFolder*>(
        Scripts::Runtime::Settings::SettingsManager::MapsSettings());
    ASSERT_NE(folder, nullptr);
    IsCurrentMapCampaign main(1);
    IsCurrentMapCampaign other(2);
    EXPECT_FALSE(Holds(main)) << "no map is loaded";

    for (int32_t id : {7, 9})
    {
        SCOPED_TRACE(id);
        Scripts::Runtime::Map::MapState state;
        // Fills in the definition from the loaded settings, so it must come before the map
        // instance is built from this state.
        ASSERT_TRUE(folder->TryGetMap(id, state.Definition));
        mapService.Current = std::make_unique<Scripts::Runtime::Map::MapInstance>(state);
        EXPECT_EQ(Holds(main), id == 7) << "an adventure map belongs to no campaign";
        EXPECT_FALSE(Holds(other));
    }
}

TEST_F(ProgressConditionsTest, OnlyAnUnlockedCampaignCountsAsUnlocked)
{
    // The state must equal Unlocked. Completed and Finished come later in a campaign's life but do
    // not count, so this is no "at least unlocked" test.
    const std::pair<CampaingState, bool> cases[] = {{CampaingState::Inaccessible, false},
                                                    {CampaingState::Locked, false},
                                                    {CampaingState::Unlocked, true},
                                                    {CampaingState::Completed, false},
                                                    {CampaingState::Finished, false}};
    CampaignUnlocked condition(3);
    EXPECT_FALSE(Holds(condition)) << "no record";
    for (const auto& [state, unlocked] : cases)
    {
        SCOPED_TRACE(static_cast<int>(state));
        // Replaces the whole list while the condition object stays the same, so the condition has
        // to read the state anew on each check.
        campaigns.All = {{3, state}};
        EXPECT_EQ(Holds(condition), unlocked);
    }
}

TEST_F(ProgressConditionsTest, ADungeonIsAccessibleOnceDiscoveredAndNotWithoutARecord)
{
    // Here Inaccessible is the one state that fails; even a locked dungeon counts, unlike a locked
    // campaign in the test above.
    const std::pair<DungeonState, bool> cases[] = {{DungeonState::Inaccessible, false},
                                                   {DungeonState::Locked, true},
                                                   {DungeonState::Unlocked, true},
                                                   {DungeonState::Finished, true}};
    HaveDungeonAccessible condition(4);
    // Must run before the loop, whose first pass creates the record for dungeon 4.
    EXPECT_FALSE(Holds(condition)) << "no record";
    for (const auto& [state, accessible] : cases)
    {
        SCOPED_TRACE(static_cast<int>(state));
        dungeons.Records[4].State = state;
        EXPECT_EQ(Holds(condition), accessible);
    }
}

TEST_F(ProgressConditionsTest, ArenaAndBattleCountsFollowTheBattleProgress)
{
    struct Case
    {
        int32_t MaxArena;
        int32_t Won;
        bool AnyArena, Milestone, AtLeast15;
    };
    // Milestones match the exact number of wins, while the minimum holds from its number upwards:
    // 16 wins fail the milestones 15 and 25 but pass the minimum of 15, and 14 wins fail both.
    const Case cases[] = {
        {0, 0, false, false, false}, {1, 14, true, false, false}, {1, 15, true, true, true},
        {2, 16, true, false, true},  {2, 25, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("arena " + std::to_string(c.MaxArena) + ", won " + std::to_string(c.Won));
        progress.State.ArenaProgres.MaxArenaReached = c.MaxArena;
        progress.State.BattlesWon = c.Won;
        ArenaReached anyArena(ConditionCompare::GREAT, 0);
        BattlesWonCondition milestones({15, 25});
        MinimalBattlesWonCondition atLeast(15);
        EXPECT_EQ(Holds(anyArena), c.AnyArena);
        EXPECT_EQ(Holds(milestones), c.Milestone);
        EXPECT_EQ(Holds(atLeast), c.AtLeast15);
    }
    // The last row left 25 wins, yet an empty list of milestones has nothing to match and gives
    // false.
    BattlesWonCondition none({});
    EXPECT_FALSE(Holds(none));
    EXPECT_EQ(ArenaReached(ConditionCompare::GREAT, 4).Arena(), 4);
}

TEST_F(ProgressConditionsTest, TheCurrencyBalanceIsComparedAndOnlyTheFirstChestSlotIsLookedAt)
{
    wallet.Balances[2] = 10;
    // The balance equals the amount exactly, the one point where GREAT_EQUALS and GREAT give
    // different answers.
    HaveACurrency atLeastTen(10, gems, ConditionCompare::GREAT_EQUALS);
    HaveACurrency moreThanTen(10, gems, ConditionCompare::GREAT);
    EXPECT_TRUE(Holds(atLeastTen));
    EXPECT_FALSE(Holds(moreThanTen));
    // A null currency is refused in the constructor, before any contexts are set.
    EXPECT_THROW(HaveACurrency(1, nullptr, ConditionCompare::GREAT), std::invalid_argument);

    HaveChestInSlot chest;
    slots.Filled = {1, 2};
    EXPECT_FALSE(Holds(chest));
    slots.Filled = {0};
    EXPECT_TRUE(Holds(chest));
    // One query per check, both for slot 0. The filled slots 1 and 2 were not even asked about in
    // the first check.
    EXPECT_EQ(slots.Asked, (std::vector<int32_t>{0, 0}));
}

TEST_F(ProgressConditionsTest, AFreeUnitIsAStackOfTheArmyTheHeroDoesNotLeadAndNeedsAFreeSlotToo)
{
    auto archers = Stack();
    auto knights = Stack();
    auto spareArchers = Stack();
    heroes.Selected =
        std::make_shared<CardsPlayerHero>(std::make_shared<Scripts::Runtime::Player::IPlayerHeroes::Hero>());
    // The hero leads two of the three stacks in the pool, as the same objects. Copies would have
    // other addresses, and the led stacks would then look free.
    heroes.Selected->Units->Army() = {archers, knights};
    army.Pool.Army() = {archers, knights, spareArchers};
    // Two stacks count as archers, one led and one spare, so a search that stopped at the led one
    // would miss the free unit.
    const std::set<const CardUnitStack*> archerStacks{archers.get(), spareArchers.get()};
    const StackPredicate isArcher = [&](const CardUnitStack& stack) { return archerStacks.contains(&stack); };
    const StackPredicate isKnight = [&](const CardUnitStack& stack) { return &stack == knights.get(); };

    struct Case
    {
        int32_t Slots;
        bool FreeArcherAndSlot;
    };
    // The hero leads two stacks. With 2 slots there is no room for the spare archers, with 3 there
    // is one place left; the other three conditions do not depend on the slots.
    for (const Case& c : {Case{2, false}, Case{3, true}})
    {
        SCOPED_TRACE(c.Slots);
        heroes.UnitSlots = c.Slots;
        HaveFreeUnitPredicateCondition freeArcher(isArcher);
        HaveFreeUnitPredicateCondition freeKnight(isKnight);
        HaveFreeUnitAndSlotPredicateCondition freeArcherAndSlot(isArcher);
        HaveUnitInCurrentHeroArmyPredicateCondition ledKnight(isKnight);
        EXPECT_TRUE(Holds(freeArcher));
        EXPECT_FALSE(Holds(freeKnight)) << "the hero leads the very stack";
        EXPECT_EQ(Holds(freeArcherAndSlot), c.FreeArcherAndSlot) << "the hero's slots are full at 2";
        EXPECT_TRUE(Holds(ledKnight));
    }
}

TEST_F(ProgressConditionsTest, OnlySpellsTheHeroCanPayAreTested)
{
    heroes.Selected =
        std::make_shared<CardsPlayerHero>(std::make_shared<Scripts::Runtime::Player::IPlayerHeroes::Hero>());
    heroes.Selected->SetCurrentMana(5);
    // The spell that costs 8 comes first and exceeds the 5 mana held, so it has to be skipped
    // without ending the search. The second costs exactly 5 and can be paid.
    for (int32_t cost : {8, 5})
    {
        auto spell = std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(1);
        spell->SetManaCost(cost);
        spells.Spells.push_back(spell);
    }
    std::vector<int32_t> tested;
    // The predicate accepts everything, so the result alone could not show whether mana was
    // checked. The recorded costs do: just the spell of cost 5 may reach it.
    HaveCastableSpellPredicateCondition condition(
        [&](const Scripts::Runtime::Spells::DynamicHeroSpell& spell)
        {
            tested.push_back(spell.ManaCost());
            return true;
        });
    EXPECT_TRUE(Holds(condition));
    EXPECT_EQ(tested, (std::vector<int32_t>{5}));
}

TEST_F(ProgressConditionsTest, AHeroPredicateAsksEveryHeroFirstWhenAskedForAllOfThem)
{
    auto hero = []
    { return std::make_shared<CardsPlayerHero>(std::make_shared<Scripts::Runtime::Player::IPlayerHeroes::Hero>()); };
    heroes.Selected = hero();
    // The selected hero is also in the owned list, in second place, so finding it there means
    // going on past a first hero that does not match.
    heroes.Owned = {hero(), heroes.Selected};
    const CardsPlayerHero* other = heroes.Owned[0].get();
    // With false the predicate sees the selected hero and not the rest of the owned ones, so a
    // predicate for the other hero fails; with true the same predicate succeeds.
    PlayerHeroPredicateCondition otherOnly([&](const CardsPlayerHero* each) { return each == other; }, false);
    PlayerHeroPredicateCondition otherOfAll([&](const CardsPlayerHero* each) { return each == other; }, true);
    PlayerHeroPredicateCondition current([&](const CardsPlayerHero* each) { return each == heroes.Selected.get(); },
                                         true);
    EXPECT_FALSE(Holds(otherOnly));
    EXPECT_TRUE(Holds(otherOfAll));
    EXPECT_TRUE(Holds(current));
}

TEST_F(ProgressConditionsTest, AUnitCanBeUpgradedWhenUpgradableAndItsPriceIsHeld)
{
    auto withPrice = [this](int32_t price)
    {
        auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
        upgrade->SetMaxLevel(5);
        // A price of 0 leaves the resource list empty, which stands for an upgrade that costs
        // nothing. Otherwise the price is in gems, the currency whose balance the test sets.
        if (price > 0)
        {
            Korvel::Framework::Currencies::CurrencyChange change;
            change.Currency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gems);
            change.Value = price;
            upgrade->Resources.push_back(change);
        }
        return std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade>(upgrade);
    };
    struct Case
    {
        const char* Name;
        std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> Upgrade;
        int32_t Level;
        bool Expected;
    };
    wallet.Balances[2] = 50;
    // With 50 gems held, a price of 50 passes and 51 is one too many. The last row is free but
    // already at level 5 of 5, so the level alone rules it out.
    const Case cases[] = {
        {"no price", withPrice(0), 1, true},
        {"an affordable price", withPrice(50), 1, true},
        {"too dear", withPrice(51), 1, false},
        {"another kind of upgrade", std::make_shared<OtherUpgrade>(), 1, true},
        {"at the top level", withPrice(0), 5, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
        stats->level = c.Level;
        auto card = std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitCard>();
        card->Setup(std::make_shared<Scripts::Cards::UnitCard>(), stats, c.Upgrade);
        // Replaces the army with this single card, so the result cannot come from a card of an
        // earlier row.
        army.Cards = {{1, card, Stack()}};
        HaveUnitToUpgrade condition;
        EXPECT_EQ(Holds(condition), c.Expected);
    }
    army.Cards.clear();
    HaveUnitToUpgrade none;
    EXPECT_FALSE(Holds(none)) << "an empty army";
}
