// The tower mode: one tower per seed and score, floor rewards, progress and the beaten tower; the
// map tiers and the map definition.
#include "EventModesFixture.h"

#include "engine/assets/Catalog.h"
#include "engine/reflect/FieldJson.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/EventModes/EventModeTypes.h"
#include "game/EventModes/IntervalBattleGameModeDefinition.h"
#include "game/EventModes/MapGameModeDefinitions.h"
#include "game/EventModes/TowerBattleGameMode.h"
#include "game/EventModes/TowerBattleGameModeDefinition.h"
#include "game/TimedEvents/DateIntervalEventSchedule.h"
#include "game/Units/UnitTemplateConstrains.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace EventModesTesting;
    using namespace Scripts::Runtime::TimedEvents;
    using namespace Scripts::Runtime::TimedEvents::GameModes;
    using Engine::DateTime;

    const DateTime EventStart = EventOpening;

    // Adds a tower definition to the shared battle fixture. The definition is shared with the
    // event's setting, so a test may still change floors, constraints or buffs until it calls
    // Begin.
    class TowerModeTest : public BattleEventTest
    {
    protected:
        TowerModeTest() : BattleEventTest(9, "Tower", Engine::TimeSpan::FromDays(2), 2)
        {
            SetFloors(5);
            setting->GameDefinition = Engine::AssetLink<GameModeDefinition>(definition);
        }

        // Floor powers rise by 100, so five floors are worth 100 to 500 before the score is added.
        // The whole table is replaced, not extended, and its single tier spans the scores used
        // here. The reward belongs to rank 3, which a tower of fewer floors cannot reach.
        void SetFloors(int floors)
        {
            TowerBattleSetup tower;
            for (int i = 0; i < floors; ++i)
                tower.OponentsSetups.push_back(Opponent(100.0f * static_cast<float>(i + 1)));
            tower.Rewards = {RankReachedRewards{3, Chest("ThirdFloor")}};
            definition->ModeSetup.BattleSetup.Settings = {TowerBattleRangeSettings{{0, 100000}, tower}};
        }

        // Hides the base's Begin, which takes a finished mode, and builds the tower mode from the
        // setting. An earlier reference should be treated as gone after a new call.
        TowerBattleGameMode& Begin(const std::string& saved = {})
        {
            TowerBattleGameMode& mode = BattleEventTest::Begin(std::make_unique<TowerBattleGameMode>(*setting), saved);
            mode.OnGameFinished += {this, &TowerModeTest::Finished};
            return mode;
        }

        // The outcome is queued before the game starts, because the fight takes it while it runs.
        // Call it once per fight.
        void Play(bool won)
        {
            battles.Outcomes.push_back(won);
            runtime.Await(timedEvent->StartGame());
        }

        void Finished() { ++GamesFinished; }

        std::shared_ptr<TowerBattleGameModeDefinition> definition = std::make_shared<TowerBattleGameModeDefinition>();
        int GamesFinished = 0;
    };

    // The opponents' types in floor order, in a form that can be compared after the mode itself
    // has been replaced.
    std::vector<std::string> Types(const TowerBattleGameMode& mode)
    {
        std::vector<std::string> types;
        for (const auto& opponent : mode.Oponents())
            types.push_back(opponent.Type);
        return types;
    }
} // namespace

// The first start measures the army and draws the tower; the second gets only the saved text and
// must arrive at the same opponents, constraint and powers.
TEST_F(TowerModeTest, OneSeedAndScoreGiveOneTowerAtEveryStart)
{
    // Three constraints leave a real choice, so finding the same one again says something about
    // the draw.
    for (const char* name : {"NoArchers", "NoFliers", "NoMages"})
        definition->ModeSetup.UnitConstrains.push_back(std::make_shared<NamedConstraint>(name));
    army.ConstrainedScore = 30;
    TowerBattleGameMode& first = Begin();
    EXPECT_EQ(army.Measured, 1);
    EXPECT_EQ(first.FloorCount(), 5);
    const std::vector<std::string> types = Types(first);
    const std::string constraint = first.Environment()->UnitConstrain->Name();
    // The first floor's 100 and the constrained score of 30.
    EXPECT_FLOAT_EQ(first.Oponents()[0].ArmyPower, 130.0f);
    const std::string saved = timedEvent->GetData().EventData;

    // A second measurement would lift the first floor to 9100 and the count of measurements to 2.
    army.ConstrainedScore = 9000;
    TowerBattleGameMode& again = Begin(saved);
    EXPECT_EQ(army.Measured, 1);
    EXPECT_EQ(Types(again), types);
    EXPECT_EQ(again.Environment()->UnitConstrain->Name(), constraint);
    EXPECT_FLOAT_EQ(again.Oponents()[0].ArmyPower, 130.0f);
}

