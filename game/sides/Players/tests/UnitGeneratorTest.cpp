/*
 * Checks how the unit generator turns the sides' armies into units on the grid: the order and
 * cells they get, their ids, names and scene parents, their own attack, defense and movement, and
 * the obstacles placed between the sides. The tests build a battle from the shared fixture, adjust
 * its settings or cell marks, call the generator and compare units, marks and captured log lines.
 * Marks, pooled units and the id counter live in the battle and carry over between calls, so tests
 * reset the marks or build a new battle where that matters. The last tests call the selector that
 * picks the cells directly.
 */
#include "game/SidesTesting/GeneratorFixture.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "game/Combat/Grid/Obstacle.h"
#include "game/Players/UnitSpawnPositionSelector.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/BasicDefense.h"
#include "game/Units/UnitType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace PlayersTests
{
    namespace
    {
        using Core::Grid::Cell;

        std::vector<std::string> Names(const std::vector<Core::IUnit*>& units)
        {
            std::vector<std::string> names;
            for (auto* unit : units)
                names.push_back(unit->Name());
            return names;
        }

        // Gives column, then row, of the front cell. The unit must stand on the grid, as the cell
        // is read without a null check.
        std::pair<int, int> Place(const Core::IUnit* unit)
        {
            return {unit->FrontCell()->Column(), unit->FrontCell()->Row()};
        }

        class UnitGeneratorTest : public ::testing::Test
        {
        protected:
            // The battle lives as long as the test, so repeated calls act as successive battles on
            // the same generator and grid.
            std::vector<Core::IUnit*> Spawn(std::vector<std::shared_ptr<Core::IPlayerSetup>> setups)
            {
                return m_Battle.Generator->SpawnPlayerUnits(*m_Battle.Grid, setups);
            }

            GeneratorBattle m_Battle;
        };

        TEST_F(UnitGeneratorTest, StacksSpawnInSlotOrderWithUnslottedFirstAndEmptyStacksLeftOut)
        {
            auto side = m_Battle.Side(0, {m_Battle.Stack("A", 2), m_Battle.Stack("B", 2), m_Battle.Stack("C", 2),
                                          m_Battle.Stack("Empty", 0), m_Battle.Stack("D", 2)});
            // The army keeps the empty stack, so D is at index 4 and not 3. Slots are keyed by the
            // id of the unit template, not by the position in the army.
            const auto army = side->GetArmy();
            side->Slots = {{army[0]->UnitTemplate()->Id(), 2},
                           {army[2]->UnitTemplate()->Id(), 0},
                           {army[4]->UnitTemplate()->Id(), 2}};
            const auto units = Spawn({side});
            // B has no slot and comes first, C follows with slot 0, and A and D share slot 2 and
            // keep their army order. The empty stack gives no unit.
            EXPECT_EQ(Names(units), (std::vector<std::string>{"B", "C", "A", "D"}));
            // Ids count in spawn order.
            for (size_t i = 0; i < units.size(); ++i)
                EXPECT_EQ(units[i]->InstanceUniqueId(), static_cast<int>(i) + 1);
            std::set<Cell*> cells;
            for (auto* unit : units)
                cells.insert(unit->FrontCell());
            EXPECT_EQ(cells.size(), units.size());
        }

        TEST_F(UnitGeneratorTest, ALayoutPutsTheKthStackInTheKthFlaggedRowsFirstRangeCell)
        {
            // This layout is for armies of three stacks. Rows 1, 3 and 4 are flagged, so the first
            // stack goes to row 1, the second to row 3 and the third to row 4, on both sides.
            m_Battle.Settings->UnitPositionSettings.push_back({3, {false, true, false, true, true}});
            const auto units =
                Spawn({m_Battle.Side(0, {m_Battle.Stack("A", 1), m_Battle.Stack("B", 1), m_Battle.Stack("C", 1)}),
                       m_Battle.Side(1, {m_Battle.Stack("D", 1), m_Battle.Stack("E", 1), m_Battle.Stack("F", 1)})});
            ASSERT_EQ(units.size(), 6u);
            // The first range cell of a row is the first of the grid's order in that row.
            std::vector<std::pair<int, int>> places;
            for (auto* unit : units)
                places.push_back(Place(unit));
            // Side 0's units come before side 1's. The first range column is 0 for side 0 and 6
            // for side 1, whose range is columns 6 and 7.
            EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 1}, {0, 3}, {0, 4}, {6, 1}, {6, 3}, {6, 4}}));
            EXPECT_EQ(units[0]->Orientation(), Core::UnitOrientation::RightFacing);
            EXPECT_EQ(units[3]->Orientation(), Core::UnitOrientation::LeftFacing);

            // No layout for four stacks: the default placement, inside the range.
            const auto four = Spawn({m_Battle.Side(
                0, {m_Battle.Stack("A", 1), m_Battle.Stack("B", 1), m_Battle.Stack("C", 1), m_Battle.Stack("G", 1)})});
            ASSERT_EQ(four.size(), 4u);
            for (auto* unit : four)
                EXPECT_LE(unit->FrontCell()->Column(), 1);
        }

        TEST_F(UnitGeneratorTest, ATwoCellUnitHasItsFrontOneColumnAheadAndTakesBothCells)
        {
            struct Case
            {
                int Player;
                int FrontColumn;
                int OtherColumn;
            };
            // The requested cell (2, 5) becomes the rear half. Side 0 faces right, so its front is
            // column 3; side 1 faces left, so its front is column 1.
            for (const Case c : {Case{0, 3, 2}, Case{1, 1, 2}})
            {
                // Column 2 is covered in both cases. Without this reset the second case would
                // start with it taken, and its mark would no longer prove that this spawn set it.
                for (Cell* cell : m_Battle.Grid->Cells())
                    cell->IsTaken = false;
                auto* unit = m_Battle.Generator->SpawnUnit(*m_Battle.Grid, c.Player, m_Battle.Stack("Ogre", 1, 2),
                                                           m_Battle.At(2, 5));
                ASSERT_NE(unit, nullptr);
                EXPECT_EQ(unit->FrontCell(), m_Battle.At(c.FrontColumn, 5)) << c.Player;
                EXPECT_TRUE(m_Battle.At(c.FrontColumn, 5)->IsTaken);
                EXPECT_TRUE(m_Battle.At(c.OtherColumn, 5)->IsTaken);
                // It stands on its front cell, under the node of its row.
                auto* placed = unit->MonoObject()->Owner()->GetTransform();
                // The names of the row nodes count from 1, so row index 5 hangs under "Row 6".
                EXPECT_EQ(placed->Parent()->Owner()->Name(), "Row 6");
                EXPECT_EQ(placed->Position(), m_Battle.At(c.FrontColumn, 5)->Owner()->GetTransform()->Position());
            }
            // Opened after the successful spawns, so the count of two errors belongs to the two
            // refused calls below: one past the last column, one without a cell.
            Engine::Log::ScopedCapture capture;
            // At the grid's edge there is no cell ahead; nothing is spawned.
            EXPECT_EQ(m_Battle.Generator->SpawnUnit(*m_Battle.Grid, 0, m_Battle.Stack("Ogre", 1, 2), m_Battle.At(7, 0)),
                      nullptr);
            EXPECT_EQ(m_Battle.Generator->SpawnUnit(*m_Battle.Grid, 0, m_Battle.Stack("Ogre", 1, 2), nullptr), nullptr);
            EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2u);
        }

        TEST_F(UnitGeneratorTest, AUnitIsNamedForItsSideAndIdsContinueAcrossBattlesAndSummons)
        {
            auto first = Spawn({m_Battle.Side(1, {m_Battle.Stack("Goblin", 3), m_Battle.Stack("Wolf", 3)})});
            ASSERT_EQ(first.size(), 2u);
            // The name is matched exactly, including the two spaces before the side number.
            EXPECT_EQ(first[0]->MonoObject()->Owner()->Name(), "Goblin player  1");

            // The next battle returns the leftovers to the pool before spawning anew.
            auto second = Spawn({m_Battle.Side(1, {m_Battle.Stack("Goblin", 3), m_Battle.Stack("Wolf", 3)})});
            ASSERT_EQ(second.size(), 2u);
            // The first battle used ids 1 and 2. A new battle does not restart the counter.
            EXPECT_EQ(second[0]->InstanceUniqueId(), 3);
            EXPECT_EQ(second[1]->InstanceUniqueId(), 4);
            // The pooled unit is the same object with a new id, so a pointer kept from the earlier
            // battle now refers to a unit of the current one.
            EXPECT_EQ(second[0], first[0]);
            // Had the leftovers stayed under the rows next to the new units, the total would be
            // more than the two units of this battle.
            size_t underRows = 0;
            for (auto* row : m_Battle.Generator->CanvasRows())
                underRows += row->GetComponentsInChildren<Units::Unit>(true).size();
            EXPECT_EQ(underRows, 2u);

            auto* summoned =
                m_Battle.Generator->SpawnUnit(*m_Battle.Grid, 1, m_Battle.Stack("Imp", 1), m_Battle.At(4, 2));
            ASSERT_NE(summoned, nullptr);
            EXPECT_EQ(summoned->InstanceUniqueId(), 5);
        }

        TEST_F(UnitGeneratorTest, LossesReachTheSetUpOnlyWhenItKeepsThem)
        {
            for (bool persist : {false, true})
            {
                auto stack = m_Battle.Stack("Goblin", 3);
                auto side = m_Battle.Side(0, {stack});
                side->SetPersistLoses(persist);
                const auto units = Spawn({side});
                ASSERT_EQ(units.size(), 1u);
                // Compares identity: with persistence on, the unit works on the set-up's own
                // stack, so losses show up there; with it off, the unit has a different stack
                // object and the set-up's stays as it was.
                EXPECT_EQ(units[0]->Stack() == stack.get(), persist);
            }
        }

        TEST_F(UnitGeneratorTest, AMovedUnitHangsLastUnderItsNewRow)
        {
            const auto units = Spawn({m_Battle.Side(0, {m_Battle.Stack("A", 1), m_Battle.Stack("B", 1)})});
            ASSERT_EQ(units.size(), 2u);
            // Puts another unit under row index 4 first. With the row otherwise empty, the moved
            // unit would be its last child whatever the order of insertion.
            auto* other = m_Battle.Generator->SpawnUnit(*m_Battle.Grid, 0, m_Battle.Stack("C", 1), m_Battle.At(1, 4));
            ASSERT_NE(other, nullptr);
            Core::MovementEventArgs move;
            move.DestinationCell = m_Battle.At(0, 4);
            // Raises the event by hand, so this tests the generator's handler for it and not the
            // movement itself. The sender is the unit to move and the arguments carry its
            // destination.
            units[0]->UnitMoved().Invoke(units[0], move);
            auto* placed = units[0]->MonoObject()->Owner()->GetTransform();
            auto* row = placed->Parent();
            EXPECT_EQ(row->Owner()->Name(), "Row 5");
            EXPECT_EQ(row->GetChild(row->ChildCount() - 1), placed);
            // Without a sender nothing moves.
            units[1]->UnitMoved().Invoke(nullptr, move);
            EXPECT_NE(units[1]->MonoObject()->Owner()->GetTransform()->Parent(), row);
        }

        TEST_F(UnitGeneratorTest, SpawnCellsAreTheFreeRangeCellsThenTheFreeCellsAheadThenNone)
        {
            auto* generator = m_Battle.Generator;
            // Side 1's range is two columns of six rows, which makes 12 free cells on an empty
            // grid.
            EXPECT_EQ(generator->GetPlayerSpawnCells(*m_Battle.Grid, 1).size(), 12u);
            m_Battle.At(6, 0)->IsTaken = true;
            const auto some = generator->GetPlayerSpawnCells(*m_Battle.Grid, 1);
            EXPECT_EQ(some.size(), 11u);
            EXPECT_EQ(std::count(some.begin(), some.end(), m_Battle.At(6, 0)), 0);

            // Takes the whole range, so the generator has to fall back to the cells one step ahead
            // of it. For side 1, which faces left, that is column 5.
            for (Cell* cell : m_Battle.Grid->Cells())
                cell->IsTaken = cell->Column() >= 6;
            const auto ahead = generator->GetPlayerSpawnCells(*m_Battle.Grid, 1);
            // Column 5 ahead of column 6; column 7's ahead cells are in the range, taken.
            EXPECT_EQ(ahead.size(), 6u);
            for (Cell* cell : ahead)
                EXPECT_EQ(cell->Column(), 5);

            // Columns 0 to 4 are still free, yet the result is empty: the fallback looks one
            // column ahead and no farther.
            for (Cell* cell : m_Battle.Grid->Cells())
                cell->IsTaken = cell->Column() >= 5;
            EXPECT_TRUE(generator->GetPlayerSpawnCells(*m_Battle.Grid, 1).empty());
        }

        // Builds an obstacle of the given number of cells. The origin counts but is not listed, so
        // one cell lists nothing and four cells list (1, -1, 0), (2, -2, 0) and (3, -3, 0). The
        // parts of each offset sum to zero, as cube coordinates on a hex grid require.
        std::shared_ptr<Core::Grid::Obstacle> Rock(int cells, Core::Grid::CellRange range)
        {
            auto rock = std::make_shared<Core::Grid::Obstacle>();
            rock->GenerationRange = range;
            for (int i = 1; i < cells; ++i)
                rock->ConcreteOcupiedCoordinates.push_back(
                    Engine::Vector3{static_cast<float>(i), static_cast<float>(-i), 0.0f});
            return rock;
        }

        TEST_F(UnitGeneratorTest, ObstaclesKeepToTheBudgetTheAttemptsAndUniqueness)
        {
            // Columns 3 and 4, rows 1 to 4: eight cells clear of both sides' ranges, enough room
            // for the budgets of the cases that place something.
            const Core::Grid::CellRange middle{{3.0f, 1.0f}, {4.0f, 4.0f}};
            struct Case
            {
                const char* Name;
                int Budget;
                bool Unique;
                std::vector<Core::Grid::ObstacleWithGraphic> Obstacles;
                size_t Expected;
            };
            // The budget counts cells, not obstacles: 3 pays for three one-cell rocks but not for
            // one rock of four cells. With unique kinds the list itself is the limit, so two kinds
            // give two rocks and 3 of the 5 cells stay unspent. A range off the grid has no cell
            // to offer, so those attempts end with nothing placed.
            const Case cases[] = {
                {"no budget", 0, false, {{false, Rock(1, middle), nullptr}}, 0},
                {"only kinds above the budget", 3, false, {{false, Rock(4, middle), nullptr}}, 0},
                {"the budget spent cell by cell", 3, false, {{false, Rock(1, middle), nullptr}}, 3},
                {"each kind once", 5, true, {{false, Rock(1, middle), nullptr}, {false, Rock(1, middle), nullptr}}, 2},
                {"a range off the grid fails its attempts",
                 5,
                 false,
                 {{false, Rock(1, {{20.0f, 20.0f}, {21.0f, 21.0f}}), nullptr}},
                 0},
            };
            for (const auto& c : cases)
            {
                // The blocking rocks of the case before have taken their cells; freeing them gives
                // each case an empty grid.
                for (Cell* cell : m_Battle.Grid->Cells())
                    cell->IsTaken = false;
                Core::Grid::ObstaclesSetup setup{c.Budget, c.Unique, c.Obstacles};
                EXPECT_EQ(m_Battle.Generator->SpawnObstacles(*m_Battle.Grid, setup).size(), c.Expected) << c.Name;
            }

            // Every attempt hits a taken cell: 20 attempts of two draws each (kind, origin).
            for (Cell* cell : m_Battle.Grid->Cells())
                cell->IsTaken = true;
            // Scripted draws make the attempts countable. The budget of 100 in the setup below is
            // far from spent, so it is the limit on attempts that ends the search.
            Engine::Random::ScriptDraws(std::vector<float>(100, 0.0f));
            Core::Grid::ObstaclesSetup blocked{100, false, {{false, Rock(1, middle), nullptr}}};
            EXPECT_TRUE(m_Battle.Generator->SpawnObstacles(*m_Battle.Grid, blocked).empty());
            // 20 attempts of two draws use 40 of the 100, which leaves 60. Adding a draw to an
            // attempt changes this number.
            EXPECT_EQ(Engine::Random::ScriptedDrawsLeft(), 60u);
            // A unique kind that did not fit is not tried again.
            blocked.UniqueObstacles = true;
            EXPECT_TRUE(m_Battle.Generator->SpawnObstacles(*m_Battle.Grid, blocked).empty());
            // One kind, tried once, takes two more draws from the same script: 60 - 2 = 58.
            EXPECT_EQ(Engine::Random::ScriptedDrawsLeft(), 58u);
            // There are still 58 scripted draws left, so the script has to end here before the
            // next spawn draws its own numbers.
            Engine::Random::Reset();

            // A non-blocking obstacle uses the budget and shows, but leaves its cell free.
            for (Cell* cell : m_Battle.Grid->Cells())
                cell->IsTaken = false;
            Core::Grid::ObstaclesSetup grass{1, false, {{true, Rock(1, middle), nullptr}}};
            const auto placed = m_Battle.Generator->SpawnObstacles(*m_Battle.Grid, grass);
            // The cell stays free and could be chosen again, so a count of one shows that the
            // obstacle was charged to the budget of 1.
            ASSERT_EQ(placed.size(), 1u);
            for (Cell* cell : m_Battle.Grid->Cells())
                EXPECT_FALSE(cell->IsTaken);
            EXPECT_NE(placed[0]->Owner()->GetTransform()->Parent(), nullptr);
        }

        TEST_F(UnitGeneratorTest, ANewBattleClearsTheObstaclesLeftUnderTheRows)
        {
            const Core::Grid::CellRange middle{{3.0f, 1.0f}, {4.0f, 4.0f}};
            Core::Grid::ObstaclesSetup setup{2, false, {{false, Rock(1, middle), nullptr}}};
            const auto first = m_Battle.Generator->SpawnObstacles(*m_Battle.Grid, setup);
            ASSERT_EQ(first.size(), 2u);
            // The marks of the first obstacles are cleared by hand, so the second call starts with
            // the whole range open.
            for (Cell* cell : m_Battle.Grid->Cells())
                cell->IsTaken = false;
            m_Battle.Generator->SpawnObstacles(*m_Battle.Grid, setup);
            // The old obstacles are marked for destruction but not yet gone, which is why the
            // pointers from the first call can still be read here.
            for (auto* obstacle : first)
                EXPECT_TRUE(obstacle->Owner()->IsDestroyPending());
        }

        TEST_F(UnitGeneratorTest, DataThatDoesNotFitTheGridIsReportedAndWorkedAround)
        {
            // Stays open for the whole test. The first step is expected to log one warning and the
            // second one error, so the two counts do not mix.
            Engine::Log::ScopedCapture capture;
            // A flagged row beyond the grid: the default placement, with a warning.
            m_Battle.Settings->UnitPositionSettings.push_back(
                {2, {false, false, false, false, false, false, false, true, true}});
            const auto placed = Spawn({m_Battle.Side(0, {m_Battle.Stack("A", 1), m_Battle.Stack("B", 1)})});
            EXPECT_EQ(placed.size(), 2u);
            EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);

            // A side without a deployment range spawns nothing.
            EXPECT_TRUE(Spawn({m_Battle.Side(4, {m_Battle.Stack("A", 1)})}).empty());
            EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
        }

        TEST_F(UnitGeneratorTest, AStackWhoseCellIsTakenMovesToTheFirstFreeRangeCellOrIsLeftOut)
        {
            // For an army of one stack, with row 1 flagged: the stack would stand on (0, 1).
            m_Battle.Settings->UnitPositionSettings.push_back({1, {false, true}});
            // An obstacle on the layout's cell (column 0, row 1).
            const Core::Grid::CellRange cell{{0.0f, 1.0f}, {0.0f, 1.0f}};
            // The range starts and ends on the same cell and the budget pays for one, so the
            // random origin has one possible result.
            Core::Grid::ObstaclesSetup setup{1, false, {{false, Rock(1, cell), nullptr}}};
            ASSERT_EQ(m_Battle.Generator->SpawnObstacles(*m_Battle.Grid, setup).size(), 1u);
            const auto units = Spawn({m_Battle.Side(0, {m_Battle.Stack("A", 1)})});
            ASSERT_EQ(units.size(), 1u);
            // The range in grid order starts with the top row's cells.
            EXPECT_EQ(units[0]->FrontCell(), m_Battle.At(0, 5));

            for (Cell* each : m_Battle.Grid->Cells())
                each->IsTaken = true;
            Engine::Log::ScopedCapture capture;
            // With the whole grid taken, the fallback finds no range cell either. The stack is
            // left out with one error and gets no null entry in the result.
            EXPECT_TRUE(Spawn({m_Battle.Side(0, {m_Battle.Stack("B", 1)})}).empty());
            EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
        }
    } // namespace
} // namespace PlayersTests

