/*
 * Checks the grid geometry that placement rests on: the ring around a footprint, the test whether
 * a footprint fits, reserving and releasing cells, distances and quarter turns. MaskOf builds a
 * GridMask from offsets relative to a position, and the tests pass it explicit lists of walkable
 * and occupied cells. Evaluate is asked first and RemoveWalkableTiles then changes both lists,
 * with its last argument choosing between reserving and releasing. Exact lists are compared where
 * order is part of the result, sorted ones where it is not.
 */
#include "tools/worldgen/WorldGraph/GridMask.h"
#include "tools/worldgen/WorldGraph/GridHelper.h"
#include "tools/worldgen/WorldGraph/PlacementUtils.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Engine::Vector2Int;
using namespace Geodrift::WorldGraph;

namespace
{
    using CellList = std::vector<Vector2Int>;

    // OnShapeChanged comes after all fields are set, so that what the mask keeps about its shape,
    // such as the stored OuterEdge, is in step with them.
    GridMask MaskOf(CellList shape, CellList clear = {}, bool walls = false)
    {
        GridMask mask;
        mask.ShapeOffsets = std::move(shape);
        mask.ClearOffsets = std::move(clear);
        mask.CheckOuterEdgeBasedWalls = walls;
        mask.OnShapeChanged();
        return mask;
    }

