/*
 * Runs the spawn action against a plain hex grid, a generator that records its calls and two sides
 * with heroes, and checks where a unit lands, in which order it is set up and what happens when no
 * place can be found. The fixture wires these parts into one battle context. A test marks cells as
 * taken, awaits the action through the headless runtime, then reads the action, the generator's
 * records or the shared call log; two tests call the placement checks directly instead. Marks and
 * spawned units last through a test, so its later steps build on the earlier ones.
 */
#include "game/SidesTesting/PlayersFakes.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyLocator.h"
#include "game/Players/SpawnUnitAction.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitBuffTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace PlayersTests
{
    namespace
    {
        using Core::SpawnUnitAction;
        using Core::Grid::Cell;
        namespace Units = ::Scripts::Runtime::Units;

        // Wraps the fakes' hex grid in the cell holder interface that the battle context expects.
        // GridRoot is null because no scene objects stand behind these cells, so code that needs a
        // root object cannot be tested on it.
        class TallGrid final : public Core::ICellHolder
        {
        public:
            TallGrid(int width, int height) : m_Grid(width, height) {}
            const std::vector<Cell*>& Cells() override { return m_Grid.Cells; }
            Engine::SceneObject* GridRoot() override { return nullptr; }
            Cell* GetByOffset(int x, int y) override { return m_Grid.At(x, y); }
            Cell* At(int x, int y) const { return m_Grid.At(x, y); }

        private:
            HexGrid m_Grid;
        };

        // Spawns plain units on the cell it is given and hands out a fixed spawn area.
        class SpawningGenerator final : public Core::IUnitGenerator
        {
        public:
            explicit SpawningGenerator(CallLog* log) : m_Log(log) {}

            std::vector<Cell*> SpawnArea;
            // Gets one entry per SpawnUnit call, in call order, so an unchanged size shows that
            // the action gave up before reaching the generator.
            std::vector<Cell*> SpawnedAt;
            // Owns the units until the test ends, since DestroyUnit does nothing. The pointers
            // handed out stay valid while the vector grows, because it moves the owning pointers
            // and not the units.
            std::vector<std::unique_ptr<FakeUnit>> Units;

            std::vector<Cell*> GetPlayerSpawnCells(Core::ICellHolder&, int) override { return SpawnArea; }
            std::vector<Core::IUnit*> SpawnPlayerUnits(Core::ICellHolder&,
                                                       const std::vector<std::shared_ptr<Core::IPlayerSetup>>&) override
            {
                return {};
            }
            Core::IUnit* SpawnUnit(Core::ICellHolder& grid, int player, std::shared_ptr<Core::IUnitStack> stack,
                                   Cell* cell) override
            {
                SpawnedAt.push_back(cell);
                auto& unit = *Units.emplace_back(
                    std::make_unique<FakeUnit>(stack->UnitTemplate()->Name(), player, 4.0f, stack->Count(), m_Log));
                // Puts the unit on the grid, which later spawns depend on: the action treats a
                // cell with a living unit on it differently from one that is merely marked taken.
                unit.SetFrontCell(grid.Cells(), cell);
                return &unit;
            }
            void DestroyUnit(Core::IUnit*) override {}

        private:
            CallLog* m_Log;
        };

        class SpawnUnitActionTest : public ::testing::Test
        {
        protected:
            void SetUp() override
            {
                // A fixed seed makes the random choice of a spawn cell the same in each run.
                Engine::Random::InitState(11);
                m_Context.Grid = &m_Grid;
                m_Context.Units = std::make_unique<Core::BattleUnitsCollection>();
                // The cast hands the locator the interface type, so the fake is registered as the
                // unit generator and not as its own class.
                m_Locator.Register(static_cast<Core::IUnitGenerator*>(&m_Generator));
                m_Context.CombatLocator = &m_Locator;
                // Sides 0 and 1 are added in order, so a side's number is also its index in
                // m_Heroes and m_Context.Players. The tests index both by side.
                for (int side = 0; side < 2; ++side)
                {
                    auto hero = std::make_shared<BattleHero>();
                    hero->Hero()->Stats.Attack = 1;
                    auto player = std::make_shared<Core::Players::ZelvanPlayer>(std::make_shared<ScriptedBrain>("b"));
                    player->SetPlayerNumber(side);
                    player->ChangeHero(hero);
                    m_Heroes.push_back(hero);
                    m_Context.Players.push_back(player);
                }
            }

            // The size is the number of neighbouring cells in a row that the unit covers; the
            // tests for multi-cell units pass 2.
            std::shared_ptr<Units::CardUnitStack> Stack(const std::string& name, int size = 1)
            {
                auto stack = std::make_shared<Units::CardUnitStack>();
                stack->SetUnitTemplate(std::make_shared<FakeTemplate>(7, name, size));
                stack->SetCount(3);
                return stack;
            }

            // Every cell taken but those listed (column, row).
            void TakeAllBut(std::initializer_list<std::pair<int, int>> free)
            {
                // Writes the mark of each cell, so the listed ones become free even if an earlier
                // step took them. With an empty list none_of is true throughout, which takes the
                // whole grid.
                for (Cell* cell : m_Grid.Cells())
                    cell->IsTaken =
                        std::none_of(free.begin(), free.end(),
                                     [cell](const auto& position)
                                     { return cell->Column() == position.first && cell->Row() == position.second; });
            }

            // Waits until the asynchronous action has finished, so the checks after it see the
            // final state.
            void Run(SpawnUnitAction& action) { m_Runtime.Await(action.ExecuteAsync(m_Context, {})); }

            Engine::Testing::HeadlessRuntime m_Runtime;
            CallLog m_Log;
            // The declaration order matters here: the generator points to the log, the context to
            // the grid and the locator. Members are destroyed in reverse, so what is pointed to
            // has to be declared first.
            TallGrid m_Grid{6, 10};
            SpawningGenerator m_Generator{&m_Log};
            Korvel::Framework::Core::DependencyLocator<Engine::RootType> m_Locator{true};
            Core::BattleContext m_Context;
            std::vector<std::shared_ptr<BattleHero>> m_Heroes;
        };

        TEST_F(SpawnUnitActionTest, TheNewUnitGetsTheHeroBonusesThenTheAbilityHooksThenTheActiveModifiers)
        {
            m_Heroes[1]->Effects.push_back(std::make_shared<RecordingEffect>("ability", &m_Log));
            m_Context.Players[1]->SetPlayerNumber(1);
            FakeGameContext gameContext;
            static_cast<Core::Players::ZelvanPlayer&>(*m_Context.Players[1]).Initialize(gameContext);

            auto kind = std::make_shared<Units::UnitBuffTemplate>();
            kind->Name = "Speed";
            kind->m_BuffTypeReference = "MovementBuff";
            auto applies = std::make_shared<Core::UnitBuffCombatModificator>();
            applies->Buffs->push_back({kind, 1});
            auto otherSide = std::make_shared<Core::UnitBuffCombatModificator>(*applies);
            // The condition asks for side 0 while the unit spawns for side 1, so this modifier
            // must add nothing. It stands first in the list, which also shows that a modifier that
            // does not apply does not stop the next one.
            otherSide->Condition = std::make_shared<Units::UnitConditions>();
            otherSide->Condition->Conditions.push_back(std::make_shared<Units::PlayerNumberCondition>(0));
            m_Context.ActiveCombatModificators = {otherSide, applies};

            SpawnUnitAction action(Stack("Ghost"), m_Grid.At(1, 1), 1, false);
            Run(action);

            // The two silent buffs before the hook are the hero's, and the hook reports exactly
            // those 2. The third buff comes from the one modifier that applies; were the modifiers
            // run before the hook, it would report 3.
            const CallLog expected{"Ghost: InitializeAsync", "Ghost: AddBuff(silent)", "Ghost: AddBuff(silent)",
                                   "ability: entered Ghost with 2 buffs", "Ghost: AddBuff(silent)"};
            EXPECT_EQ(m_Log, expected);
            ASSERT_NE(action.SpawnedUnit(), nullptr);
            EXPECT_TRUE(m_Context.Units->Contains(action.SpawnedUnit()));
            EXPECT_EQ(m_Generator.SpawnedAt, std::vector<Cell*>{m_Grid.At(1, 1)});
        }

        TEST_F(SpawnUnitActionTest, ASingleCellUnitMovesOffATakenCellToTheNearestFreeOneAndWithoutOneAnySpawnCell)
        {
            SpawnUnitAction free(Stack("Imp"), m_Grid.At(2, 2), 0, false);
            Run(free);
            EXPECT_EQ(free.Position(), m_Grid.At(2, 2));

            // The first unit now lives on the requested cell: the next one goes to the nearest
            // free cell.
            TakeAllBut({{0, 0}, {2, 4}, {5, 9}});
            // From (2, 2) the free cell (2, 4) is two rows away in the same column, while (0, 0)
            // is off by two in both directions and (5, 9) lies farther still.
            SpawnUnitAction onTaken(Stack("Imp"), m_Grid.At(2, 2), 0, false);
            Run(onTaken);
            EXPECT_EQ(onTaken.Position(), m_Grid.At(2, 4));
            EXPECT_EQ(m_Generator.SpawnedAt.back(), m_Grid.At(2, 4));

            // A cell only marked taken, with no living unit on it (a stack dying there), is kept.
            m_Grid.At(3, 3)->IsTaken = true;
            SpawnUnitAction onGrave(Stack("Imp"), m_Grid.At(3, 3), 0, false);
            Run(onGrave);
            EXPECT_EQ(onGrave.Position(), m_Grid.At(3, 3));

            // Nowhere free: nothing is spawned.
            TakeAllBut({});
            // The spawn area is still empty at this point, so there is no fallback cell either.
            // Filling it earlier would change what this step tests.
            const size_t spawned = m_Generator.SpawnedAt.size();
            SpawnUnitAction full(Stack("Imp"), m_Grid.At(2, 2), 0, false);
            Run(full);
            EXPECT_EQ(full.SpawnedUnit(), nullptr);
            EXPECT_EQ(m_Generator.SpawnedAt.size(), spawned);
            TakeAllBut({{0, 4}, {0, 5}});

            m_Generator.SpawnArea = {m_Grid.At(0, 4), m_Grid.At(0, 5)};
            SpawnUnitAction anywhere(Stack("Imp"), nullptr, 0, false);
            Run(anywhere);
            // Either spawn cell is a valid random pick, so the check accepts both and then
            // compares the choice with the cell the generator was given.
            EXPECT_NE(std::find(m_Generator.SpawnArea.begin(), m_Generator.SpawnArea.end(), anywhere.Position()),
                      m_Generator.SpawnArea.end());
            EXPECT_EQ(m_Generator.SpawnedAt.back(), anywhere.Position());
        }

        TEST_F(SpawnUnitActionTest, AMultiCellUnitWalksAwayFromTheRequestedRowAndFlipsAtTheEdge)
        {
            // Side 1 covers the requested column and the one before it.
            struct Case
            {
                const char* Name;
                int RequestedRow;
                std::vector<int> FreeRows;
                // The row the unit ends in, or -1 when the search must fail.
                int Expected;
            };
            // Trace for row 2 with row 5 free: the steps up try rows 1 and 0, the third would
            // leave the grid, so the search flips and tries 2 + 3 = 5. Rows 3 and 4 lie at
            // distances already used up, which is why freeing just those finds nothing. From row 0
            // the first step already leaves the grid, so row 1 is tried at distance 1.
            const Case cases[] = {
                {"the requested row itself", 2, {2, 1}, 2},
                {"upwards first", 2, {1, 5}, 1},
                {"past the top, on the other side at the reached distance", 2, {5}, 5},
                {"rows nearer on the other side are never tried", 2, {3, 4}, -1},
                {"from the top row it goes down from the first step", 0, {1}, 1},
            };
            for (const auto& c : cases)
            {
                // Frees whole rows, so the columns do not limit the search, and rewrites all marks
                // so that no case inherits those of the one before.
                for (Cell* cell : m_Grid.Cells())
                    cell->IsTaken = std::find(c.FreeRows.begin(), c.FreeRows.end(), cell->Row()) == c.FreeRows.end();
                SpawnUnitAction action(Stack("Wyrm", 2), m_Grid.At(3, c.RequestedRow), 1, false);
                const bool found = action.TryToAdjustSpawnLocation(m_Context);
                EXPECT_EQ(found, c.Expected >= 0) << c.Name;
                if (found)
                {
                    EXPECT_EQ(action.Position(), m_Grid.At(3, c.Expected)) << c.Name;
                }
            }
        }

        TEST_F(SpawnUnitActionTest, TheCheckedCellsAreTheOnesTheUnitWouldCover)
        {
            TakeAllBut({{2, 4}, {3, 4}});
            // Side 1 faces left: its front is one column before the given cell and it covers both.
            EXPECT_TRUE(
                SpawnUnitAction(Stack("Wyrm", 2), nullptr, 1, false).CheckSpawnCells(m_Context, m_Grid.At(3, 4)));
            // The given cell is free, but from column 2 the unit would also cover column 1, which
            // is taken.
            EXPECT_FALSE(
                SpawnUnitAction(Stack("Wyrm", 2), nullptr, 1, false).CheckSpawnCells(m_Context, m_Grid.At(2, 4)));
            // Side 0 faces right and covers the given cell and the one after it.
            EXPECT_TRUE(
                SpawnUnitAction(Stack("Wyrm", 2), nullptr, 0, false).CheckSpawnCells(m_Context, m_Grid.At(2, 4)));
            // Off the grid counts as not free.
            EXPECT_FALSE(
                SpawnUnitAction(Stack("Wyrm", 2), nullptr, 1, false).CheckSpawnCells(m_Context, m_Grid.At(0, 4)));
        }

        TEST_F(SpawnUnitActionTest, NoPlacementForAMultiCellUnitFallsBackToARandomSpawnCell)
        {
            TakeAllBut({});
            // A single spawn cell makes the random pick predictable. It is marked taken like the
            // rest of the grid, so the fallback is seen to use the cell without asking whether it
            // is free.
            m_Generator.SpawnArea = {m_Grid.At(5, 9)};
            Engine::Log::ScopedCapture capture;
            SpawnUnitAction action(Stack("Wyrm", 2), m_Grid.At(3, 2), 1, false);
            Run(action);
            EXPECT_TRUE(capture.Contains("Spawning to position can`t find valid target selecting random"));
            EXPECT_EQ(m_Generator.SpawnedAt, std::vector<Cell*>{m_Grid.At(5, 9)});
        }

        TEST_F(SpawnUnitActionTest, NoSideOrNoCellSpawnsNothingWithAnError)
        {
            Engine::Log::ScopedCapture capture;
            // The fixture has sides 0 and 1, so 5 matches no player even though the requested cell
            // is free.
            SpawnUnitAction noSide(Stack("Imp"), m_Grid.At(1, 1), 5, false);
            Run(noSide);
            // Without a requested cell the action turns to the spawn area, which is empty in this
            // test.
            SpawnUnitAction noCell(Stack("Imp"), nullptr, 0, false);
            Run(noCell);
            EXPECT_TRUE(m_Generator.SpawnedAt.empty());
            EXPECT_EQ(noSide.SpawnedUnit(), nullptr);
            EXPECT_EQ(noCell.SpawnedUnit(), nullptr);
            EXPECT_EQ(m_Context.Units->Count(), 0);
            EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2u);
        }
    } // namespace
} // namespace PlayersTests