namespace PlayersTests
{
    namespace
    {
        // Three stacks have no layout and start at random: a battle's spawn takes those picks from the
        // battle's stream, so its seed places them alike whatever the global stream drew before.
        TEST(UnitGeneratorBehaviours, ABattlesSpawnPlacesStacksWithoutALayoutFromTheBattlesStream)
        {
            std::vector<std::vector<std::pair<int, int>>> placements;
            // The seed of the global stream changes with each pass while the battle's own stream
            // starts from 7 every time, so a pick taken from the global stream would show up as a
            // different placement.
            for (const int32_t globalSeed : {1, 2, 3, 4})
            {
                // A new battle per pass keeps taken cells and pooled units of one pass out of the
                // next.
                GeneratorBattle battle;
                // Seeded after the battle has been built, so draws made while building it cannot
                // shift the global stream.
                Engine::Random::InitState(globalSeed);
                auto side = battle.Side(1, {battle.Stack("A", 2), battle.Stack("B", 2), battle.Stack("C", 2)});
                Korvel::Framework::Core::Randomization::SeedRandom stream(7);
                std::vector<std::pair<int, int>> places;
                for (const auto* unit : battle.Generator->SpawnBattleUnits(*battle.Grid, {side}, &stream))
                    places.push_back(Place(unit));
                ASSERT_EQ(places.size(), 3u);
                placements.push_back(places);
            }
            // The actual cells do not matter, just that they agree; comparing with the first pass
            // avoids writing down the results of the random generator.
            for (const auto& places : placements)
                EXPECT_EQ(places, placements.front());
        }

