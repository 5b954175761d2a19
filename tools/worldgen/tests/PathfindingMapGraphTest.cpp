/*
 * Checks a grid path search together with the heap and the index set that come with it. Grid turns
 * text rows into tiles numbered x + y * Width, runs one search per call and hands back the
 * waypoint count, with the path itself left in Waypoints. A count still at -7 means the search
 * ended without reporting a path. The container tests use no grid and pin down capacity, ordering,
 * lookup by index and behaviour when empty.
 */
#include "tools/worldgen/Segments/PathfindingMapGraph.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Geodrift::FastDataStructure;
using Geodrift::Heap;
using Geodrift::HeapElement;
using Geodrift::PathfindingMapGraph;

namespace
{
    // A grid from rows (the first row is y = 0): '#' blocks, a digit adds that penalty.
    struct Grid
    {
        // The first row sets the width, so there must be at least one row and the others must be
        // no shorter.
        explicit Grid(std::vector<std::string> rows)
            : Width(static_cast<int32_t>(rows.front().size())), Height(static_cast<int32_t>(rows.size()))
        {
            for (int32_t y = 0; y < Height; ++y)
                for (int32_t x = 0; x < Width; ++x)
                {
                    const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
                    Tiles.emplace_back(x + y * Width, c != '#', c >= '0' && c <= '9' ? c - '0' : 0);
                }
            // The search writes into this vector, so it gets one slot per tile, enough for a path
            // that visits no cell twice.
            Waypoints.resize(Tiles.size());
        }

        // The waypoint count, -7 when the search left it.
        int32_t Search(int32_t start, int32_t target, bool noDiagonals, bool seedStart = true)
        {
            // Reset on every call so that a reused grid cannot show the previous search's count. A
            // real count is zero or more, so -7 cannot be mistaken for one.
            Count = {-7};
            // A start off the grid has no tile to copy, so one is made up; indexing Tiles with -1
            // would fail before the job could make its own check.
            HeapElement startTile = start >= 0 && start < static_cast<int32_t>(Tiles.size())
                                        ? Tiles[static_cast<size_t>(start)]
                                        : HeapElement(start, true, 0);
            // Without this the start keeps the cost a freshly built tile has, which one test does
            // on purpose.
            if (seedStart)
                startTile.gCost = startTile.hCost = 0;
            PathfindingMapGraph job(Width, Height, noDiagonals, Tiles, startTile, HeapElement(target, true, 0),
                                    Waypoints, Count);
            PathfindingMapGraph::RunAndWait(job);
            return Count[0];
        }

        int32_t Width;
        int32_t Height;
        std::vector<HeapElement> Tiles;
        std::vector<HeapElement> Waypoints;
        std::vector<int32_t> Count{-7};
    };

    // With hCost at zero, gCost alone decides the element's place in the heap.
    HeapElement Costed(int32_t index, int32_t cost)
    {
        HeapElement element(index, true, 0);
        element.gCost = cost;
        element.hCost = 0;
        return element;
    }
} // namespace

TEST(PathfindingMapGraphTest, DistancesCountStraightAndDiagonalSteps)
{
    // These fill the constructor's parameters; no search is run here.
    std::vector<HeapElement> tiles(100), none(1);
    std::vector<int32_t> count{0};
    PathfindingMapGraph job(10, 10, false, tiles, {}, {}, none, count);
    // From (0, 0) to (3, 1) is one diagonal step at 14 and two straight ones at 10, so 34.
    EXPECT_EQ(job.GetDistance(HeapElement(0, true, 0), HeapElement(3 + 1 * 10, true, 0)), 34);
    EXPECT_EQ(job.GetDistance(HeapElement(2 + 2 * 10, true, 0), HeapElement(2 + 7 * 10, true, 0)), 50);
}

TEST(PathfindingMapGraphTest, PathsRunFromTheTargetBackToTheCellAfterTheStart)
{
    Grid same({"..."});
    EXPECT_EQ(same.Search(1, 1, true), 0);

    // One diagonal step without diagonals: two straight steps and the penalty of the cell between.
    Grid corner({".3", ".."});
    // Going through cell 1 would cost 10 + 10 + 3 = 23, so the path takes cell 2 and arrives with
    // 20.
    EXPECT_EQ(corner.Search(0, 3, true), 2);
    EXPECT_EQ(corner.Waypoints[0].index, 3);
    EXPECT_EQ(corner.Waypoints[0].gCost, 20);
    EXPECT_EQ(corner.Waypoints[1].index, 2);
    EXPECT_EQ(corner.Search(0, 3, false), 1);
    EXPECT_EQ(corner.Waypoints[0].gCost, 14);

    // A start that keeps the unvisited cost wraps on its first step and still finds the way.
    Grid plain({"....."});
    EXPECT_EQ(plain.Search(0, 4, true, false), 4);
    EXPECT_EQ(plain.Waypoints[3].index, 1);
}