// Five floors: progress a quarter per floor above the first, and never past the whole tower.
TEST_F(TowerModeTest, FloorsBeatenMoveTheProgressAndPayTheirRankOnce)
{
    TowerBattleGameMode& mode = Begin();
    // With five floors there are four steps: 1/4, 2/4, 3/4 and 4/4. The fifth floor would give 5/4
    // and is held at 1.
    const std::vector<float> progress{0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (size_t floor = 0; floor < 5; ++floor)
    {
        SCOPED_TRACE(floor);
        // A lost fight between the third and the fourth floor. The rank stays at 3, but the chest
        // of rank 3 must not be paid again just because the rank still matches.
        if (floor == 3)
        {
            Play(false);
            EXPECT_TRUE(Chests(*battles.Results.back()).empty());
            EXPECT_EQ(mode.CurrentRank(), 3);
        }
        Play(true);
        EXPECT_EQ(mode.CurrentRank(), static_cast<int32_t>(floor) + 1);
        EXPECT_FLOAT_EQ(timedEvent->GameProgress(), progress[floor]);
        // The index counts from 0, so 2 is the third floor, the one with the chest.
        EXPECT_EQ(Chests(*battles.Results.back()),
                  floor == 2 ? std::vector<std::string>{"ThirdFloor"} : std::vector<std::string>{});
    }
    // The beaten tower offers no floor: the game only finishes.
    battles.Journal.clear();
    // The journal was emptied just before, so it shows whether another fight was prepared. The
    // finish is still reported, exactly once.
    const int finished = GamesFinished;
    runtime.Await(timedEvent->StartGame());
    EXPECT_TRUE(battles.Journal.empty());
    EXPECT_EQ(GamesFinished, finished + 1);
}

// A single floor has no floor above the first, so the step count of the usual progress rule is
// zero. The beaten tower must still report 1.0.
TEST_F(TowerModeTest, AOneFloorTowerIsWholeOnceBeaten)
{
    // Replaces the five floors before Begin, so the run is built from the single one.
    SetFloors(1);
    Begin();
    Play(true);
    EXPECT_FLOAT_EQ(timedEvent->GameProgress(), 1.0f);
}

// The two scores differ, so the generated score tells which measurement was taken: 70 means that
// the army was measured under the template's constraint, 500 that it was measured without one.
TEST_F(TowerModeTest, WithoutConstraintsTheTemplatesConstraintStaysAndTheArmyIsMeasuredWithIt)
{
    definition->ModeSetup.EnvironmentTempalte.UnitConstrain = std::make_shared<NamedConstraint>("Template");
    army.Score = 500;
    army.ConstrainedScore = 70;
    TowerBattleGameMode& mode = Begin();
    EXPECT_EQ(mode.Environment()->UnitConstrain->Name(), "Template");
    EXPECT_FLOAT_EQ(mode.Data().GeneratedScore, 70.0f);
}

// The buffs a designer file writes for the tower become the run's environment buffs, each
// modifier with its condition list and its buff kinds and values.
TEST_F(TowerModeTest, TheBuffsTheDesignerFileWritesAreTheRunsEnvironmentBuffs)
{
    // Populate fills an existing definition and leaves alone what the text does not name. The
    // floors from the constructor therefore survive, as the floor count at the end confirms.
    Engine::Reflect::FieldJson::Populate(
        R"({"ModeSetup": {"UnitBuffs": [
               {"Condition": {"ConditionType": 0, "Conditions": []},
                "Buffs": [{"Buff": {"Name": "EmberHaste", "m_BuffTypeReference": "SpeedBuff"}, "Value": 2},
                          {"Buff": {"Name": "EmberGuard", "m_BuffTypeReference": "DefenseBuff"}, "Value": 3}]}]}})",
        *definition);
    TowerBattleGameMode& mode = Begin();
    ASSERT_TRUE(mode.Environment()->Unitbuffs.has_value());
    ASSERT_EQ(mode.Environment()->Unitbuffs->size(), 1u);
    // The list holds modifiers by their base type, so the cast also proves that the right kind was
    // created.
    const auto* modifier = dynamic_cast<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator*>(
        (*mode.Environment()->Unitbuffs)[0].get());
    ASSERT_NE(modifier, nullptr);
    ASSERT_EQ(modifier->Buffs->size(), 2u);
    // Checking the second buff shows that the order of the file is kept.
    EXPECT_EQ((*modifier->Buffs)[1].Buff->Name, "EmberGuard");
    EXPECT_EQ((*modifier->Buffs)[1].Value, 3);
    // One modifier counts as one modification, even though it carries two buffs.
    EXPECT_EQ(definition->BattleModifications().size(), 1u);
    EXPECT_EQ(mode.FloorCount(), 5);
}