        TEST(UnitGeneratorBehaviours, AUnitGetsItsAttackAndDefenseFromTheFactoriesAtItsLevel)
        {
            GeneratorBattle battle;
            auto sword = std::make_shared<Units::BasicAttack>();
            auto shield = std::make_shared<Units::BasicDefense>();
            // Both factories are replaced before Initialize is called, so the generator starts
            // with the templates this test holds and can compare the unit's parts with them.
            battle.Generator->AttackFactory = std::make_shared<Units::UnitAttackTypeFactory>();
            battle.Generator->AttackFactory->Default.MelleAttack = sword;
            battle.Generator->DefenseTypeFactory = std::make_shared<Units::UnitDefenseTypeFactory>();
            battle.Generator->DefenseTypeFactory->DefaultDefense = shield;
            FakeGameContext context;
            battle.Generator->Initialize(context);

            const auto units =
                battle.Generator->SpawnPlayerUnits(*battle.Grid, {battle.Side(0, {battle.Stack("Knight", 2)})});
            ASSERT_EQ(units.size(), 1u);
            // Each unit fights with its own copies, not with the designer's templates.
            ASSERT_NE(units[0]->Attack(), nullptr);
            ASSERT_NE(units[0]->Defense(), nullptr);
            EXPECT_NE(static_cast<const void*>(units[0]->Attack()), static_cast<const void*>(sword.get()));
            EXPECT_NE(static_cast<const void*>(units[0]->Defense()), static_cast<const void*>(shield.get()));
        }