TEST(PathfindingMapGraphTest, AnEnclosedTargetOrAStartOffTheGridLeavesTheCount)
{
    // The third column is blocked in all three rows, so cell 3 cannot be reached even with
    // diagonal steps.
    Grid walled({"..#.", "..#.", "###."});
    EXPECT_EQ(walled.Search(0, 3, false), -7);

    // Started after the walled search so that the list compared below holds messages from the two
    // searches that follow.
    Engine::Log::ScopedCapture capture;
    Grid grid({"..."});
    EXPECT_EQ(grid.Search(-1, 2, true), -7);
    // Three tiles have indices 0 to 2, so 3 is the first index past the end.
    EXPECT_EQ(grid.Search(0, 3, true), -7);
    const auto messages = capture.Messages();
    EXPECT_EQ(messages, (std::vector<std::string>{"Start out of bounce", "Target out of bounce"}));
}

TEST(PathfindingMapGraphTest, AVeryLongPathWarnsAndKeepsTheCount)
{
    Grid line({std::string(10002, '.')});
    Engine::Log::ScopedCapture capture;
    EXPECT_EQ(line.Search(0, 10001, true), -7);
    EXPECT_TRUE(capture.Contains("Retracing Path Error: Infinite Loop"));
    // Waypoints run backwards from the target, so entry i holds 10001 - i and entry 9999 holds
    // cell 2. The entries are filled this far even though the count is left alone.
    EXPECT_EQ(line.Waypoints[9999].index, 2);
}

TEST(PathfindingMapGraphTest, TheHeapKeepsTheCheapestOnTopAndUpdatesInPlace)
{
    Heap small(2);
    small.Add(Costed(1, 5));
    small.Add(Costed(2, 6));
    // The limit counts entries and ignores cost: a third element is refused although it would be
    // the cheapest.
    EXPECT_THROW(small.Add(Costed(3, 1)), std::logic_error);

    Heap heap(3);
    heap.Add(Costed(10, 1));  // A
    heap.Add(Costed(20, 50)); // X
    EXPECT_EQ(heap.Poll().index, 10);
    EXPECT_EQ(heap.Peek().index, 20);
    heap.Add(Costed(30, 40)); // Y
    EXPECT_EQ(heap.Peek().index, 30);
    // The element is found by its index, not its cost. Lowering 50 to 7 must also move it above
    // the 40 that is on top.
    heap.UpdateItem(Costed(20, 7));
    // The cost differs from the stored one on purpose: membership goes by index.
    EXPECT_TRUE(heap.Contains(Costed(20, 0)));
    const auto x = heap.Poll();
    EXPECT_EQ(x.index, 20);
    EXPECT_EQ(x.gCost, 7);
    EXPECT_EQ(heap.Poll().index, 30);
    EXPECT_THROW(heap.Poll(), std::logic_error);
    EXPECT_THROW(heap.Peek(), std::logic_error);
}

TEST(PathfindingMapGraphTest, TheFastSetSwapsTheLastMemberIntoARemovedSlot)
{
    FastDataStructure set;
    EXPECT_THROW(set.GetRandomElement(), std::logic_error);
    set.AddRange({5, 7, 9});
    EXPECT_TRUE(set.Remove(5));
    // Removal does not keep the order: 9 moves from the end into the slot that 5 left.
    EXPECT_EQ(set.Members(), (std::vector<int32_t>{9, 7}));
    // Adding a member again changes nothing, so the count stays at two.
    set.Add(7);
    EXPECT_EQ(set.Count(), 2);
    EXPECT_FALSE(set.Remove(5));
    set.RemoveAll({9});
    EXPECT_EQ(set.Members(), std::vector<int32_t>{7});
    // With one member left, the random choice has a single possible result.
    EXPECT_EQ(set.GetRandomElement(), 7);
}
