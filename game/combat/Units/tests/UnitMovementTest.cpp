/*
 * Checks how units walk, fly and teleport across the battle grid: timing, occupied cells, movement
 * points, events, cancellation and the paths they choose. Place puts a unit with the given
 * movement on a cell and copies each of its UnitMoved events into reports; the tests start Move,
 * let the runtime run until the task ends, and compare reports, cells and elapsed scaled time.
 * Paths are written with the destination first and without the starting cell. The later tests turn
 * to path search, comparing the movement's cached paths with plain searches over the unit's whole
 * graph.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "game/Units/IUnitAnimator.h"
#include "game/Units/UnitMovementType.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace UnitsTests
{
    namespace
    {
        // One UnitMoved event, copied when it fires. Cells are kept as column and row pairs, so
        // they can be compared with literals and printed when a check fails.
        struct Report
        {
            std::pair<int, int> Origin;
            std::pair<int, int> Destination;
            size_t PathLength;
            bool StillMoving;
            float At;
        };

        // A missing cell becomes (-1, -1), which no cell of the grid has, so an event without an
        // origin or destination can still be recorded.
        std::pair<int, int> Where(const Cell* cell)
        {
            return cell != nullptr ? std::pair{cell->Column(), cell->Row()} : std::pair{-1, -1};
        }

        // Writes down when the unit is set moving.
        class MovingAnimator final : public Engine::Behaviour<MovingAnimator>, public IUnitAnimator
        {
        public:
            struct Call
            {
                bool Moving;
                float Speed;
                float At;
            };

            void Initialize() override {}
            void SetOrienationFlip(bool) override {}
            void SetRandomSeed() override {}
            AttackAnimationTime AnimateAttack(IUnit*, Engine::Vector3, bool) override { return {}; }
            float GetFlippingLenght() override { return 0.0f; }
            void SetShooting(bool, float) override {}
            void SetDefending(bool, float) override {}
            void SetFlipped(bool, float) override {}
            void Reset() override {}
            // The only call that is recorded; the other overrides exist to satisfy the interface
            // and give back empty values.
            void SetMoving(bool moving, float speed) override
            {
                Calls.push_back({moving, speed, Engine::Time::ScaledTime()});
            }
            void SetReady(bool) override {}

            std::vector<Call> Calls;
        };

        class UnitMovementTest : public ::testing::Test
        {
        protected:
            // A unit with the movement on the cell, with `points` movement points, and a unit
            // of the other side far away so the battle is not over.
            Battle::Made Place(UnitMovementType& asset, int column, int row, int points, int size = 1)
            {
                battle.AddUnit("Foe", MakeStats(10), 1, battle.Grid.At(7, 4), 1, 1);
                auto made = battle.AddUnit("Walker", MakeStats(10, points), 1, battle.Grid.At(column, row), size);
                // The movement is made from the asset at this point, so tests that need a certain
                // MovementSpeed set it before calling Place.
                made.Self->SetMovement(asset.Create());
                // Only the walker is listened to. The handler writes into the fixture through
                // this, so reports holds the events in the order they fired.
                made.Self->UnitMoved() += [this](IUnit*, const HexCore::MovementEventArgs& args)
                {
                    reports.push_back({Where(args.OriginCell), Where(args.DestinationCell), args.Path.size(),
                                       args.StillMoving, Engine::Time::ScaledTime()});
                };
                // The object is put where its front cell is, because walks and flights move it
                // from its present position and a flight's length depends on the distance.
                if (auto* object = made.Self->Owner())
                    object->GetTransform()->SetPosition(made.Self->FrontCell()->Owner()->GetTransform()->Position());
                return made;
            }

            // Keeps the order given, so callers list the destination first: {{3, 1}, {2, 1}} leads
            // from (1, 1) over (2, 1) to (3, 1).
            CellList Path(std::initializer_list<std::pair<int, int>> cells)
            {
                CellList path;
                for (const auto& [column, row] : cells)
                    path.push_back(battle.Grid.At(column, row));
                return path;
            }

            // Gives the scaled seconds until the task ended. Time goes forward a frame at a time,
            // so the result can exceed the exact duration, and callers allow for that.
            float WaitFor(const Engine::Task<void>& task)
            {
                const float start = Engine::Time::ScaledTime();
                battle.Runtime.Await(task);
                return Engine::Time::ScaledTime() - start;
            }

            Battle battle;
            std::vector<Report> reports;
            // Seconds in one frame, the unit of the tolerances below.
            static constexpr float Frame = 1.0f / 60.0f;
        };

        TEST_F(UnitMovementTest, WalkingTakesItsStepsOneAfterAnother)
        {
            BasicMovement asset;
            asset.MovementSpeed = 0.4f;
            auto made = Place(asset, 1, 1, 3);
            const float took = WaitFor(made.Self->Move(battle.Grid.At(3, 1), Path({{3, 1}, {2, 1}}), {}));

            // MovementSpeed is the time for one cell here: two cells at 0.4 s make 0.8 s.
            EXPECT_NEAR(took, 0.8f, Frame + 1e-4f);
            // Two steps give three reports: one for each step with StillMoving set, then a closing
            // one without it.
            ASSERT_EQ(reports.size(), 3u);
            EXPECT_TRUE(reports[0].StillMoving);
            EXPECT_EQ(reports[0].Destination, (std::pair{2, 1}));
            EXPECT_TRUE(reports[1].StillMoving);
            EXPECT_EQ(reports[1].Destination, (std::pair{3, 1}));
            EXPECT_FALSE(reports[2].StillMoving);
            // The closing report repeats the last step, from (2, 1), and does not span the whole
            // walk from (1, 1).
            EXPECT_EQ(reports[2].Origin, (std::pair{2, 1}));
            EXPECT_EQ(reports[2].Destination, (std::pair{3, 1}));
            // The first step is reported when it is done and not when the walk begins, so one step
            // of 0.4 s still lies between it and the end.
            EXPECT_NEAR(reports[0].At, reports[2].At - 0.4f, Frame + 1e-4f);

            // Three points less two cells.
            EXPECT_EQ(made.Self->MovementPoints(), 1);
            EXPECT_FALSE(made.Self->IsMoving());
            // Occupation has to move with the unit: the cell it left is free again and the one it
            // reached is taken.
            EXPECT_FALSE(battle.Grid.At(1, 1)->IsTaken);
            EXPECT_TRUE(battle.Grid.At(3, 1)->IsTaken);
            EXPECT_EQ(made.Self->FrontCell(), battle.Grid.At(3, 1));
            EXPECT_EQ(made.Self->Owner()->GetTransform()->Position().x,
                      battle.Grid.At(3, 1)->Owner()->GetTransform()->Position().x);
            // The attack is told once for the whole move, not once per step.
            EXPECT_EQ(made.Attack->MovesReported, 1);
        }

        TEST_F(UnitMovementTest, TheAnimatorMovesForTheWholeWalkOrFlightAndStopsWhenItIsCut)
        {
            struct Case
            {
                const char* name;
                bool flying;
                bool cancelled;
                // The speed SetMoving should receive. A walk passes on its MovementSpeed, whereas
                // a flight passes 1.0 although its MovementSpeed is set to 0.2 below.
                float speed;
            };
            const Case cases[] = {
                {"walk", false, false, 0.4f},
                {"cancelled walk", false, true, 0.4f},
                {"flight", true, false, 1.0f},
            };
            // The three cases share one battle and their units stay on the board, so each case
            // gets a row of its own.
            int row = 0;
            for (const auto& c : cases)
            {
                BasicMovement walking;
                FlyingMovement flying;
                // The cast gives both branches a common type, so the reference binds to the chosen
                // object itself and not to a copy.
                UnitMovementType& asset = c.flying ? static_cast<UnitMovementType&>(flying) : walking;
                asset.MovementSpeed = c.flying ? 0.2f : 0.4f;
                auto made = Place(asset, 1, row, 3);
                // Has to be in place before Move, which makes its first SetMoving call straight
                // away.
                auto* animator = made.Self->Owner()->AddComponent<MovingAnimator>();
                Engine::CancellationTokenSource source;
                const float start = Engine::Time::ScaledTime();
                auto task = made.Self->Move(battle.Grid.At(3, row), Path({{3, row}, {2, row}}), source.Token());
                ++row;
                if (c.cancelled)
                {
                    // Six frames are 0.1 s, well inside the first step of 0.4 s.
                    battle.Runtime.RunFrames(6);
                    source.Cancel();
                }
                battle.Runtime.Await(task);
                // Exactly one start and one stop, for the cancelled walk too. A missing stop would
                // leave the unit walking on the spot.
                ASSERT_EQ(animator->Calls.size(), 2u) << c.name;
                EXPECT_TRUE(animator->Calls[0].Moving) << c.name;
                EXPECT_FLOAT_EQ(animator->Calls[0].Speed, c.speed) << c.name;
                // The same time as before Move was called: the animator is set moving inside the
                // call, before any frame has passed.
                EXPECT_FLOAT_EQ(animator->Calls[0].At, start) << c.name;
                EXPECT_FALSE(animator->Calls[1].Moving) << c.name;
                EXPECT_FLOAT_EQ(animator->Calls[1].Speed, c.speed) << c.name;
                // A flight stops moving before its quarter-second pause.
                if (c.flying)
                {
                    // The stop must lie more than 0.2 s before the end of the task; with a pause
                    // of 0.25 s that leaves 0.05 s, or three frames, of slack.
                    EXPECT_LT(animator->Calls[1].At, Engine::Time::ScaledTime() - 0.2f) << c.name;
                }
            }
        }

        TEST_F(UnitMovementTest, TooFewMovementPointsRefuseTheMove)
        {
            BasicMovement asset;
            asset.MovementSpeed = 0.4f;
            auto made = Place(asset, 1, 1, 2);
            // The path has three cells and the unit two points. The move is refused whole, not
            // walked as far as the points last, and the task still ends normally.
            WaitFor(made.Self->Move(battle.Grid.At(4, 1), Path({{4, 1}, {3, 1}, {2, 1}}), {}));
            EXPECT_TRUE(reports.empty());
            EXPECT_EQ(made.Self->FrontCell(), battle.Grid.At(1, 1));
            EXPECT_TRUE(battle.Grid.At(1, 1)->IsTaken);
            EXPECT_FALSE(battle.Grid.At(4, 1)->IsTaken);
            EXPECT_EQ(made.Self->MovementPoints(), 2);
        }

        TEST_F(UnitMovementTest, RangedUnitsLoseTheirActionsWhenHandedAPath)
        {
            RangedMovement asset;
            auto made = Place(asset, 1, 1, 2);
            ASSERT_EQ(made.Self->ActionPoints(), 1);
            // The same path and points as in the refused move above. The unit stays where it is as
            // well, but being handed a path costs it its one action point.
            WaitFor(made.Self->Move(battle.Grid.At(4, 1), Path({{4, 1}, {3, 1}, {2, 1}}), {}));
            EXPECT_EQ(made.Self->ActionPoints(), 0);
            EXPECT_EQ(made.Self->FrontCell(), battle.Grid.At(1, 1));
        }

        TEST_F(UnitMovementTest, MovingOntoItsOwnCellSpendsNothing)
        {
            BasicMovement asset;
            asset.MovementSpeed = 0.4f;
            auto made = Place(asset, 1, 1, 3);
            // The path is empty because the unit is already there. The move still ends with one
            // report, from the cell to itself, so listeners hear of its end.
            WaitFor(made.Self->Move(battle.Grid.At(1, 1), {}, {}));
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].Origin, (std::pair{1, 1}));
            EXPECT_EQ(reports[0].Destination, (std::pair{1, 1}));
            EXPECT_EQ(reports[0].PathLength, 0u);
            EXPECT_EQ(made.Self->MovementPoints(), 3);
        }

        TEST_F(UnitMovementTest, AFlightTweensByDistanceThenPauses)
        {
            FlyingMovement asset;
            asset.MovementSpeed = 0.2f;
            auto made = Place(asset, 0, 1, 5);
            battle.Grid.At(1, 1)->IsTaken = true; // flown over
            const float took = WaitFor(made.Self->Move(battle.Grid.At(3, 1), Path({{3, 1}, {2, 1}, {1, 1}}), {}));
            // Three world units at 0.2 s each plus 0.3 s, then a quarter of a second.
            EXPECT_NEAR(took, 0.9f + 0.25f, 2 * Frame + 1e-4f);
            // A flight reports its arrival only; the cells it passes over give no reports of their
            // own.
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_FALSE(reports[0].StillMoving);
            EXPECT_EQ(reports[0].Destination, (std::pair{3, 1}));
            EXPECT_EQ(made.Self->FrontCell(), battle.Grid.At(3, 1));
        }

        TEST_F(UnitMovementTest, ACancelledFlightReportsNoArrival)
        {
            FlyingMovement asset;
            asset.MovementSpeed = 0.2f;
            auto made = Place(asset, 0, 1, 5);
            Engine::CancellationTokenSource source;
            auto task = made.Self->Move(battle.Grid.At(3, 1), Path({{3, 1}, {2, 1}, {1, 1}}), source.Token());
            // 0.1 s into a flight of 0.9 s, so the unit is cut off in the air.
            battle.Runtime.RunFrames(6);
            source.Cancel();
            battle.Runtime.Await(task);
            // Unlike a cancelled walk, which still sends its closing report, a cancelled flight
            // sends none. It must stop counting as moving all the same.
            EXPECT_TRUE(reports.empty());
            EXPECT_FALSE(made.Self->IsMoving());
        }

        TEST_F(UnitMovementTest, TeleportingArrivesAtOnce)
        {
            TeleportMovement asset;
            asset.MovementSpeed = 1.0f;
            auto made = Place(asset, 0, 1, 5);
            auto task = made.Self->Move(battle.Grid.At(3, 1), Path({{3, 1}, {2, 1}, {1, 1}}), {});
            // Checked before any frame has run: the whole move happens inside the call, and the
            // MovementSpeed of 1.0 adds no waiting.
            EXPECT_TRUE(task.IsCompletedSuccessfully());
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].Destination, (std::pair{3, 1}));
            EXPECT_EQ(made.Self->Owner()->GetTransform()->Position().x,
                      battle.Grid.At(3, 1)->Owner()->GetTransform()->Position().x);
        }

        TEST_F(UnitMovementTest, ACancelledWalkStopsAfterItsStep)
        {
            BasicMovement asset;
            asset.MovementSpeed = 0.4f;
            auto made = Place(asset, 1, 1, 3);
            Engine::CancellationTokenSource source;
            auto task = made.Self->Move(battle.Grid.At(3, 1), Path({{3, 1}, {2, 1}}), source.Token());
            // Cancelled 0.1 s into the first step of 0.4 s, with a second step still to come.
            battle.Runtime.RunFrames(6);
            source.Cancel();
            battle.Runtime.Await(task);
            // The single report is the closing one. The first step gives no StillMoving report any
            // more, and the second step is never taken.
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_FALSE(reports[0].StillMoving);
        }

        TEST_F(UnitMovementTest, AnEmptyPathIsLoggedAndFoundAgain)
        {
            BasicMovement asset;
            auto made = Place(asset, 1, 1, 3);
            Engine::Log::ScopedCapture capture;
            // An empty path to another cell is not taken as "already there": the move logs it,
            // searches for a path itself and walks it. The two cells found cost two of the three
            // points.
            WaitFor(made.Self->Move(battle.Grid.At(3, 1), {}, {}));
            EXPECT_TRUE(capture.Contains("NOT PROBLEM! Path empty please capture screen"));
            EXPECT_EQ(made.Self->FrontCell(), battle.Grid.At(3, 1));
            EXPECT_EQ(made.Self->MovementPoints(), 1);
        }

        TEST_F(UnitMovementTest, ABigUnitWhoseFootprintDoesNotFitGoesOneColumnFurther)
        {
            BasicMovement asset;
            // A unit of size 2 also covers the cell one column before its front cell, here (1, 2)
            // and (2, 2).
            auto made = Place(asset, 2, 2, 8, 2);
            // With its front on (4, 2) the unit would need this cell too. One column further it
            // covers (4, 2) and (5, 2), which are both free.
            battle.Grid.At(3, 2)->IsTaken = true; // behind the chosen cell
            battle.Grid.At(3, 3)->IsTaken = true;
            auto path = made.Self->FindPath(battle.Grid.At(4, 2));
            ASSERT_FALSE(path.empty());
            // The front of a path is where it ends, so the shift to the next column is already
            // visible in the search result.
            EXPECT_EQ(path.front(), battle.Grid.At(5, 2));
            // Move is still given the cell that was chosen, (4, 2), while the path leads to (5,
            // 2); the unit has to end where the path does.
            WaitFor(made.Self->Move(battle.Grid.At(4, 2), path, {}));
            EXPECT_EQ(made.Self->FrontCell(), battle.Grid.At(5, 2));
            EXPECT_TRUE(battle.Grid.At(4, 2)->IsTaken);
            EXPECT_TRUE(battle.Grid.At(5, 2)->IsTaken);
            EXPECT_FALSE(battle.Grid.At(1, 2)->IsTaken);
            EXPECT_FALSE(battle.Grid.At(2, 2)->IsTaken);
        }

        TEST_F(UnitMovementTest, DestinationsAreFreeReachableCells)
        {
            BasicMovement asset;
            auto made = Place(asset, 3, 2, 1);
            battle.Grid.At(4, 2)->IsTaken = true;
            const auto destinations = made.Self->GetAvailableDestinations(battle.Context);
            // One movement point reaches the neighbours only: six on a hex grid, less the taken
            // one.
            EXPECT_EQ(destinations.size(), 5u);
            for (Cell* cell : destinations)
            {
                EXPECT_FALSE(cell->IsTaken);
                EXPECT_EQ(made.Self->FrontCell()->GetDistance(cell), 1);
                // A path to a neighbour is that cell alone, which shows that the starting cell is
                // not part of a path.
                EXPECT_EQ(made.Self->FindPath(cell), CellList{cell});
            }
        }

        // The cached paths are the searches of the unit's own edges: every reachable cell's
        // path from them, and for a big unit's cells its footprint misses, the path to the
        // cell one column further; a reach leaves out the cells farther away or dearer than
        // it, and nothing else. The search stops at the reach for a small unit.
        void ExpectCachedPathsFromTheUnitsEdges(Battle& battle, Battle::Made& made, int size,
                                                std::initializer_list<int> reaches = {1000, 0, 1, 2, 3})
        {
            // The cells are taken before the edges are read and the paths are cached, so both
            // sides of the comparison see the same obstacles.
            battle.Grid.At(4, 1)->IsTaken = true;
            battle.Grid.At(4, 3)->IsTaken = true;
            battle.Grid.At(5, 2)->IsTaken = true;
            auto* movement = dynamic_cast<UnitMovementType*>(made.Self->Movement());
            ASSERT_NE(movement, nullptr);
            const GraphEdges edges = movement->GetGraphEdges(battle.Context, made.Self);
            // The reference: a search of the whole graph with no limit on reach.
            const auto searched = HexCore::Grid::DijkstraPathfinding{}.findAllPaths(edges, made.Self->FrontCell());
            for (int reach : reaches)
            {
                // Names the reach in the message of any check that fails inside this round.
                SCOPED_TRACE(testing::Message() << "reach " << reach);
                const PathCache cached = movement->CachePaths(battle.Context, made.Self, reach);
                size_t kept = 0;
                size_t moved = 0;
                for (const auto& [destination, treePath] : searched)
                {
                    // Stays null when the path of the search tree can be used as it is: for a
                    // small unit, or where the big unit's footprint fits. Otherwise it is the cell
                    // the unit would stand on instead.
                    Cell* further =
                        size < 2 || UnitMovementType::CanMoveToCell(battle.Grid.Cells(), made.Self, destination)
                            ? nullptr
                            : movement->AdjustDestination(battle.Grid.Cells(), made.Self, destination);
                    const CellList path = further == nullptr ? treePath.ToVector()
                                                             : movement->FindPath(battle.Context, further, made.Self);
                    // Both limits apply, and they look at different things: the distance is to the
                    // destination itself, the cost is that of the path really walked, which may
                    // end one column further. A cell two away whose way round costs 3 is left out
                    // at reach 2 and kept at reach 3.
                    const bool within =
                        made.Self->FrontCell()->GetDistance(destination) <= reach && PathCache::CostOf(path) <= reach;
                    // For a cell that is not cached the index is not below Count, and that is how
                    // a missing entry is recognised.
                    const size_t index = cached.IndexOf(destination);
                    ASSERT_EQ(index < cached.Count(), within) << destination->ToString();
                    if (!within)
                        continue;
                    // In the search's order.
                    EXPECT_EQ(index, kept++) << destination->ToString();
                    EXPECT_EQ(cached.Destination(index), destination);
                    EXPECT_EQ(cached.Path(index), path) << destination->ToString();
                    EXPECT_EQ(cached.Cost(index), PathCache::CostOf(path));
                    moved += further != nullptr ? 1 : 0;
                }
                // Catches entries in the cache that the search never produced; the loop above only
                // looks at cells the search did find.
                EXPECT_EQ(cached.Count(), kept);
                // A reach of 1000 is more than any path on these grids costs, so nothing may be
                // left out. The second check makes sure that the big unit really met cells its
                // footprint misses, and that a small unit never does.
                if (reach == 1000)
                {
                    EXPECT_EQ(kept, searched.Count());
                    EXPECT_EQ(moved > 0, size > 1);
                }
            }
        }

        TEST_F(UnitMovementTest, CachedPathsAreTheSearchesOfTheUnitsEdges)
        {
            BasicMovement asset;
            auto made = Place(asset, 2, 2, 8, 2);
            ExpectCachedPathsFromTheUnitsEdges(battle, made, 2);
        }

        TEST_F(UnitMovementTest, CachedPathsOfASmallUnitAreTheSearchesOfItsEdges)
        {
            BasicMovement asset;
            auto made = Place(asset, 2, 2, 8);
            ExpectCachedPathsFromTheUnitsEdges(battle, made, 1);
        }

        // On a grid wider than a unit's reach, with a wall in the way that only a dearer way
        // round passes, the searches kept to the cells around the unit answer as the whole
        // graph's: every cell's path, and the cached paths at every reach.
        TEST(UnitNearSearchTest, SearchesAroundTheUnitAnswerAsTheWholeGraphs)
        {
            for (int size : {1, 2})
            {
                SCOPED_TRACE(testing::Message() << "size " << size);
                // Built anew for each size, since the taken cells and the units of one round would
                // stand in the way of the next. It is larger than the fixture's battle, which is
                // why this test does without the fixture.
                Battle battle(16, 12);
                battle.AddUnit("Foe", MakeStats(10), 1, battle.Grid.At(15, 11), 1, 1);
                BasicMovement asset;
                auto made = battle.AddUnit("Walker", MakeStats(10, 4), 1, battle.Grid.At(6, 5), size);
                made.Self->SetMovement(asset.Create());
                // Closes column 8 except at row 9. A cell just behind the wall, such as (9, 5), is
                // three away from the unit at (6, 5), but the way through the gap goes four rows
                // down and four back, so it costs at least eight.
                for (int row = 0; row < 12; ++row)
                    if (row != 9)
                        battle.Grid.At(8, row)->IsTaken = true;
                for (const auto& [column, row] : {std::pair{5, 3}, {6, 7}, {3, 5}, {7, 4}, {7, 6}})
                    battle.Grid.At(column, row)->IsTaken = true;
                auto* movement = dynamic_cast<UnitMovementType*>(made.Self->Movement());
                ASSERT_NE(movement, nullptr);
                // Read after all the cells above are taken; edges read earlier would still lead
                // through the wall.
                const GraphEdges edges = movement->GetGraphEdges(battle.Context, made.Self);
                Cell* front = made.Self->FrontCell();
                for (int reach : {1, 2, 4})
                {
                    SCOPED_TRACE(testing::Message() << "reach " << reach);
                    // The result is not needed. The call is there so that the path searches that
                    // follow come after caching at this reach, and they must find paths beyond it
                    // as well.
                    movement->CachePaths(battle.Context, made.Self, reach);
                    // Naming the class calls its own FindPath even if the movement overrides it.
                    // Whole paths are compared with the full search, so of several equally cheap
                    // ways the same one must be chosen.
                    for (Cell* cell : battle.Grid.Cells())
                        EXPECT_EQ(movement->UnitMovementType::FindPath(battle.Context, cell, made.Self),
                                  HexCore::Grid::AStarPathfinding{}.FindPath(edges, front, cell))
                            << cell->ToString();
                }
                // Comes last because it takes three more cells, after which the edges read above
                // no longer match the grid. The list has no 1000, so the checks for an unlimited
                // reach are not made here.
                ExpectCachedPathsFromTheUnitsEdges(battle, made, size, {0, 1, 2, 3, 4});
            }
        }

        TEST_F(UnitMovementTest, NoMoveWithoutMovementPointsOrWhenSwitchedOff)
        {
            BasicMovement asset;
            auto made = Place(asset, 3, 2, 3);
            EXPECT_TRUE(made.Self->CanMove());
            made.Self->SetMovementPoints(0);
            EXPECT_FALSE(made.Self->CanMove());
            // The points are given back first, so that the next refusal can only come from the
            // switch.
            made.Self->SetMovementPoints(3);
            made.Self->Movement()->SetEnabled(false);
            EXPECT_FALSE(made.Self->CanMove());
            // The search for destinations has to respect the switch too, not just CanMove.
            EXPECT_TRUE(made.Self->GetAvailableDestinations(battle.Context).empty());
        }

        TEST_F(UnitMovementTest, AnimatingAnEmptyPathFails)
        {
            const std::vector<std::shared_ptr<UnitMovementType>> kinds = {std::make_shared<BasicMovement>(),
                                                                          std::make_shared<FlyingMovement>(),
                                                                          std::make_shared<TeleportMovement>()};
            for (const auto& kind : kinds)
            {
                auto made = Place(*kind, 3, 2, 3);
                CellList empty;
                // Called directly, because Move deals with an empty path itself and would not hand
                // it on.
                auto task = made.Self->Movement()->MoveAnimation(battle.Context, made.Self, empty, {}, true);
                // No frame has run yet: the failure is already held by the task, and it is thrown
                // only when the result is asked for.
                ASSERT_TRUE(task.IsFaulted());
                EXPECT_THROW(task.Result(), std::runtime_error);
                // Takes the unit off the board and frees its cell by hand, so that the next kind
                // of movement can be placed on (3, 2) again.
                made.Self->SetFrontCell(battle.Grid.Cells(), nullptr);
                battle.Grid.At(3, 2)->IsTaken = false;
            }
        }
    } // namespace
} // namespace UnitsTests