        // No unit of the game is attackless by design: one that would be is refused, named.
        TEST(UnitGeneratorBehaviours, AUnitThatWouldHaveNoAttackIsLeftOutNamingIt)
        {
            struct Case
            {
                const char* What;
                // Damages one part of an otherwise working battle or stack before the spawn, so
                // the refusal can be traced to that part.
                std::function<void(GeneratorBattle& battle, Units::CardUnitStack& stack)> Break;
                // The part of the message after the common prefix. It names the unit and the
                // object whose data is missing, so a change of wording in the generator must be
                // made here too.
                std::string Refusal;
            };
            const std::vector<Case> cases = {
                {"no attack factory",
                 [](GeneratorBattle& battle, Units::CardUnitStack&) { battle.Generator->AttackFactory = nullptr; },
                 "The unit Knight cannot be made: the unit generator 'generator' has no attack factory"},
                {"no melee attack",
                 [](GeneratorBattle& battle, Units::CardUnitStack&)
                 { battle.Generator->AttackFactory->Default.MelleAttack = {}; },
                 "The unit Knight cannot be made: the attack factory 'Attacks' has no melee attack for it"},
                {"no ranged attack for a ranged card",
                 [](GeneratorBattle&, Units::CardUnitStack& stack)
                 {
                     // The attack type follows the card, which is reached through the stack's
                     // template. Making the card ranged while the fixture's factory has no ranged
                     // attack leaves nothing to give the unit.
                     auto card = std::dynamic_pointer_cast<::Scripts::Runtime::Cards::Units::ZelvanUnitTemplate>(
                                     stack.UnitTemplate())
                                     ->Card()
                                     .Asset();
                     card->SetCardType(std::make_shared<Units::UnitType>("ranged", true, false, "Ranged", ""));
                 },
                 "The unit Knight cannot be made: the attack factory 'Attacks' has no ranged attack for it"},
            };
            for (const Case& c : cases)
            {
                GeneratorBattle battle;
                // Has to come before Break, because the first case sets the factory to null. The
                // name then appears in the refusals of the other two cases.
                battle.Generator->AttackFactory->SetName("Attacks");
                const auto stack = battle.Stack("Knight", 2);
                c.Break(battle, *stack);
                Engine::Log::ScopedCapture capture;
                EXPECT_TRUE(battle.Generator->SpawnPlayerUnits(*battle.Grid, {battle.Side(0, {stack})}).empty())
                    << c.What;
                EXPECT_TRUE(capture.Contains("A unit of side 0 could not be made and is left out: " + c.Refusal))
                    << c.What;
                // The refusal must come before a unit is made or fetched; otherwise a half-made
                // unit would be found in the world.
                EXPECT_TRUE(battle.Runtime.GetWorld().FindObjectsOfType<Units::Unit>().empty())
                    << c.What << ": no unit is taken from the pool";
                // The counter still stands at its first value, so a refused unit leaves no gap in
                // the ids.
                EXPECT_EQ(battle.Generator->NextUnitId(), 1) << c.What;
            }
        }

