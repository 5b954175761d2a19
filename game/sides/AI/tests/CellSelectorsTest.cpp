/*
 * Checks which cell each AI cell selector picks from a list of candidates, on a 10 by 6 battle
 * where the unit "me" of side 0 stands at (4, 2) and is the one playing. Selectors that narrow the
 * list and then hand it on are built over a recording inner selector, so a test can read the
 * narrowed list as well as the final pick. The later fixture adds a target and replaces the path
 * search with a straight walk along a row. Cells are written as column, then row.
 */
#include "AiFakes.h"

#include "engine/core/Random.h"
#include "game/AI/Brains/CellSelectors.h"
#include "game/AI/Brains/TargetUnitSelectors.h"

#include <gtest/gtest.h>

#include <set>

namespace AiTests
{
    namespace
    {
        using namespace Scripts::AI::Brains;

        // Remembers the candidates it was handed and answers with the first of them.
        class RecordingCellSelector final : public ICellSelector
        {
        public:
            // Overwritten by each call, so it holds the list of the latest call and not a history.
            CellList Seen;
            int Calls = 0;
            // When false the selector returns null even for a filled list, which stands for an
            // inner selector that finds nothing to its liking.
            bool Answers = true;
            Cell* SelectTarget(const CellList& cells, BattleContext&) override
            {
                ++Calls;
                Seen = cells;
                return Answers && !cells.empty() ? cells.front() : nullptr;
            }
        };

        // Lists the given units as targets.
        class FixedTargets final : public ITargetUnitSelector
        {
        public:
            // Read afresh on each call, so a test may change the targets after the selector under
            // test has been built.
            UnitList Units;
            UnitList GetTargets(BattleContext&) override { return Units; }
            IUnit* SelectTarget(const UnitList& targets, BattleContext&) override
            {
                return targets.empty() ? nullptr : targets.front();
            }
        };
    } // namespace

