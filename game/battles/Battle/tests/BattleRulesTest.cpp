/*
 * Checks the battle rules one by one as plain functions: when the pre-fight popup is wanted, what
 * a bought-off fight reports, how far a loss may lower the trophies, which chest source a battle
 * has and how many points kills earn. Most tests walk a table of cases and name the failing row in
 * the message. Stack and Army build the armies for the first two tests; the others pass plain
 * values or battle sources. The error cases also fix the exact error types and texts.
 */
#include "game/CombatTesting/ArmyFakes.h"

#include "framework/Core/Errors.h"
#include "game/Battle/BattleErrors.h"
#include "game/Battle/BattleResult.h"
#include "game/Battle/BattleRules.h"
#include "game/Combat/GameResult.h"
#include "game/Players/ZelvanPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Scripts::Events::ChestSource;
    using Scripts::Runtime::Map::MapType;
    using Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup;
    using Scripts::Runtime::Units::CardUnitStack;
    namespace BattleRules = Scripts::Runtime::Battle::BattleRules;

    // Sets the starting count equal to the count, as if the stack had not fought yet. A test that
    // needs the two to differ has to change one afterwards.
    std::shared_ptr<CardUnitStack> Stack(int id, int count, int maxCount)
    {
        auto stack = std::make_shared<CardUnitStack>();
        stack->SetUnitTemplate(std::make_shared<CombatTests::FakeTemplate>(id));
        stack->SetCount(count);
        stack->SetStartingCount(count);
        stack->SetMaxCount(maxCount);
        return stack;
    }

    // Takes the list by value and moves it into a new shared list. The stacks themselves stay
    // shared with the caller.
    std::shared_ptr<CardZelvanPlayerSetup> Army(std::vector<std::shared_ptr<CardUnitStack>> stacks)
    {
        auto setup = std::make_shared<CardZelvanPlayerSetup>();
        setup->Units = std::make_shared<CardZelvanPlayerSetup::StackList>(std::move(stacks));
        return setup;
    }

    TEST(BattleRules, OnlyAnEmptyArmyOrOneMissingMoreThanTwoCreaturesWantsThePreFightPopup)
    {
        struct Case
        {
            const char* Name;
            std::vector<std::shared_ptr<CardUnitStack>> Stacks;
            bool Wanted;
        };
        // What counts is the sum of missing creatures over all stacks, and it must exceed two: 1 +
        // 1 = 2 is still fine, while 1 + 2 = 3 wants the popup although no single stack lacks more
        // than two.
        const std::vector<Case> cases = {
            {"all stacks full", {Stack(1, 10, 10), Stack(2, 5, 5)}, false},
            {"two missing in one stack", {Stack(1, 8, 10), Stack(2, 5, 5)}, false},
            {"two missing over two stacks", {Stack(1, 9, 10), Stack(2, 4, 5)}, false},
            {"three missing over two stacks", {Stack(1, 9, 10), Stack(2, 3, 5)}, true},
            {"three missing in one stack", {Stack(1, 7, 10)}, true},
            {"empty army", {}, true},
        };
        for (const auto& c : cases)
            EXPECT_EQ(BattleRules::HaveInjuredOrEmptyArmy(*Army(c.Stacks)), c.Wanted) << c.Name;

        // No stack list is assigned to this set-up, and it must be treated like the empty army
        // above.
        CardZelvanPlayerSetup noList;
        EXPECT_TRUE(BattleRules::HaveInjuredOrEmptyArmy(noList));
    }

    TEST(BattleRules, ABoughtOffFightIsWonBySideZeroAndListsSideOnesStacksWithTheirCounts)
    {
        auto player = Army({Stack(1, 10, 10)});
        player->SetPlayer(std::make_shared<Core::Players::ZelvanPlayer>());
        auto opponent = Army({Stack(7, 12, 12), Stack(8, 3, 4)});
        // Stack gave both counts the value 3. With 3 of 4 the test can tell whether count and
        // starting count are each carried over or one is copied into both.
        opponent->Units->at(1)->SetStartingCount(4);
        opponent->SetPlayer(std::make_shared<Core::Players::ZelvanPlayer>());
        Core::CombatSetup setup;
        setup.PlayersSetup = {player, opponent};
        setup.SkipFight = true;

        const auto stats = BattleRules::SkippedFightStatistics(setup);
        // Stops the test on null, because the lines below read through the pointer.
        ASSERT_NE(stats, nullptr);
        EXPECT_TRUE(stats->SkipFight);
        EXPECT_EQ(stats->Rank, 0);
        EXPECT_TRUE(stats->PlayerOneResult->Win);
        // The result must name the player of the set-up itself, compared by pointer.
        EXPECT_EQ(stats->PlayerOneResult->Player, player->Player());
        EXPECT_FALSE(stats->PlayerTwoResult->Win);
        EXPECT_EQ(stats->PlayerTwoResult->Player, opponent->Player());
        // The size is checked first, since the following lines index both stacks. The order of the
        // army has to be kept.
        ASSERT_EQ(stats->PlayerTwoResult->UnitState.size(), 2u);
        EXPECT_EQ(stats->PlayerTwoResult->UnitState[0]->UnitTemplate()->Id(), 7);
        EXPECT_EQ(stats->PlayerTwoResult->UnitState[0]->Count(), 12);
        EXPECT_EQ(stats->PlayerTwoResult->UnitState[0]->StartingCount(), 12);
        EXPECT_EQ(stats->PlayerTwoResult->UnitState[1]->UnitTemplate()->Id(), 8);
        EXPECT_EQ(stats->PlayerTwoResult->UnitState[1]->Count(), 3);
        EXPECT_EQ(stats->PlayerTwoResult->UnitState[1]->StartingCount(), 4);

        // The result takes its outcome from side one of the statistics, so a bought-off fight
        // counts as won.
        Core::BattleResult result(stats);
        EXPECT_TRUE(result.Won());
    }

    TEST(BattleRules, ALossStopsAtTheTrophyFloorAndNeverRaisesTheScore)
    {
        struct Case
        {
            int Score;
            int Floor;
            int Change;
            int Expected;
        };
        // In the third row 105 - 10 = 95 would pass the floor, so the change is 100 - 105 = -5.
        // For a score of 90 the same formula gives +10, and the rule holds it at 0. The last row
        // shows that a floor of 0 keeps the score from turning negative.
        const std::vector<Case> cases = {
            {120, 100, -10, -10}, // stays above the floor
            {110, 100, -10, -10}, // lands exactly on it
            {105, 100, -10, -5},  // would fall below: f - s
            {100, 100, -10, 0},   // standing on the floor
            {90, 100, -10, 0},    // already below: kept, never lifted by a loss
            {0, 100, -15, 0},     // a new profile under a floor it never reached
            {90, 100, 25, 25},    // a win is never touched
            {0, 0, -30, 0},
        };
        for (const auto& c : cases)
            EXPECT_EQ(BattleRules::ApplyTrophyFloor(c.Score, c.Floor, c.Change), c.Expected)
                << c.Score << " " << c.Floor << " " << c.Change;
    }

    TEST(BattleRules, BattleSourcesMapToTheirChestSources)
    {
        MapType currentMap = MapType::Dungeon;
        // Counts how often the map type is asked for, so that the test can tell whether a rule
        // needed it at all.
        int mapReads = 0;
        // Captures by reference, so assigning currentMap later changes what the same function
        // returns.
        const std::function<MapType()> mapType = [&]
        {
            ++mapReads;
            return currentMap;
        };

        const Core::EventSourceData event(3);
        const Core::AdventureSourceData adventure(1, 2, false);
        const Core::MapSourceData map(1, 2);
        const Core::DebugSourceData debug;
        EXPECT_EQ(BattleRules::GetChestSource(&event, mapType), ChestSource::Events);
        EXPECT_EQ(BattleRules::GetChestSource(&adventure, mapType), ChestSource::Adventure);
        EXPECT_EQ(BattleRules::GetChestSource(&debug, mapType), ChestSource::None);
        // These three sources decide by themselves, and the current map must not be consulted for
        // them.
        EXPECT_EQ(mapReads, 0);
        // A map source says nothing about its kind of map, so the type is read, exactly once.
        // Dungeon counts as Campaign.
        EXPECT_EQ(BattleRules::GetChestSource(&map, mapType), ChestSource::Campaign);
        EXPECT_EQ(mapReads, 1);

        const std::vector<std::pair<MapType, ChestSource>> byMapType = {
            {MapType::Campaign, ChestSource::Campaign},
            {MapType::Dungeon, ChestSource::Campaign},
            {MapType::Event, ChestSource::Events},
            {MapType::Adventure, ChestSource::Adventure},
        };
        for (const auto& [type, expected] : byMapType)
        {
            currentMap = type;
            EXPECT_EQ(BattleRules::GetChestSource(&map, mapType), expected) << static_cast<int>(type);
        }
    }

    TEST(BattleRules, SourcesThatMustNotDropChestsRaiseTheirErrors)
    {
        // Returns a valid map type on purpose, so that an error below can come from the source
        // alone.
        const auto noMap = [] { return MapType::Campaign; };
        const Core::ArenaSourceData arena(2);
        try
        {
            BattleRules::GetChestSource(&arena, noMap);
            // Reached when nothing was thrown; it ends the test as failed. An error of another
            // type is not caught here and fails the test too.
            FAIL() << "an arena source gave a chest source";
        }
        catch (const Korvel::Framework::Core::InvalidOperationError& error)
        {
            EXPECT_STREQ(error.what(),
                         "Unexpected case: There should be no chests dropped from arena battles directly.");
        }

        const Core::BattleSourceData plain;
        // The cast gives both list entries the same pointer type, which a bare nullptr would not
        // have, and the loop could not deduce its list without it.
        for (const Core::BattleSourceData* source : {static_cast<const Core::BattleSourceData*>(nullptr), &plain})
        {
            try
            {
                BattleRules::GetChestSource(source, noMap);
                FAIL() << "an unmapped source gave a chest source";
            }
            catch (const Scripts::Runtime::Battle::ArgumentOutOfRangeError& error)
            {
                // Name and message are compared word for word, so rewording either in the rules
                // breaks this test.
                EXPECT_EQ(error.ParamName(), "m_LastBattleSource");
                EXPECT_EQ(error.Message(), "Unmapped switch case.");
                // The error describes the source by its type name, or by the word null when there
                // is none, so it must not read through a null pointer.
                EXPECT_EQ(error.ActualValue(), source == nullptr ? "null" : "BattleSourceData");
            }
        }

        try
        {
            // None is a known value that is not allowed here, so it raises a different error from
            // the unknown number below.
            BattleRules::GetChestSourceFromMapType(MapType::None);
            FAIL() << "MapType::None gave a chest source";
        }
        catch (const Korvel::Framework::Core::InvalidOperationError& error)
        {
            EXPECT_STREQ(error.what(), "mapType should not be None.");
        }
        try
        {
            // The cast makes a value that no case handles. The error must carry the raw number, so
            // that an unexpected map type can be traced.
            BattleRules::GetChestSourceFromMapType(static_cast<MapType>(42));
            FAIL() << "an unknown map type gave a chest source";
        }
        catch (const Scripts::Runtime::Battle::InvalidEnumArgumentError& error)
        {
            EXPECT_EQ(error.ParamName(), "mapType");
            EXPECT_EQ(error.Value(), 42);
        }
    }
} // namespace