        TEST(UnitGeneratorBehaviours, AUnitMovesWithItsOwnCopyOfItsDefinitionsMovement)
        {
            GeneratorBattle battle;
            auto knight = battle.Stack("Knight", 2);
            auto squire = battle.Stack("Knight", 1);
            // Opened before the first spawn, so the later check for zero errors covers the two
            // normal units. The same capture then catches the message about the statue.
            Engine::Log::ScopedCapture capture;
            const auto units = battle.Generator->SpawnPlayerUnits(*battle.Grid, {battle.Side(0, {knight, squire})});
            ASSERT_EQ(units.size(), 2u);
            auto* first = dynamic_cast<Units::UnitMovementType*>(units[0]->Movement());
            auto* second = dynamic_cast<Units::UnitMovementType*>(units[1]->Movement());
            ASSERT_NE(first, nullptr);
            ASSERT_NE(second, nullptr);
            EXPECT_NE(first, battle.Walking.get()) << "not the designer's asset";
            // Both stacks are called "Knight" and use the same movement asset, yet their units
            // must not share an object, or a change to one would reach the other.
            EXPECT_NE(first, second);
            EXPECT_TRUE(first->Enabled());
            // Enabling happened on the copies. The asset is shared by later units, so it has to
            // stay as it was.
            EXPECT_FALSE(battle.Walking->Enabled());
            EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0u);