    class CellSelectorTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // A fixed seed makes the random picks repeat from run to run. The tests still accept
            // any cell the rule allows, so they don't depend on the sequence the seed gives.
            Engine::Random::InitState(3);
            Fight.Play(Me);
        }

        Battle Fight{10, 6};
        // Must stay below Fight: members are initialised in declaration order, and this reference
        // is bound to a unit that Fight adds.
        FakeUnit& Me = Fight.Add("me", 0, 4, 2);
    };

    TEST_F(CellSelectorTest, ClosestStaysOnTheFrontCellElseTakesTheLaterOfEquals)
    {
        ClosestCellSelector selector;
        EXPECT_EQ(selector.SelectTarget({Fight.At(7, 2), Fight.At(4, 2), Fight.At(5, 2)}, Fight.Context),
                  Fight.At(4, 2));
        // From (4, 2) the cells (2, 2) and (6, 2) are both two steps away and (8, 2) is four, so
        // the first two tie and the later one in the list wins.
        EXPECT_EQ(selector.SelectTarget({Fight.At(2, 2), Fight.At(6, 2), Fight.At(8, 2)}, Fight.Context),
                  Fight.At(6, 2));
        EXPECT_EQ(selector.SelectTarget({Fight.At(9, 2)}, Fight.Context), Fight.At(9, 2));
        EXPECT_EQ(selector.SelectTarget({}, Fight.Context), nullptr);
    }

    TEST_F(CellSelectorTest, FarthestCellsMostAdvancedInTheFacing)
    {
        FurthersDistanceRandomSelector selector;
        // (1, 2) and (7, 2) lie three steps from the unit, the other two cells one step. The
        // distance leaves two cells, and the facing settles which of them is taken.
        const CellList cells{Fight.At(1, 2), Fight.At(7, 2), Fight.At(5, 2), Fight.At(4, 3)};
        EXPECT_EQ(selector.SelectTarget(cells, Fight.Context), Fight.At(7, 2));
        // Equally far on both sides: the facing decides.
        const CellList both{Fight.At(1, 2), Fight.At(7, 2)};
        EXPECT_EQ(selector.SelectTarget(both, Fight.Context), Fight.At(7, 2));
        Me.Facing = Core::UnitOrientation::LeftFacing;
        EXPECT_EQ(selector.SelectTarget(both, Fight.Context), Fight.At(1, 2));
        EXPECT_EQ(selector.SelectTarget({}, Fight.Context), nullptr);
    }

    TEST_F(CellSelectorTest, BlockingNarrowsToTheCellsNextToTheMostEnemyArchers)
    {
        auto archers = KindOf("archers", true);
        auto inner = std::make_shared<RecordingCellSelector>();
        BlockingNearbyArcherAttackCellSelector selector(inner);
        // The last two cells lie on either side of (7, 4), where the first enemy is placed, while
        // (1, 0) touches neither enemy cell. That layout lets one change of kind decide the
        // outcome.
        const CellList cells{Fight.At(1, 0), Fight.At(6, 4), Fight.At(8, 4)};

        // No ranged enemy: every candidate goes on, unchanged.
        FakeUnit& melee = Fight.Add("melee", 1, 7, 4);
        EXPECT_EQ(selector.SelectTarget(cells, Fight.Context), Fight.At(1, 0));
        EXPECT_EQ(inner->Seen, cells);

        // A ranged enemy next to none of them: still unchanged.
        FakeUnit& archer = Fight.Add("archer", 1, 0, 5);
        // Kind is a raw pointer, so the object behind archers has to stay alive for as long as the
        // units are asked about it.
        archer.Kind = archers.get();
        selector.SelectTarget(cells, Fight.Context);
        EXPECT_EQ(inner->Seen, cells);

        // Next to both remaining candidates: both kept, in list order.
        melee.Kind = archers.get();
        selector.SelectTarget(cells, Fight.Context);
        EXPECT_EQ(inner->Seen, (CellList{Fight.At(6, 4), Fight.At(8, 4)}));

        selector.SelectTarget({}, Fight.Context);
        EXPECT_TRUE(inner->Seen.empty());
        // A null inner selector is allowed: an empty list then gives null, and a filled one gives
        // some cell of the narrowed list, which is why either neighbour of (7, 4) is accepted
        // below.
        BlockingNearbyArcherAttackCellSelector alone(nullptr);
        EXPECT_EQ(alone.SelectTarget({}, Fight.Context), nullptr);
        const Cell* chosen = alone.SelectTarget(cells, Fight.Context);
        EXPECT_TRUE(chosen == Fight.At(6, 4) || chosen == Fight.At(8, 4));
    }

    TEST_F(CellSelectorTest, FewestThreatsPassesTheSafestDistinctCells)
    {
        // Declared before the units are used, because brute keeps a plain pointer to it. Its Reach
        // answers by the defender's row alone, so a cell is threatened exactly when it lies in row
        // 2.
        FakeAttack reachesRow2;
        reachesRow2.Reach = [](IUnit*, IUnit*, Cell*, Cell* defenderCell, const CellList&)
        { return defenderCell->OffsetCoord().y == 2; };
        FakeUnit& brute = Fight.Add("brute", 1, 9, 0);
        brute.AttackPart = &reachesRow2;
        // This enemy is given no attack part here, so the count of threats has to cope with an
        // enemy that cannot strike.
        FakeUnit& unarmed = Fight.Add("unarmed", 1, 9, 5);
        (void)unarmed;

        auto inner = std::make_shared<RecordingCellSelector>();
        FewestPossibleThreatsCellSelector selector(inner);
        // With the row 2 rule, (1, 2) and (2, 2) have one threat each, (1, 3) and (2, 4) none. (1,
        // 3) is listed twice but must reach the inner selector once.
        const CellList cells{Fight.At(1, 2), Fight.At(1, 3), Fight.At(2, 2), Fight.At(2, 4), Fight.At(1, 3)};
        EXPECT_EQ(selector.SelectTarget(cells, Fight.Context), Fight.At(1, 3));
        EXPECT_EQ(inner->Seen, (CellList{Fight.At(1, 3), Fight.At(2, 4)}));

        // Threatened alike: every distinct candidate, in first-occurrence order.
        reachesRow2.Reach = [](IUnit*, IUnit*, Cell*, Cell*, const CellList&) { return true; };
        const CellList alike{Fight.At(2, 4), Fight.At(1, 2), Fight.At(1, 3)};
        selector.SelectTarget(alike, Fight.Context);
        EXPECT_EQ(inner->Seen, alike);
        // A candidate listed twice is counted twice.
        selector.SelectTarget(cells, Fight.Context);
        // With one enemy reaching everywhere, (1, 3) appears twice and scores 2 while the other
        // cells score 1, so it drops out. In the first check its score was 0 both times, and the
        // duplicate made no difference.
        EXPECT_EQ(inner->Seen, (CellList{Fight.At(1, 2), Fight.At(2, 2), Fight.At(2, 4)}));

        // An inner selector with no answer, or none at all: a random one of the safest.
        inner->Answers = false;
        EXPECT_NE(selector.SelectTarget(cells, Fight.Context), nullptr);
        EXPECT_EQ(FewestPossibleThreatsCellSelector(nullptr).SelectTarget({}, Fight.Context), nullptr);
    }

    class ClosestToTargetTest : public CellSelectorTest
    {
    protected:
        void SetUp() override
        {
            CellSelectorTest::SetUp();
            Me.MovementPart = &Moves;
            Me.Points = 3;
            Targets->Units = {&Target};
            // A straight walk along the row, listed destination first.
            Moves.Path = [this](Cell* destination)
            {
                CellList path;
                const int row = static_cast<int>(destination->OffsetCoord().y);
                // Stops before column 4, where the unit stands, so the start is not part of the
                // path. For (9, 2) the result is columns 9, 8, 7, 6, 5.
                for (int c = static_cast<int>(destination->OffsetCoord().x); c > 4; --c)
                    path.push_back(Fight.At(c, row));
                return path;
            };
        }

        FakeMovement Moves;
        std::shared_ptr<FixedTargets> Targets = std::make_shared<FixedTargets>();
        FakeUnit& Target = Fight.Add("target", 1, 9, 2);
        // Declared after Targets because it is constructed from that pointer; the two then share
        // one list of targets.
        ClosestToTargetCellSelector Selector{Targets};
    };

    TEST_F(ClosestToTargetTest, WalksAsFarAsTheTurnAllows)
    {
        // Five steps away with three movement points: the third cell of the path, candidate or not.
        const CellList candidates{Fight.At(5, 2), Fight.At(6, 2)};
        // The path to (9, 2) is 9, 8, 7, 6, 5 from its far end, so three points of movement along
        // it lead from column 4 to column 7.
        EXPECT_EQ(Selector.SelectTarget(candidates, Fight.Context), Fight.At(7, 2));
        // The target's cell was free during the search and is taken again after it.
        EXPECT_EQ(Moves.DestinationTakenDuringSearch, (std::vector<bool>{false}));
        EXPECT_TRUE(Target.FrontCell()->IsTaken);

        // The third cell taken: the free candidate on the path nearest to the target.
        Fight.At(7, 2)->IsTaken = true;
        // (6, 3) lies off the row, so it is no choice. Of the two candidates on the path, column 6
        // is three steps from the target and column 5 is four.
        EXPECT_EQ(Selector.SelectTarget({Fight.At(5, 2), Fight.At(6, 2), Fight.At(6, 3)}, Fight.Context),
                  Fight.At(6, 2));
    }

    TEST_F(ClosestToTargetTest, NearTargetsTakeTheNearestFreeCandidateOnThePath)
    {
        // The target is now three steps away, within the movement points, and the path is 7, 6, 5.
        // Its own cell is occupied, so the walk ends at a candidate before it.
        Target.StandOn({Fight.At(7, 2)});
        EXPECT_EQ(Selector.SelectTarget({Fight.At(5, 2), Fight.At(6, 2), Fight.At(5, 3)}, Fight.Context),
                  Fight.At(6, 2));
        // No candidate on the path: one of the candidates at random.
        const Cell* chosen = Selector.SelectTarget({Fight.At(5, 3), Fight.At(4, 4)}, Fight.Context);
        EXPECT_TRUE(chosen == Fight.At(5, 3) || chosen == Fight.At(4, 4));
        EXPECT_EQ(Selector.SelectTarget({}, Fight.Context), nullptr);
    }

    TEST_F(ClosestToTargetTest, TheNearestTargetIsChosenAndNoTargetMeansAnyCandidate)
    {
        FakeUnit& nearer = Fight.Add("nearer", 1, 6, 2);
        Targets->Units = {&Target, &nearer};
        EXPECT_EQ(Selector.SelectTarget({Fight.At(5, 2)}, Fight.Context), Fight.At(5, 2));
        Targets->Units.clear();
        EXPECT_EQ(Selector.SelectTarget({Fight.At(0, 0)}, Fight.Context), Fight.At(0, 0));
        // One search was recorded for two selections: with no target the selector picks a
        // candidate without asking for a path.
        EXPECT_TRUE(Moves.DestinationTakenDuringSearch.size() == 1u);
    }

    TEST_F(ClosestToTargetTest, TheTakenFlagComesBackWhenTheSearchFails)
    {
        Moves.Path = [](Cell*) -> CellList { throw std::runtime_error("no way through"); };
        // The selector frees the target's cell before it searches, so it must put the flag back on
        // the way out of an exception too. Otherwise an occupied cell would look free to later
        // moves.
        EXPECT_THROW(Selector.SelectTarget({Fight.At(5, 2)}, Fight.Context), std::runtime_error);
        EXPECT_TRUE(Target.FrontCell()->IsTaken);
    }
} // namespace AiTests