namespace
{
    using Scripts::Runtime::Competitions::CompetitionType;

    TEST(BattleRules, KillsEarnCompetitionPointsOnlyWhereTheCompetitionCountsThem)
    {
        namespace Core = External_Assets::HexCombat::Scripts::Core;
        namespace BattleRules = Scripts::Runtime::Battle::BattleRules;
        Core::MapSourceData map(1, 2);
        Core::MapSourceData ambush(1, 2);
        ambush.IsAmbush = true;
        // An ambush inside an adventure, needed because the competition type decides whether its
        // kills count.
        Core::AdventureSourceData adventureAmbush(1, 2, false);
        adventureAmbush.IsAmbush = true;
        const Core::EventSourceData event(4);

        struct Case
        {
            const char* Name;
            const Core::BattleSourceData* Source;
            bool AdventureBattle;
            // Holds, in order, whether the competition is active and allowed, its type, and the
            // points per kill.
            BattleRules::CompetitionState Competition;
            int Kills;
            // Empty when nothing is earned, because zero points must leave no line instead of a
            // line with 0.
            std::vector<int> Lines;
        };
        // Points are kills times rate with the fraction cut off: 3 x 1.5 = 4.5 gives 4, and 3 x
        // 0.4 = 1.2 gives 1. Under UnitsKilled an ambush earns nothing, on an adventure or off it.
        // AdventureUnitsKilled does count ambushes but needs the battle to be an adventure battle,
        // so the plain map row stays empty.
        const std::vector<Case> cases = {
            {"map, units killed", &map, false, {true, CompetitionType::UnitsKilled, 1.5f}, 3, {4}},
            {"event, units killed", &event, false, {true, CompetitionType::UnitsKilled, 2.0f}, 2, {4}},
            {"ambush, units killed", &ambush, false, {true, CompetitionType::UnitsKilled, 2.0f}, 3, {}},
            {"adventure ambush, adventure units killed",
             &adventureAmbush,
             true,
             {true, CompetitionType::AdventureUnitsKilled, 2.0f},
             3,
             {6}},
            {"adventure ambush, units killed",
             &adventureAmbush,
             true,
             {true, CompetitionType::UnitsKilled, 2.0f},
             3,
             {}},
            {"map not an adventure battle", &map, false, {true, CompetitionType::AdventureUnitsKilled, 2.0f}, 3, {}},
            {"0.4 x 2 truncates to nothing", &map, false, {true, CompetitionType::UnitsKilled, 0.4f}, 2, {}},
            {"0.4 x 3", &map, false, {true, CompetitionType::UnitsKilled, 0.4f}, 3, {1}},
            {"not allowed", &map, false, {false, CompetitionType::UnitsKilled, 2.0f}, 3, {}},
            {"no kills", &map, false, {true, CompetitionType::UnitsKilled, 2.0f}, 0, {}},
            {"other competition", &map, false, {true, CompetitionType::ArenaUnitsKilled, 2.0f}, 3, {}},
        };
        for (const auto& c : cases)
            EXPECT_EQ(BattleRules::AfterFightKillPoints(c.Source, c.AdventureBattle, c.Competition, c.Kills), c.Lines)
                << c.Name;

        // The arena rule returns a plain number, so here 0 stands for no points, where the rule
        // above gives an empty list.
        struct ArenaCase
        {
            BattleRules::CompetitionState Competition;
            int Kills;
            int Points;
        };
        // UnitsKilled counts in the arena as well as on the map, while ArenaUnitsKilled earns
        // nothing on the map above and 2 x 1.0 = 2 here. The fraction is cut in the same way: 2 x
        // 0.4 = 0.8 gives 0.
        const std::vector<ArenaCase> arena = {
            {{true, CompetitionType::UnitsKilled, 1.5f}, 3, 4},
            {{true, CompetitionType::ArenaUnitsKilled, 1.0f}, 2, 2},
            {{true, CompetitionType::AdventureUnitsKilled, 1.0f}, 2, 0},
            {{true, CompetitionType::ArenaUnitsKilled, 0.4f}, 2, 0},
            {{false, CompetitionType::ArenaUnitsKilled, 1.0f}, 2, 0},
        };
        for (const auto& c : arena)
            EXPECT_EQ(BattleRules::ArenaKillPoints(c.Competition, c.Kills), c.Points)
                << static_cast<int>(c.Competition.Type) << " " << c.Kills;
    }
} // namespace
