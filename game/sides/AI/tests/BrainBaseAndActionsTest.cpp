/*
 * Tests the brain's search for move destinations, its setup of the playing unit and single game
 * actions, with fake units on a 10 by 8 grid. The fakes are told which cells can be reached, what
 * a path costs and who can be struck, and they record moves and strikes for the test to read.
 * Moves made by the brain are read from Movement, those made by an action from the unit itself.
 * Tasks are finished on the spot with Result, except for the wait, which needs a frame loop.
 */
#include "AiFakes.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/AI/Brains/BaseAiPlayerBrain.h"
#include "game/AI/Brains/GameActions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace AiTests
{
    namespace
    {
        using namespace Scripts::AI::Brains;

        // The base brain with a play that only sets the unit up.
        class SetupOnlyBrain final : public BaseAiPlayerBrain
        {
        public:
            using BaseAiPlayerBrain::BaseAiPlayerBrain;
            Engine::Task<void> PlayAsync(BattleContext& battleContext, Engine::CancellationToken) override
            {
                SetupPlayingUnit(battleContext);
                return {};
            }
            bool InProgress() const { return m_ActionInProgress; }
        };

        // A path of `cost` steps of cost 1 (the destination itself repeated is enough).
        CellList PathOfCost(Cell* destination, int cost)
        {
            return CellList(static_cast<size_t>(cost), destination);
        }

        // Units is what the selector finds, and Offered is what the action passes back for the
        // choice. Comparing the two shows what the action filtered out in between.
        class Targets final : public ITargetUnitSelector
        {
        public:
            UnitList Units;
            UnitList Offered;
            UnitList GetTargets(BattleContext&) override { return Units; }
            IUnit* SelectTarget(const UnitList& targets, BattleContext&) override
            {
                Offered = targets;
                return targets.empty() ? nullptr : targets.front();
            }
        };

        // Takes the first cell, or none from an empty list, so the order of the list alone decides
        // the result.
        class FirstCell final : public ICellSelector
        {
        public:
            Cell* SelectTarget(const CellList& cells, BattleContext&) override
            {
                return cells.empty() ? nullptr : cells.front();
            }
        };
    } // namespace

    class BrainBaseTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Engine::Random::InitState(11);
            // The budget the path tests are measured against: a path of cost 3 fits and one of
            // cost 4 does not.
            Me.Points = 3;
            Me.MovementPart = &Movement;
            Fight.Play(Me);
        }

        Battle Fight{10, 8};
        FakeUnit& Me = Fight.Add("me", 0, 2, 2);
        FakeUnit& Left = Fight.Add("left", 1, 8, 0);
        FakeUnit& Right = Fight.Add("right", 1, 8, 6);
        FakeMovement Movement;
        // Plays for side 0, to which Me belongs; Left and Right are on side 1, whose units it
        // refuses to set up.
        SetupOnlyBrain Brain{nullptr, 0};
    };

    TEST_F(BrainBaseTest, MoveSearchPutsNearAttackCellsFirstThenEveryReachableCellByItsDistanceToTheClosest)
    {
        // Attack cells per enemy, chosen by the test; (3,2) serves both enemies.
        std::map<IUnit*, std::set<Cell*>> attackCells{{&Left, {Fight.At(3, 2), Fight.At(6, 2)}},
                                                      {&Right, {Fight.At(3, 2), Fight.At(2, 5)}}};
        // The map is captured by reference, so clearing it later takes effect here. Looking up an
        // enemy that is not in it adds an empty set, which simply means no attack cell.
        Me.AttackFrom = [&](IUnit* target, Cell* cell) { return attackCells[target].count(cell) > 0; };
        Me.Destinations = {Fight.At(5, 2), Fight.At(0, 2), Fight.At(4, 2), Fight.At(1, 2)};
        // Ordered by distance to (3,2), the attack cell closest to the unit: (4,2) is 1 away,
        // (5,2) and (1,2) are 2, (0,2) is 3. The two that tie are expected in the order in which
        // Destinations lists them.
        const CellList farPart = {Fight.At(4, 2), Fight.At(5, 2), Fight.At(1, 2), Fight.At(0, 2)};

        struct Case
        {
            int ReduceDistance;
            CellList NearPart;
        };
        // From the unit at (2,2), the cell (3,2) is 1 away, (2,5) is 3 and (6,2) is 4. A reduction
        // of 0 keeps the first two, a reduction of 2 only (3,2), and (6,2) is in neither. The cell
        // (3,2) appears twice because it serves both enemies and duplicates are kept.
        for (const Case& test :
             {Case{2, {Fight.At(3, 2), Fight.At(3, 2)}}, Case{0, {Fight.At(3, 2), Fight.At(3, 2), Fight.At(2, 5)}}})
        {
            CellList expected = test.NearPart;
            expected.insert(expected.end(), farPart.begin(), farPart.end());
            EXPECT_EQ(Brain.GetPotentialMoveDestinations(Fight.Context, &Me, test.ReduceDistance), expected)
                << "reduce distance " << test.ReduceDistance;
        }

        Me.Movable = false;
        EXPECT_TRUE(Brain.GetPotentialMoveDestinations(Fight.Context, &Me, 0).empty()) << "a unit that cannot move";
        // Set back before the next check, so that the empty result there comes from the missing
        // attack cells and not from a unit that cannot move.
        Me.Movable = true;
        attackCells.clear();
        EXPECT_TRUE(Brain.GetPotentialMoveDestinations(Fight.Context, &Me, 0).empty()) << "nobody to attack";
    }

    TEST_F(BrainBaseTest, MoveSkipsCandidatesWhosePathCostsNothingOrMoreThanTheMovementPoints)
    {
        Cell* own = Me.FrontCell();
        Cell* tooFar = Fight.At(7, 2);
        Cell* noPath = Fight.At(5, 5);
        Cell* fits = Fight.At(4, 3);
        // The unit's own cell and the unreachable one both get an empty path, which costs nothing.
        // The path to the fitting cell costs exactly the 3 points the unit has, so the limit is
        // inclusive.
        Me.PathTo = [&](Cell* destination)
        {
            if (destination == tooFar)
                return PathOfCost(destination, 4);
            if (destination == fits)
                return PathOfCost(destination, 3);
            return CellList{};
        };

        // The fitting cell comes last, so each unsuitable candidate has to be skipped and must not
        // end the search.
        Brain.MoveToDestination(Fight.Context, &Me, {own, tooFar, noPath, fits}, {}).Result();
        EXPECT_EQ(Movement.MovedTo, CellList{fits});
        EXPECT_TRUE(Brain.CanBeStopped());

        Movement.MovedTo.clear();
        Brain.MoveToDestination(Fight.Context, &Me, {own, noPath, tooFar}, {}).Result();
        EXPECT_TRUE(Movement.MovedTo.empty()) << "nothing fits: the unit stays";
        // The brain must be free to stop after a search without a move too, not only after a
        // finished walk.
        EXPECT_TRUE(Brain.CanBeStopped());
    }

    TEST_F(BrainBaseTest, AUnitOfAnotherSideIsRefusedWithTheErrorLineAndDeathHandlersNeverOutliveTheBattle)
    {
        // Must be in place before the setup below, or the error line would be logged before anyone
        // listens.
        Engine::Log::ScopedCapture capture;
        Fight.Play(Left);
        Fight.Context.CurrentPlayingUnit = &Left;
        EXPECT_EQ(Brain.SetupPlayingUnit(Fight.Context), nullptr);
        EXPECT_TRUE(capture.Contains("Something seriously wrong has happened player 0 chosen left from player 1"));
        EXPECT_TRUE(Left.UnitDestroyed().Empty());

        Fight.Play(Me);
        Brain.InitializeBattle(Fight.Context);
        EXPECT_EQ(Brain.SetupPlayingUnit(Fight.Context), &Me);
        EXPECT_EQ(Me.UnitDestroyed().Count(), 1u);
        EXPECT_EQ(Brain.SetupPlayingUnit(Fight.Context), &Me);
        EXPECT_EQ(Me.UnitDestroyed().Count(), 1u) << "one handler however often the unit is set up";
        // Ending the battle has to take the handler off a unit that is still alive; left there, it
        // would call into the brain after its battle.
        Brain.DeInitializeBattle(Fight.Context);
        EXPECT_TRUE(Me.UnitDestroyed().Empty());

        // Puts a handler on again after the battle was ended, so that the death fired by hand has
        // one to remove. The removal happens while the event is being invoked.
        Brain.SetupPlayingUnit(Fight.Context);
        Me.UnitDestroyed().Invoke(&Me, Core::UnitDiedEventArgs{});
        EXPECT_TRUE(Me.UnitDestroyed().Empty()) << "a death takes the handler off";
    }

    class GameActionsTest : public BrainBaseTest
    {
    protected:
        // Shared with the action under test, so a test can change the targets and read what was
        // offered after the action is built.
        std::shared_ptr<Targets> Chooser = std::make_shared<Targets>();
    };

    TEST_F(GameActionsTest, MoveToTargetInRangeWalksToTheChosenPositionButNotOntoItsOwnCell)
    {
        Chooser->Units = {&Left, &Right};
        // Both enemies are found, but only Right counts as reachable, so Left has to be gone
        // before the choice is made.
        Me.ReachableForAttack = [&](IUnit* target, const CellList&) { return target == &Right; };
        Me.AttackPositions = {Fight.At(7, 6)};
        MoveToTargetInRange action(Chooser, std::make_shared<FirstCell>());

        action.Action(Fight.Context, {}).Result();
        EXPECT_EQ(Chooser->Offered, UnitList{&Right}) << "only the targets the unit can reach";
        EXPECT_EQ(Me.MovedTo, CellList{Fight.At(7, 6)});

        Me.AttackPositions = {Me.FrontCell()};
        action.Action(Fight.Context, {}).Result();
        // The list of moves is not cleared between the runs, so a size of 1 means that only the
        // first run moved the unit.
        EXPECT_EQ(Me.MovedTo.size(), 1u) << "already there: no move";

        Me.ReachableForAttack = nullptr;
        action.Action(Fight.Context, {}).Result();
        EXPECT_EQ(Me.MovedTo.size(), 1u) << "nobody reachable";
    }

    TEST_F(GameActionsTest, AttackNearbyTargetStrikesOnlyWhatItReachesFromWhereItStands)
    {
        Chooser->Units = {&Left, &Right};
        AttackNearbyTarget action(Chooser);

        action.Action(Fight.Context, {}).Result();
        EXPECT_TRUE(Chooser->Offered.empty()) << "the selector is handed an empty set";
        EXPECT_TRUE(Me.Struck.empty());

        // Left is still among the targets found, but only Right can be struck from here, so the
        // strike must land on Right.
        Me.AttackableNow = {&Right};
        action.Action(Fight.Context, {}).Result();
        EXPECT_EQ(Me.Struck, UnitList{&Right});
    }

    TEST_F(GameActionsTest, WaitRaisesThePassRequestEvenWhenPassingIsNotAllowed)
    {
        // Provides the frame loop that the action waits on; it has to exist before the action
        // starts.
        Engine::Testing::HeadlessRuntime runtime;
        // The unit forbids the pass and the line below empties the queue, yet the request is still
        // raised. The action does not check this itself, so whoever chooses it has to.
        Me.PassAllowed = false;
        Fight.Context.Turn->TurnQueue.clear();
        WaitAction action;
        const auto task = action.Action(Fight.Context, {});
        // The request is already visible before the first frame passes, because it is raised
        // before the action first suspends.
        EXPECT_TRUE(Fight.Context.Action->Pass);
        EXPECT_FALSE(task.IsCompleted()) << "it yields to the frame loop once";
        // Runs frames until the task is done, so that no suspended action is left behind when the
        // test's locals are destroyed.
        runtime.Await(task);
    }
} // namespace AiTests
