/*
 * Fixes the results of the path search, including those that hang on ties. The order in which a
 * queue hands out equal priorities decides which of several equally cheap paths Dijkstra returns,
 * so the queues are tested first. The finders then run on small integer graphs from IntGraph, for
 * costs and ties, and on graphs that MovementGraph fills from a HexGrid, for walls, stray cells
 * and full path maps. A path lists the destination first and leaves out the origin, so its size is
 * the number of steps; it is empty both when there is no route and when there is nowhere to go.
 */
#include "game/Combat/Grid/Pathfinding.h"

#include "game/CombatTesting/GridTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace CombatTests
{
    namespace
    {
        // Joins the items into one string, so a whole dequeue order can be compared with a
        // literal. The queue is empty afterwards.
        template <typename Queue> std::string Drain(Queue& queue)
        {
            std::string order;
            while (queue.Count() > 0)
                order += queue.Dequeue();
            return order;
        }

        // Enqueues everything before the first dequeue, so the listing order is what settles ties.
        template <typename Queue> std::string Feed(std::initializer_list<std::pair<char, int>> items)
        {
            Queue queue;
            for (auto [item, priority] : items)
                queue.Enqueue(item, priority);
            return Drain(queue);
        }

        // Integer graphs for the finders that need no heuristic.
        GraphEdges<int> IntGraph(std::initializer_list<std::tuple<int, int, int>> arcs)
        {
            GraphEdges<int> edges;
            for (auto [from, to, cost] : arcs)
            {
                // Arcs go in as listed, and the tie tests rely on that order.
                edges[from].Set(to, cost);
                // Looking the target up gives it an entry even if no arc leaves it, so each node
                // named in an arc is a key of the graph.
                edges[to];
            }
            return edges;
        }
    } // namespace

    TEST(PriorityQueueTest, HeapOrderIsTheOneItsSiftStepsGive)
    {
        struct Case
        {
            std::initializer_list<std::pair<char, int>> Items;
            std::string Expected;
        };
        // In the first case b rises above a, c stays, and d rises above a but not above its equal
        // b, which leaves b d c a. Taking b puts a at the root, where it sinks below d; then d, c
        // and a follow. In the second case taking a moves the last item, c, to the root, and as b
        // is not smaller, c leaves before b.
        const Case cases[] = {
            {{{'a', 3}, {'b', 1}, {'c', 2}, {'d', 1}}, "bdca"},
            {{{'a', 0}, {'b', 0}, {'c', 0}}, "acb"},
            {{{'a', 0}, {'b', 0}, {'c', 0}, {'d', 0}, {'e', 0}}, "aedcb"},
            {{{'a', 5}, {'b', -2}, {'c', 7}, {'d', 0}}, "bdac"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(Feed<HeapPriorityQueue<char>>(c.Items), c.Expected);
    }

    namespace
    {
        // The sift steps written out swap by swap, as the queue first had them: the order
        // among equal priorities must stay what these give.
        class SwappingHeap
        {
        public:
            void Enqueue(int item, int priority)
            {
                // Priorities are compared as floats, so large integers that round to the same
                // float count as ties.
                m_Queue.emplace_back(item, static_cast<float>(priority));
                // An item rises only past a strictly greater parent and stays below an equal one.
                for (size_t i = m_Queue.size() - 1; i > 0 && m_Queue[i].CompareTo(m_Queue[(i - 1) / 2]) < 0;
                     i = (i - 1) / 2)
                    std::swap(m_Queue[i], m_Queue[(i - 1) / 2]);
            }

            int Dequeue()
            {
                // The heap must not be empty, since the first item is read unchecked; the test
                // below asks Count before each call.
                const int result = m_Queue[0].Item;
                // The last item fills the root and then sinks. A single item is assigned to itself
                // and removed, and the loop does not run because last is 0.
                m_Queue[0] = m_Queue.back();
                m_Queue.pop_back();
                const size_t last = m_Queue.size();
                for (size_t p = 0, c = 1; c < last; c = 2 * p + 1)
                {
                    // The right child is chosen only when strictly smaller, so a tie between the
                    // children goes to the left one.
                    if (c + 1 < last && m_Queue[c + 1].CompareTo(m_Queue[c]) < 0)
                        ++c;
                    // Equality stops the descent too; sinking past an equal child would change the
                    // order of ties.
                    if (m_Queue[p].CompareTo(m_Queue[c]) <= 0)
                        break;
                    std::swap(m_Queue[p], m_Queue[c]);
                    p = c;
                }
                return result;
            }

            size_t Count() const { return m_Queue.size(); }

        private:
            std::vector<PriorityQueueNode<int>> m_Queue;
        };
    } // namespace

    TEST(PriorityQueueTest, HeapGivesTheSwappingSiftOrderUnderManyTies)
    {
        // Few distinct priorities make ties the rule; huge ones collapse as floats, on either
        // side of zero, and the negative ones must still order below the positive ones.
        struct Case
        {
            int Spread;
            int Base;
        };
        // From 2^26 upwards floats lie 8 apart, so 67108864 to 67108867 all become 67108864. On
        // the negative side -67108863 and -67108862 round to -67108864, but -67108861 becomes
        // -67108860, which leaves two distinct values. The case {5, -3} runs from -3 to 1 and so
        // crosses zero.
        const Case cases[] = {{2, 0}, {5, -3}, {40, 0}, {4, 1 << 26}, {4, -(1 << 26)}, {1000, -500}};
        for (const auto& c : cases)
        {
            std::mt19937 random(static_cast<uint32_t>(c.Spread));
            HeapPriorityQueue<int> heap;
            SwappingHeap reference;
            for (int step = 0; step < 20000; ++step)
            {
                // An empty heap forces an enqueue without drawing a number. Otherwise three draws
                // in five enqueue and two dequeue, so the heaps grow by about one item in five
                // steps, to some 4,000 that the last loop drains.
                if (reference.Count() == 0 || random() % 5 < 3)
                {
                    const int priority = c.Base + static_cast<int>(random() % static_cast<uint32_t>(c.Spread));
                    heap.Enqueue(step, priority);
                    reference.Enqueue(step, priority);
                }
                else
                {
                    // Items are step numbers and therefore unique, so any exchange among equal
                    // priorities shows up as a mismatch.
                    ASSERT_EQ(heap.Dequeue(), reference.Dequeue()) << "spread " << c.Spread << ", step " << step;
                }
            }
            while (reference.Count() > 0)
                ASSERT_EQ(heap.Dequeue(), reference.Dequeue()) << "spread " << c.Spread;
        }
    }

    TEST(PriorityQueueTest, ListQueueTakesTheEarliestOfTheLeast)
    {
        // The heap gives "acb" for the same input; the list keeps ties in the order they came.
        EXPECT_EQ(Feed<ListPriorityQueue<char>>({{'a', 0}, {'b', 0}, {'c', 0}}), "abc");
        EXPECT_EQ(Feed<ListPriorityQueue<char>>({{'a', 3}, {'b', 1}, {'c', 2}, {'d', 1}}), "bdca");
    }

    TEST(PriorityQueueTest, DequeueOfAnEmptyQueueFails)
    {
        HeapPriorityQueue<int> heap;
        ListPriorityQueue<int> list;
        EXPECT_THROW(heap.Dequeue(), std::out_of_range);
        EXPECT_THROW(list.Dequeue(), std::out_of_range);
        // The failed calls must leave the queue usable.
        heap.Enqueue(4, 1);
        EXPECT_EQ(heap.Dequeue(), 4);
        EXPECT_EQ(heap.Count(), 0);
    }

    TEST(PathfindingTest, NeighboursFollowTheInnerMapOrder)
    {
        const auto edges = IntGraph({{1, 5, 1}, {1, 3, 1}, {1, 4, 1}});
        // The order 5, 3, 4 runs neither up nor down, so a map that sorted its keys would fail
        // here.
        EXPECT_EQ(PathfindingBase::GetNeigbours(edges, 1), (std::vector<int>{5, 3, 4}));
        // A node the graph does not hold yields an empty list, not an error.
        EXPECT_TRUE(PathfindingBase::GetNeigbours(edges, 9).empty());
    }

    // The cases every finder must agree on, on a 5 x 5 battle grid.
    TEST(PathfindingTest, EveryFinderAgreesOnTheSimpleCases)
    {
        HexGrid grid(5, 5);
        Cell* origin = grid.At(1, 2);
        const auto edges = MovementGraph(grid, origin);

        // The lambda is generic because the finders are separate types. A failed assertion leaves
        // only the lambda, so the remaining finders are still checked, and the trace names the one
        // that failed.
        auto check = [&](auto finder, const char* name)
        {
            SCOPED_TRACE(name);
            EXPECT_TRUE(finder.FindPath(edges, origin, origin).empty());
            EXPECT_EQ(finder.FindPath(edges, origin, grid.At(2, 2)), (std::vector<Cell*>{grid.At(2, 2)}));
            // An origin without an entry in the graph reaches nothing.
            PlainHexagon stray;
            // The graph was filled before this cell existed, so it has no entry there. The casts
            // below give its pointer the node type of the graph, Cell*.
            stray.SetOffsetCoord({20, 20});
            EXPECT_TRUE(finder.FindPath(edges, static_cast<Cell*>(&stray), grid.At(2, 2)).empty());
            // A destination outside the graph is never reached.
            EXPECT_TRUE(finder.FindPath(edges, origin, static_cast<Cell*>(&stray)).empty());
            // Three steps east: the path runs destination first, origin excluded.
            const auto path = finder.FindPath(edges, origin, grid.At(4, 2));
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.front(), grid.At(4, 2));
            // Only the two ends of the path are fixed, since the finders may take different cells
            // in between.
            EXPECT_EQ(origin->GetDistance(path.back()), 1);
        };
        check(BreadthFirstSearch{}, "breadth first");
        check(DijkstraPathfinding{}, "dijkstra");
        check(GreedyBestFirstSearch{}, "greedy");
        check(AStarPathfinding{}, "a star");
    }

    TEST(PathfindingTest, PathsGoAroundTakenCells)
    {
        // Row 2 is walled off except at column 4: five steps to the gap, five beyond it.
        HexGrid grid(5, 5);
        // The wall has to stand before the graph is built, because the graph reflects the cells as
        // they are at that moment.
        for (int column = 0; column < 4; ++column)
            grid.At(column, 2)->IsTaken = true;
        Cell* origin = grid.At(0, 4);
        Cell* destination = grid.At(0, 0);
        const auto edges = MovementGraph(grid, origin);

        const auto astar = AStarPathfinding{}.FindPath(edges, origin, destination);
        const auto dijkstra = DijkstraPathfinding{}.FindPath(edges, origin, destination);
        for (const auto* path : {&astar, &dijkstra})
        {
            ASSERT_FALSE(path->empty());
            EXPECT_EQ(path->front(), destination);
            for (Cell* step : *path)
                EXPECT_FALSE(step->IsTaken) << step->ToString();
            // Ten entries are ten steps, as the destination counts and the origin does not.
            EXPECT_EQ(path->size(), 10u) << Describe(*path);
        }

        // With the gap closed too, nothing is reachable on the other side.
        grid.At(4, 2)->IsTaken = true;
        // The earlier graph was filled while (4, 2) was still free, so closing the gap calls for a
        // new one.
        const auto closed = MovementGraph(grid, origin);
        EXPECT_TRUE(AStarPathfinding{}.FindPath(closed, origin, destination).empty());
        EXPECT_TRUE(DijkstraPathfinding{}.FindPath(closed, origin, destination).empty());
        EXPECT_TRUE(BreadthFirstSearch{}.FindPath(closed, origin, destination).empty());
        EXPECT_TRUE(GreedyBestFirstSearch{}.FindPath(closed, origin, destination).empty());
    }

    TEST(PathfindingTest, CostsDecideOverStepCount)
    {
        // 1 -> 2 -> 4 costs 10 + 1; 1 -> 3 -> 5 -> 4 costs 1 + 1 + 1.
        const auto edges = IntGraph({{1, 2, 10}, {1, 3, 1}, {2, 4, 1}, {3, 5, 1}, {5, 4, 1}});
        // Read backwards with the origin in front, this is 1 -> 3 -> 5 -> 4 at cost 3, against 11
        // for the route with fewer steps.
        EXPECT_EQ(DijkstraPathfinding{}.FindPath(edges, 1, 4), (std::vector<int>{4, 5, 3}));
        // Breadth first ignores costs and takes the fewest steps.
        EXPECT_EQ(BreadthFirstSearch{}.FindPath(edges, 1, 4), (std::vector<int>{4, 2}));
    }

    TEST(PathfindingTest, TiesKeepTheFirstPathFound)
    {
        // Two routes of equal cost to 4: via 2 (listed first) and via 3.
        const auto edges = IntGraph({{1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {3, 4, 1}});
        // Both routes cost 2. Node 2 leaves the queue first and reaches 4; the equal offer by way
        // of 3 must not replace it, so only a strictly lower cost may change a path.
        EXPECT_EQ(DijkstraPathfinding{}.FindPath(edges, 1, 4), (std::vector<int>{4, 2}));
        // Only the first two arcs trade places, so the different result comes from listing order
        // alone.
        const auto swapped = IntGraph({{1, 3, 1}, {1, 2, 1}, {2, 4, 1}, {3, 4, 1}});
        EXPECT_EQ(DijkstraPathfinding{}.FindPath(swapped, 1, 4), (std::vector<int>{4, 3}));

        // Three equal first steps: the heap hands them out as 1, 3, 2, so 3 reaches 4 first
        // although 2 is listed before it; breadth first keeps the listing order.
        const auto heapOrder = IntGraph({{0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {2, 4, 1}, {3, 4, 1}});
        EXPECT_EQ(DijkstraPathfinding{}.FindPath(heapOrder, 0, 4), (std::vector<int>{4, 3}));
        EXPECT_EQ(BreadthFirstSearch{}.FindPath(heapOrder, 0, 4), (std::vector<int>{4, 2}));
    }

    TEST(PathfindingTest, SelfStepsChangeNoPath)
    {
        HexGrid grid(6, 6);
        Cell* origin = grid.At(0, 0);
        // A cell counts among its own neighbours at range 1, which puts steps from a cell to
        // itself into this graph.
        const auto withSelf = MovementGraph(grid, origin);
        GraphEdges<Cell*> withoutSelf;
        for (const auto& [node, inner] : withSelf)
        {
            // The entry is made even if nothing is copied into it, and the arcs keep their order.
            // Ties therefore fall the same way in both graphs, which differ in the self steps
            // alone.
            auto& copy = withoutSelf[node];
            for (const auto& [next, cost] : inner)
                if (next != node)
                    copy.Set(next, cost);
        }
        // The origin is one of the destinations, so the empty path is compared as well.
        for (Cell* destination : grid.Cells)
        {
            EXPECT_EQ(AStarPathfinding{}.FindPath(withSelf, origin, destination),
                      AStarPathfinding{}.FindPath(withoutSelf, origin, destination));
            EXPECT_EQ(DijkstraPathfinding{}.FindPath(withSelf, origin, destination),
                      DijkstraPathfinding{}.FindPath(withoutSelf, origin, destination));
        }
    }

    TEST(PathfindingTest, AStarHeuristicIsTheHexDistance)
    {
        HexGrid grid(8, 5);
        AStarPathfinding finder;
        EXPECT_EQ(finder.Heuristic(grid.At(0, 0), grid.At(4, 3)), 5);
        // The largest 32-bit int puts a missing cell as far away as the result can express, in
        // place of a failure.
        EXPECT_EQ(finder.Heuristic(grid.At(0, 0), static_cast<Cell*>(nullptr)), 2147483647);
        // The ends are swapped here, and the distance must be the same both ways.
        EXPECT_EQ(GreedyBestFirstSearch{}.Heuristic(grid.At(4, 3), grid.At(0, 0)), 5);
    }

    TEST(PathfindingTest, AllPathsListEveryReachedCellInTheOrderFirstReached)
    {
        HexGrid grid(4, 3);
        grid.At(1, 1)->IsTaken = true;
        grid.At(2, 1)->IsTaken = true;
        Cell* origin = grid.At(0, 1);
        const auto edges = MovementGraph(grid, origin);
        const auto paths = DijkstraPathfinding{}.findAllPaths(edges, origin);

        ASSERT_EQ(paths.Count(), 10u); // twelve cells, two taken
        EXPECT_EQ(paths.begin()->first, origin);
        // The origin has an entry with an empty path, while taken cells have no entry at all; a
        // missing key thus means not reached.
        EXPECT_TRUE(paths.At(origin).empty());
        EXPECT_FALSE(paths.ContainsKey(grid.At(1, 1)));
        EXPECT_FALSE(paths.ContainsKey(grid.At(2, 1)));

        // Each path is the cheapest, destination first, ends next to the origin, and
        // agrees with the single-destination search.
        for (const auto& [cell, path] : paths)
        {
            if (cell == origin)
                continue;
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.front(), cell);
            EXPECT_EQ(origin->GetDistance(path.back()), 1);
            EXPECT_EQ(path, DijkstraPathfinding{}.FindPath(edges, origin, cell)) << cell->ToString();
            // Only the length is compared with A*, as another route of the same length would be
            // just as good.
            EXPECT_EQ(path.size(), AStarPathfinding{}.FindPath(edges, origin, cell).size()) << cell->ToString();
        }
        // A straight line would take three steps, but (1, 1) and (2, 1) are taken, and the way
        // round costs one more.
        EXPECT_EQ(paths.At(grid.At(3, 1)).size(), 4u);

        // The first cells reached are the origin's neighbours, in neighbour order.
        std::vector<Cell*> firstReached;
        for (const auto& entry : paths)
            firstReached.push_back(entry.first);
        // The origin is put in front by hand and skipped in the loop, because GetNeighbours lists
        // the cell itself at range 1. Taken cells are left out since they have no path.
        std::vector<Cell*> expectedStart{origin};
        for (Cell* next : origin->GetNeighbours(grid.Cells, 1))
            if (next != origin && !next->IsTaken)
                expectedStart.push_back(next);
        // Cuts the list down to the part under test. Had fewer cells been reached, resize would
        // pad with nulls and the comparison would fail.
        firstReached.resize(expectedStart.size());
        EXPECT_EQ(firstReached, expectedStart);
    }
} // namespace CombatTests