    // Orders by x, then y, and keeps duplicates, so comparing two sorted lists compares them as
    // multisets.
    CellList Sorted(CellList cells)
    {
        std::sort(cells.begin(), cells.end(),
                  [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return cells;
    }

    CellList Square(int32_t xMin, int32_t yMin, int32_t size)
    {
        CellList cells;
        for (int32_t y = yMin; y < yMin + size; ++y)
            for (int32_t x = xMin; x < xMin + size; ++x)
                cells.emplace_back(x, y);
        return cells;
    }
} // namespace

TEST(GridMaskTest, OneCellRingRunsClockwiseFromBelowWithOrWithoutDiagonals)
{
    const auto mask = MaskOf({{0, 0}});
    // The order is checked as well as the cells: the ring starts below the cell, goes to the left
    // side, over the top and back down the right.
    EXPECT_EQ(mask.GenerateOuterEdge(false),
              (CellList{{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}}));
    EXPECT_EQ(mask.GenerateOuterEdge(true), (CellList{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(mask.OuterEdge(), mask.GenerateOuterEdge(false));
}

TEST(GridMaskTest, TwoCellRingHasTenCellsOrSixWithoutDiagonals)
{
    const auto mask = MaskOf({{0, 0}, {1, 0}});
    const auto ring = mask.GenerateOuterEdge(false);
    // The footprint with its border is a block of 4 by 3 cells; 12 minus the 2 footprint cells
    // leaves 10. Dropping the four corners leaves the 6 of the straight ring.
    ASSERT_EQ(ring.size(), 10u);
    EXPECT_EQ(ring.front(), Vector2Int(0, -1));
    EXPECT_EQ(Sorted(ring),
              Sorted({{-1, -1}, {0, -1}, {1, -1}, {2, -1}, {-1, 0}, {2, 0}, {-1, 1}, {0, 1}, {1, 1}, {2, 1}}));
    const auto straight = mask.GenerateOuterEdge(true);
    ASSERT_EQ(straight.size(), 6u);
    EXPECT_EQ(straight.front(), Vector2Int(0, -1));
    EXPECT_EQ(Sorted(straight), Sorted({{0, -1}, {1, -1}, {-1, 0}, {2, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(mask.MinX(), 0);
    EXPECT_EQ(mask.MaxX(), 1);
    EXPECT_EQ(mask.Width(), 2);
    EXPECT_EQ(mask.Height(), 1);
}

TEST(GridMaskTest, WallRuleAllowsOneWalkableStretchOfTheRing)
{
    // The last argument switches on the wall rule for the cases below.
    const auto mask = MaskOf({{0, 0}}, {}, true);
    struct Case
    {
        const char* Name;
        CellList Walkables;
        CellList Occupied;
        bool Passes;
    };
    const Case cases[] = {
        // A corridor running up from the cell: one walkable stretch of the ring, (0, 1).
        {"dead end of a corridor", {{0, 0}, {0, 1}, {0, 2}}, {}, true},
        // The corridor passes through: (0, -1) and (0, 1) are two stretches.
        {"corridor through", {{0, -1}, {0, 0}, {0, 1}}, {}, false},
        {"open field", Square(-1, -1, 3), {}, true},
        {"open field with an object beside", Square(-1, -1, 3), {{1, 0}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mask.Evaluate({0, 0}, c.Walkables, c.Occupied), c.Passes) << c.Name;

    // Without the rule only the footprint and the clear cells count.
    const auto plain = MaskOf({{0, 0}});
    // The same corridor that fails under the wall rule passes here.
    EXPECT_TRUE(plain.Evaluate({0, 0}, {{0, -1}, {0, 0}, {0, 1}}, {}));
    // An occupied footprint cell is refused even though it is also listed as walkable.
    EXPECT_FALSE(plain.Evaluate({0, 0}, {{0, 0}}, {{0, 0}}));
}

TEST(GridMaskTest, ReservingThenReleasingRestoresBothListsAsMultisets)
{
    // Two objects whose clear cells overlap at (1, 0).
    const auto mask = MaskOf({{0, 0}}, {{1, 0}});
    CellList walkables = Square(0, 0, 3);
    // (2, 2) is occupied from the start and also in the walkable list. Neither object touches it,
    // so it must come through unchanged.
    CellList occupied{{2, 2}};
    const CellList freeBefore = walkables;
    const CellList occupiedBefore = occupied;

    ASSERT_TRUE(mask.Evaluate({0, 0}, walkables, occupied));
    // The false argument reserves the cells, and true further down releases them with the same
    // mask and position.
    mask.RemoveWalkableTiles(walkables, occupied, {0, 0}, false);
    // The clear cell may already be kept clear by the first object.
    const auto second = MaskOf({{0, 0}}, {{-1, 0}});
    ASSERT_TRUE(second.Evaluate({2, 0}, walkables, occupied));
    second.RemoveWalkableTiles(walkables, occupied, {2, 0}, false);
    // Each reservation adds its own entry for the shared clear cell, so occupied works as a count
    // of holders and must not be reduced to unique cells.
    EXPECT_EQ(std::count(occupied.begin(), occupied.end(), Vector2Int(1, 0)), 2);

    mask.RemoveWalkableTiles(walkables, occupied, {0, 0}, true);
    // One entry is left after the first release, so the cell stays blocked for as long as the
    // second object needs it.
    EXPECT_EQ(std::count(occupied.begin(), occupied.end(), Vector2Int(1, 0)), 1);
    second.RemoveWalkableTiles(walkables, occupied, {2, 0}, true);
    // (1, 0) must be back in the walkable list once, not twice, although two objects claimed it.
    EXPECT_EQ(Sorted(walkables), Sorted(freeBefore));
    EXPECT_EQ(Sorted(occupied), Sorted(occupiedBefore));
}

TEST(GridMaskTest, DistancesCountVerticalStepsTwiceOnlyWhenAsked)
{
    // The steps are 3 across and 4 down. Without the flag the distance is the larger, 4; with it
    // the two are added, 3 + 4 = 7.
    EXPECT_EQ(PlacementUtils::Distance({0, 0}, {3, -4}, false), 4);
    EXPECT_EQ(PlacementUtils::Distance({0, 0}, {3, -4}, true), 7);

    // From the footprint's bounds, not its origin.
    const auto mask = MaskOf({{0, 0}, {1, 0}, {0, 1}});
    // The footprint is L-shaped and does not contain (1, 1), but its bounding box does, so the
    // distance is 0.
    EXPECT_EQ(mask.GetBoundingBoxDistance({1, 1}, false), 0);
    // The bounds reach x = 1 and y = 0, so (4, -2) is 3 across and 2 down: 3 as the larger, 5 as
    // the sum.
    EXPECT_EQ(mask.GetBoundingBoxDistance({4, -2}, false), 3);
    EXPECT_EQ(mask.GetBoundingBoxDistance({4, -2}, true), 5);
    // With a position first, the bounds move to x 10 to 11 and y 10 to 11; (14, 8) is then 3
    // across and 2 down.
    EXPECT_EQ(mask.GetBoundingBoxDistance({10, 10}, {14, 8}, true), 5);
}

TEST(GridMaskTest, PointsAroundFormASquareRingInListOrder)
{
    const CellList points = Square(-4, -4, 9);
    PlacementDistanceConfig distance;
    // The pair is given with the larger value first and still selects distances 1 to 3.
    distance.MinMaxDistance = {3, 1};
    const auto around = GridHelper::GetPointsAround(points, {0, 0}, distance);
    CellList expected;
    for (const auto& p : points)
    {
        const int32_t d = std::max(std::abs(p.x), std::abs(p.y));
        if (d >= 1 && d <= 3)
            expected.push_back(p);
    }
    EXPECT_EQ(around, expected);
    // Distance 3 or less is a 7 by 7 square of 49 cells, and the minimum of 1 removes the centre.
    EXPECT_EQ(around.size(), 48u);
}

TEST(GridMaskTest, TurnWalksTheFourDirectionsAndRefusesOthers)
{
    // False turns clockwise with y pointing up, true the other way.
    EXPECT_EQ(GridHelper::Turn({0, 1}, false), Vector2Int(1, 0));
    EXPECT_EQ(GridHelper::Turn({-1, 0}, false), Vector2Int(0, 1));
    EXPECT_EQ(GridHelper::Turn({0, 1}, true), Vector2Int(-1, 0));

    // The capture has to exist before the call that logs.
    Engine::Log::ScopedCapture capture;
    // A diagonal is returned unchanged and reported once.
    EXPECT_EQ(GridHelper::Turn({1, 1}, false), Vector2Int(1, 1));
    const auto messages = capture.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Invalid 4 directions: (1, 1)"), 1);
}