// A designer file writes the constraints in place and names their factions and unit types by
// address; the run takes one of them, its links loaded from the catalogue.
TEST_F(TowerModeTest, TheConstraintsTheDesignerFileWritesNameTheirFactionsAndTypesByAddress)
{
    // The text picks its classes by "$type", so the types are registered before it is read.
    RegisterEventModeTypes();
    auto ember = std::make_shared<Scripts::Runtime::Heroes::Fraction>();
    auto fliers = std::make_shared<Scripts::Runtime::Units::UnitType>();
    // The links are followed through the catalog, so both objects are added under the addresses
    // used in the text.
    Engine::Catalog::Current().Add("factions/ember", ember);
    Engine::Catalog::Current().Add("types/fliers", fliers);
    Engine::Reflect::FieldJson::Populate(
        R"({"ModeSetup": {"UnitConstrains": [
               {"$type": "FractionUnitTemplateConstrain", "Name": "EmberOnly", "Fractions": ["factions/ember"]},
               {"$type": "UnitTypeUnitTemplateConstrain", "Name": "FliersOnly", "m_Types": ["types/fliers"]}]}})",
        *definition);
    const auto& constraints = definition->ModeSetup.UnitConstrains;
    ASSERT_EQ(constraints.size(), 2u);
    const auto* byFaction =
        dynamic_cast<const Scripts::Runtime::Units::FractionUnitTemplateConstrain*>(constraints[0].get());
    const auto* byType =
        dynamic_cast<const Scripts::Runtime::Units::UnitTypeUnitTemplateConstrain*>(constraints[1].get());
    ASSERT_NE(byFaction, nullptr);
    ASSERT_NE(byType, nullptr);
    EXPECT_EQ(byFaction->Name(), "EmberOnly");
    ASSERT_EQ(byFaction->Fractions.size(), 1u);
    EXPECT_EQ(byFaction->Fractions[0].Get(), ember.get()) << "the faction loaded from its address";
    ASSERT_EQ(byType->m_Types.size(), 1u);
    EXPECT_EQ(byType->m_Types[0].Get(), fliers.get()) << "the type loaded from its address";
    // Only the faction constraint contributes here; the one for unit types adds no entry.
    EXPECT_EQ(Scripts::Runtime::Units::GetRestrictedFractions(&constraints),
              std::vector<std::shared_ptr<Scripts::Runtime::Heroes::Fraction>>{ember});

    TowerBattleGameMode& mode = Begin();
    ASSERT_NE(mode.Environment()->UnitConstrain, nullptr);
    const std::string picked = mode.Environment()->UnitConstrain->Name();
    // Which of the two is taken depends on the run's seed, so either name is accepted.
    EXPECT_TRUE(picked == "EmberOnly" || picked == "FliersOnly") << picked;
    // The definition lists both constraints, although a run uses just one of them.
    EXPECT_EQ(definition->BattleModifications().size(), 2u);
}