            // A definition without one: the unit is still made, it stands still, and the data
            // fault is reported.
            auto stuck = battle.Stack("Statue", 1);
            // Empties the movement in the definition behind the stack's template, before the unit
            // is made from it.
            std::dynamic_pointer_cast<::Scripts::Runtime::Cards::Units::ZelvanUnitTemplate>(stuck->UnitTemplate())
                ->Definition()
                ->Movement = {};
            const auto alone = battle.Generator->SpawnPlayerUnits(*battle.Grid, {battle.Side(1, {stuck})});
            ASSERT_EQ(alone.size(), 1u);
            // Unlike a missing attack, a missing movement does not stop the unit from being made,
            // so code that reads Movement has to expect null.
            EXPECT_EQ(alone[0]->Movement(), nullptr);
            EXPECT_TRUE(capture.Contains("Statue has no movement"));
        }
    } // namespace
} // namespace PlayersTests

namespace PlayersTests
{
    namespace
    {
        TEST(UnitSpawnPositionSelector, TheBandOfASlotFollowsItsPlaceInTheArmy)
        {
            GeneratorBattle battle;
            // Side 0's range: columns 0 and 1 of rows 0 to 5; five army slots.
            const auto range = Core::Grid::CellRange{{0.0f, 0.0f}, {1.0f, 5.0f}}.GetCellsInRange(battle.Grid->Cells());
            struct Case
            {
                int Position;
                std::vector<int> Rows;
            };
            // Six rows over five slots leave one row per slot, so slots 1 and 2 get the row of
            // their own number. The end slots are wider: slot 0 takes rows 0 and 1, slot 4 the
            // last two, 4 and 5. Bands may therefore overlap, as row 1 belongs to slots 0 and 1.
            // Position -1 stands for a stack without a slot and gives the whole range.
            const Case cases[] = {
                {-1, {0, 1, 2, 3, 4, 5}}, {0, {0, 1}}, {1, {1}}, {2, {2}}, {4, {4, 5}},
            };
            for (const auto& c : cases)
            {
                std::set<int> rows;
                for (Cell* cell : Core::UnitSpawnPositionSelector::GetPossibleCells(range, c.Position, 5))
                    rows.insert(cell->Row());
                EXPECT_EQ(rows, std::set<int>(c.Rows.begin(), c.Rows.end())) << c.Position;
            }
            // A band whose cells are all taken gives the whole range.
            battle.At(0, 2)->IsTaken = true;
            battle.At(1, 2)->IsTaken = true;
            // Slot 2's band is row 2, whose two cells were just taken. The result has all 12
            // cells, including those two, so a caller must still skip the taken ones.
            EXPECT_EQ(Core::UnitSpawnPositionSelector::GetPossibleCells(range, 2, 5).size(), range.size());
        }

        TEST(UnitSpawnPositionSelector, BandsFollowTheRowCountAndTheNumberOfSlots)
        {
            // Four columns and ten rows, so that the number of rows divides evenly by five slots
            // but not by seven.
            GeneratorBattle battle(4, 10);
            const auto range = Core::Grid::CellRange{{0.0f, 0.0f}, {1.0f, 9.0f}}.GetCellsInRange(battle.Grid->Cells());
            struct Case
            {
                int Slots;
                int Position;
                std::vector<int> Rows;
            };
            const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
            // With five slots, 10 / 5 = 2 rows each, so slot 3 starts at row 6. With seven, the
            // division gives 1 and slot 1 is row 1, but the last slot takes the final two rows, 8
            // and 9. With no slots at all nothing is divided: slot 0 still gets the first two rows
            // and slot 3 the whole range.
            const Case cases[] = {
                {5, 0, {0, 1}}, {5, 1, {2, 3}}, {5, 2, {4, 5}}, {5, 3, {6, 7}}, {5, 4, {8, 9}},
                {7, 1, {1}},    {7, 6, {8, 9}}, {0, 0, {0, 1}}, {0, 3, all},    {5, -1, all},
            };
            for (const auto& c : cases)
            {
                std::set<int> rows;
                for (Cell* cell : Core::UnitSpawnPositionSelector::GetPossibleCells(range, c.Position, c.Slots))
                    rows.insert(cell->Row());
                EXPECT_EQ(rows, std::set<int>(c.Rows.begin(), c.Rows.end()))
                    << c.Slots << " slots, slot " << c.Position;
            }
        }