// The shipped battle modes set no constraint, so their runs keep the template's (none).
TEST(ShippedBattleModesTest, TheShippedModesLoadWithoutConstraints)
{
    Engine::Testing::HeadlessRuntime runtime;
    RegisterEventModeTypes();
    // Reads the real content folder of the source tree, unlike the tests above, which build their
    // definitions in memory.
    Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
    // The cast gives null for a missing asset as well as for one of another type, so the assertion
    // below covers both.
    auto tower = std::dynamic_pointer_cast<TowerBattleGameModeDefinition>(
        Engine::Catalog::Current().LoadPinned("assets/timedevents/TowerBattles"));
    auto intervals = std::dynamic_pointer_cast<IntervalBattleGameModeDefinition>(
        Engine::Catalog::Current().LoadPinned("assets/timedevents/IntervalBattles"));
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(intervals, nullptr);
    EXPECT_TRUE(tower->ModeSetup.UnitConstrains.empty());
    EXPECT_TRUE(intervals->ModeSetup.UnitConstrains.empty());
    EXPECT_EQ(tower->ModeSetup.EnvironmentTempalte.UnitConstrain, nullptr);
    EXPECT_EQ(intervals->ModeSetup.EnvironmentTempalte.UnitConstrain, nullptr);
}

// Backing out stops after the preparation: the journal holds the first floor's entry and no fight.
// The game still ends, so the event is not left waiting, but the rank stays at 0.
TEST_F(TowerModeTest, BackingOutOfTheFightFinishesTheGameWithoutAFloor)
{
    TowerBattleGameMode& mode = Begin();
    battles.BackOut = true;
    runtime.Await(timedEvent->StartGame());
    EXPECT_EQ(battles.Journal, (std::vector<std::string>{"prepare 100"}));
    EXPECT_EQ(GamesFinished, 1);
    EXPECT_EQ(mode.CurrentRank(), 0);
}

// The rule checked is (score - lower bound + authored power) * modifier, once inside a range and
// once outside them all.
TEST(TowerTiersTest, TheFloorsFollowTheScoreFromTheChosenLowerBoundTimesTheModifier)
{
    TowerBattleRangedSettings table;
    TowerBattleSetup low;
    low.OponentsSetups = {Opponent(200)};
    TowerBattleSetup high;
    high.OponentsSetups = {Opponent(400)};
    table.BattlePowerModifier = 1.5f;
    // Leaves a gap between 100 and 150. A score of 120 falls into it and takes the last tier,
    // where the difference to the lower bound is -30: (-30 + 400) * 1.5 = 555.
    table.Settings = {{{0, 100}, low}, {{150, 200}, high}};
    // 70 lies in the first range, whose lower bound is 0: 270 * 1.5 = 405.
    EXPECT_FLOAT_EQ(table.GetSettings(70).OponentsSetups[0].ArmyPower, (70 + 200) * 1.5f);
    // In no range: the last tier, below its lower bound.
    EXPECT_FLOAT_EQ(table.GetSettings(120).OponentsSetups[0].ArmyPower, (120 - 150 + 400) * 1.5f);
    // The table still holds the authored 400, so the results above were worked out on copies.
    EXPECT_FLOAT_EQ(table.Settings[1].Settings.OponentsSetups[0].ArmyPower, 400.0f);
}

// The same rule for map battles, here with a lower bound above 0: (70 - 50 + 200) * 1.5 = 330.
TEST(MapTiersTest, TheBattlesOfTheChosenMapTierFollowTheScoreTimesTheModifier)
{
    auto records = std::make_shared<Scripts::Runtime::Map::Interactables::MapInteractablesSettings>();
    records->Battles.resize(1);
    records->Battles[0].Power = 200;
    MapInteractablesRangedSettings table;
    table.BattlePowerModifier = 1.5f;
    table.Settings = {{{50, 100}, records}};
    const auto copy = table.GetSettings(70);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->Battles[0].Power, 330.0f);
    EXPECT_FLOAT_EQ(records->Battles[0].Power, 200.0f);
    // Each call returns an object of its own, so a run that changes its battles affects neither
    // the authored record nor another run.
    EXPECT_NE(table.GetSettings(70), copy);
}

// A definition with neither constraint nor buffs must give an empty list and not one with a null
// entry, since readers use the entries directly, as the last line does.
TEST(MapDefinitionTest, AnEnvironmentWithoutConstraintContributesOnlyItsBuffs)
{
    MapGameModeDefinition definition;
    EXPECT_TRUE(definition.BattleModifications().empty());
    definition.BattleEnvironmentSetup.UnitConstrain = std::make_shared<NamedConstraint>("NoMages");
    ASSERT_EQ(definition.BattleModifications().size(), 1u);
    EXPECT_EQ(definition.BattleModifications()[0]->Name(), "NoMages");
}