        TEST(UnitSpawnPositionSelector, NoStackGetsATakenOrAlreadyChosenCellAndAStackWithoutAFreeOneGetsNone)
        {
            GeneratorBattle battle;
            const auto range = Core::Grid::CellRange{{0.0f, 0.0f}, {1.0f, 5.0f}}.GetCellsInRange(battle.Grid->Cells());
            for (Cell* cell : range)
                cell->IsTaken = true;
            // Free: one cell of slot 0's band and one far from it.
            battle.At(0, 1)->IsTaken = false;
            battle.At(1, 4)->IsTaken = false;
            std::vector<std::shared_ptr<Units::CardUnitStack>> stacks;
            for (const char* name : {"A", "B", "C"})
                stacks.push_back(battle.Stack(name, 1));
            auto side = battle.Side(0, stacks);
            // Puts the three stacks in slot 0 so that they compete for one band, rows 0 and 1,
            // where a single cell is free.
            for (const auto& stack : stacks)
                side->Slots[stack->UnitTemplate()->Id()] = 0;
            Core::UnitSpawnPositionSelector selector;
            // The result has one entry per stack in army order, with null for a stack that got no
            // cell. The picks are not marked as taken on the grid by this test, so the selector
            // itself must remember what it has given out.
            const auto cells = selector.GetUnitCells(range, side->GetArmy(), *side);
            // The band's free cell, then the range's last free cell, then nothing.
            EXPECT_EQ(cells, (std::vector<Cell*>{battle.At(0, 1), battle.At(1, 4), nullptr}));
        }

        TEST(UnitSpawnPositionSelector, EachStackGetsACellOfItsBandAndUnslottedStacksNeverShareOne)
        {
            GeneratorBattle battle;
            const auto range = Core::Grid::CellRange{{0.0f, 0.0f}, {1.0f, 5.0f}}.GetCellsInRange(battle.Grid->Cells());
            std::vector<std::shared_ptr<Units::CardUnitStack>> stacks;
            for (const char* name : {"A", "B", "C", "D", "E", "F"})
                stacks.push_back(battle.Stack(name, 1));
            auto side = battle.Side(0, stacks);
            // A alone has a slot; the other five are placed without a band.
            side->Slots = {{stacks[0]->UnitTemplate()->Id(), 0}};
            Core::UnitSpawnPositionSelector selector;
            // The range is const here, so the list that shrinks with the picks is a copy and the
            // caller's range stays whole.
            const auto cells = selector.GetUnitCells(range, side->GetArmy(), *side);
            ASSERT_EQ(cells.size(), stacks.size());
            // Slot 0's band is rows 0 and 1, in whichever column the random pick falls.
            EXPECT_LE(cells[0]->Row(), 1);
            // The unslotted ones pick from the range list itself, which loses each pick.
            std::set<Cell*> unslotted(cells.begin() + 1, cells.end());
            // A set drops duplicates, so five distinct cells for five stacks means that no two of
            // them were given the same one.
            EXPECT_EQ(unslotted.size(), stacks.size() - 1);
        }
    } // namespace
} // namespace PlayersTests
