#include "game/Combat/Grid/Pathfinding.h"

#include "game/CombatTesting/GridTestSupport.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace CombatTests
{
    namespace
    {
        // Arcs only: a target gets no entry of its own unless it has arcs.
        GraphEdges<int> Arcs(std::initializer_list<std::tuple<int, int, int>> arcs)
        {
            GraphEdges<int> edges;
            for (auto [from, to, cost] : arcs)
                edges[from].Set(to, cost);
            return edges;
        }

        struct Reach
        {
            std::vector<int> Nodes;
            std::vector<int> Costs;
            bool operator==(const Reach&) const = default;
        };

        Reach ReachFrom(const IndexedGraph<int>& graph, int origin, SearchSpace& space)
        {
            const PathTree<int> tree = DijkstraPathfinding{}.FindReachable(graph, origin, space);
            Reach reach;
            for (size_t slot = 0; slot < tree.Count(); ++slot)
            {
                reach.Nodes.push_back(tree.Node(slot));
                reach.Costs.push_back(tree.Cost(slot));
            }
            return reach;
        }

        template <typename Finder>
        std::vector<Cell*> Path(const IndexedGraph<Cell*>& graph, SearchSpace& space, Cell* from, Cell* to)
        {
            return Finder{}.FindPath(graph, from, to, space);
        }

        // The lists AssignDistinct takes, read off edges.
        template <typename T> struct Lists
        {
            std::vector<T> Nodes;
            std::vector<size_t> FirstArc;
            std::vector<typename IndexedGraph<T>::ListedArc> Arcs;

            explicit Lists(const GraphEdges<T>& edges)
            {
                for (const auto& [node, inner] : edges)
                {
                    Nodes.push_back(node);
                    FirstArc.push_back(Arcs.size());
                    for (const auto& [next, cost] : inner)
                        Arcs.push_back({next, cost});
                }
            }

            bool AssignTo(IndexedGraph<T>& graph) const { return graph.AssignDistinct(Nodes, FirstArc, Arcs); }
        };

        // Node for node, instance for instance and arc for arc the same index.
        template <typename T> void ExpectSameIndex(const IndexedGraph<T>& a, const IndexedGraph<T>& b)
        {
            ASSERT_EQ(a.NodeCount(), b.NodeCount());
            ASSERT_EQ(a.InstanceCount(), b.InstanceCount());
            for (int i = 0; i < static_cast<int>(a.InstanceCount()); ++i)
            {
                EXPECT_EQ(a.Instance(i), b.Instance(i)) << i;
                EXPECT_EQ(a.NodeOfInstance(i), b.NodeOfInstance(i)) << i;
            }
            for (int node = 0; node <= static_cast<int>(a.NodeCount()); ++node)
            {
                const auto arcsA = a.Arcs(node);
                const auto arcsB = b.Arcs(node);
                ASSERT_EQ(arcsA.size(), arcsB.size()) << node;
                for (size_t arc = 0; arc < arcsA.size(); ++arc)
                {
                    EXPECT_EQ(arcsA[arc].To, arcsB[arc].To);
                    EXPECT_EQ(arcsA[arc].Cost, arcsB[arc].Cost);
                    EXPECT_EQ(a.ArcInstance(arcsA[arc]), b.ArcInstance(arcsB[arc]));
                }
            }
        }

        // The same search on an index and a space of its own.
        template <typename Finder> std::vector<Cell*> FreshPath(const GraphEdges<Cell*>& edges, Cell* from, Cell* to)
        {
            SearchSpace space;
            return Path<Finder>(IndexedGraph<Cell*>(edges), space, from, to);
        }
    } // namespace

    TEST(IndexedGraphTest, NumbersTheGraphsNodesThenThoseOnlyNamedAsNeighbours)
    {
        const auto edges = Arcs({{5, 7, 1}, {5, 3, 2}, {3, 9, 1}});
        const IndexedGraph<int> graph(edges);

        ASSERT_EQ(graph.NodeCount(), 4u);
        EXPECT_EQ((std::vector<int>{graph.Node(0), graph.Node(1), graph.Node(2), graph.Node(3)}),
                  (std::vector<int>{5, 3, 7, 9}));
        EXPECT_EQ(graph.IndexOf(9), 3);
        EXPECT_EQ(graph.IndexOf(4), -1);
        ASSERT_EQ(graph.Arcs(0).size(), 2u);
        EXPECT_EQ(graph.Arcs(0)[0].To, 2);
        EXPECT_EQ(graph.Arcs(0)[1].Cost, 2);
        EXPECT_TRUE(graph.Arcs(2).empty());

        // Nodes without an entry are reached all the same, and have nowhere to go.
        SearchSpace space;
        EXPECT_EQ(ReachFrom(graph, 5, space), (Reach{{5, 7, 3, 9}, {0, 1, 2, 3}}));
        EXPECT_EQ(DijkstraPathfinding{}.FindPath(edges, 5, 9), (std::vector<int>{9, 3}));
        EXPECT_EQ(ReachFrom(graph, 7, space), (Reach{{7}, {0}}));
        // An origin the graph does not hold reaches itself only.
        EXPECT_EQ(ReachFrom(graph, 4, space), (Reach{{4}, {0}}));
    }

    // The tree of Dijkstra's search holds what the path map spells out.
    TEST(IndexedGraphTest, ReachableTreeAgreesWithThePathMap)
    {
        HexGrid grid(6, 5);
        grid.At(2, 1)->IsTaken = true;
        grid.At(2, 2)->IsTaken = true;
        grid.At(2, 3)->IsTaken = true;
        Cell* origin = grid.At(0, 2);
        const auto edges = MovementGraph(grid, origin);
        const IndexedGraph<Cell*> graph(edges);

        const PathTree<Cell*> tree = DijkstraPathfinding{}.FindReachable(graph, origin);
        const auto paths = DijkstraPathfinding{}.findAllPaths(edges, origin);
        ASSERT_EQ(tree.Count(), paths.Count());
        EXPECT_EQ(tree.Previous(0), -1);
        for (size_t slot = 0; slot < tree.Count(); ++slot)
        {
            const auto& [cell, path] = paths.EntryAt(slot);
            SCOPED_TRACE(cell->ToString());
            EXPECT_EQ(tree.Node(slot), cell);
            EXPECT_EQ(tree.PathTo(slot), path);
            EXPECT_EQ(tree.Cost(slot), static_cast<int>(path.size())); // every cell costs 1
            EXPECT_EQ(tree.SlotOfNode(graph.IndexOf(cell)), static_cast<int>(slot));
            if (slot > 0)
            {
                EXPECT_EQ(tree.Node(static_cast<size_t>(tree.Previous(slot))),
                          path.size() > 1 ? *std::next(path.begin()) : origin);
            }
        }
        EXPECT_EQ(tree.SlotOfNode(graph.IndexOf(grid.At(2, 2))), -1);
    }

    // One index and one search space serve search after search: when the graph changes and is
    // assigned again, and when graphs of other sizes come between, every answer is the one a
    // fresh index and space give.
    TEST(IndexedGraphTest, ReusedIndexAndSpaceAnswerAsFreshOnes)
    {
        HexGrid grid(8, 6);
        Cell* origin = grid.At(0, 3);
        Cell* destination = grid.At(7, 3);
        IndexedGraph<Cell*> graph;
        SearchSpace space;

        // Every finder on the reused pair against a fresh one; the number of cells reached.
        auto expectFresh = [&](const GraphEdges<Cell*>& edges)
        {
            graph.Assign(edges);
            EXPECT_EQ(Path<AStarPathfinding>(graph, space, origin, destination),
                      FreshPath<AStarPathfinding>(edges, origin, destination));
            EXPECT_EQ(Path<DijkstraPathfinding>(graph, space, origin, destination),
                      FreshPath<DijkstraPathfinding>(edges, origin, destination));
            EXPECT_EQ(Path<BreadthFirstSearch>(graph, space, origin, destination),
                      FreshPath<BreadthFirstSearch>(edges, origin, destination));
            EXPECT_EQ(Path<GreedyBestFirstSearch>(graph, space, origin, destination),
                      FreshPath<GreedyBestFirstSearch>(edges, origin, destination));
            SearchSpace fresh;
            const auto reused = DijkstraPathfinding{}.findAllPaths(graph, origin, space);
            const auto anew = DijkstraPathfinding{}.findAllPaths(IndexedGraph<Cell*>(edges), origin, fresh);
            EXPECT_EQ(std::vector(reused.begin(), reused.end()), std::vector(anew.begin(), anew.end()));
            return reused.Count();
        };

        const size_t open = expectFresh(MovementGraph(grid, origin));
        EXPECT_EQ(open, grid.Cells.size());
        EXPECT_EQ(Path<AStarPathfinding>(graph, space, origin, destination).size(), 7u);

        // A wall down column 4 with a gap at the top: the way round is longer.
        for (int row = 0; row < 5; ++row)
            grid.At(4, row)->IsTaken = true;
        const size_t walled = expectFresh(MovementGraph(grid, origin));
        EXPECT_EQ(walled, grid.Cells.size() - 5);
        const auto around = Path<AStarPathfinding>(graph, space, origin, destination);
        EXPECT_GT(around.size(), 7u);
        for (Cell* step : around)
            EXPECT_FALSE(step->IsTaken) << step->ToString();

        // A smaller graph in between, then the wall closed: nothing beyond it is left.
        HexGrid small(3, 2);
        graph.Assign(MovementGraph(small, small.At(0, 0)));
        EXPECT_EQ(DijkstraPathfinding{}.findAllPaths(graph, small.At(0, 0), space).Count(), 6u);
        grid.At(4, 5)->IsTaken = true;
        const size_t closed = expectFresh(MovementGraph(grid, origin));
        EXPECT_EQ(closed, 4u * 6u);
        EXPECT_TRUE(Path<AStarPathfinding>(graph, space, origin, destination).empty());
    }

    // Searches started just before the generation counter wraps answer as those in a fresh
    // space: marks left from before the wrap never read as set. Each search reaches nodes the
    // one before did not, and the graphs grow, so that new marks come in around the wrap too.
    TEST(IndexedGraphTest, MarksStayUnsetAcrossTheGenerationWrap)
    {
        const IndexedGraph<int> small(Arcs({{0, 1, 1}, {2, 1, 5}, {1, 3, 1}}));
        const IndexedGraph<int> large(Arcs({{0, 1, 1}, {2, 1, 5}, {1, 3, 1}, {4, 5, 2}, {5, 6, 2}, {6, 0, 1}}));
        const struct
        {
            const IndexedGraph<int>* Graph;
            int Origin;
        } searches[] = {{&small, 0}, {&small, 2}, {&large, 4}, {&small, 1}, {&large, 2}, {&large, 4}, {&small, 0}};

        constexpr uint32_t top = std::numeric_limits<uint32_t>::max();
        for (uint32_t start : {top - 4, top - 2, top - 1, top})
        {
            SearchSpace space(start);
            for (const auto& search : searches)
            {
                SearchSpace fresh;
                SCOPED_TRACE(testing::Message() << "from generation " << start << ", origin " << search.Origin);
                EXPECT_EQ(ReachFrom(*search.Graph, search.Origin, space),
                          ReachFrom(*search.Graph, search.Origin, fresh));
            }
            EXPECT_LT(space.Generation(), 8u);
        }
    }

    // Two cells at one offset are equal nodes; a search that meets a cell through another
    // object than the graph's own answers with the object it met, as it always has.
    TEST(IndexedGraphTest, EqualCellsComeBackAsTheObjectsTheSearchMet)
    {
        HexGrid grid;
        PlainHexagon* a = grid.Add(0, 0, HexGridType::even_r);
        PlainHexagon* b = grid.Add(1, 0, HexGridType::even_r);
        PlainHexagon* c = grid.Add(2, 0, HexGridType::even_r);
        HexGrid twins;
        PlainHexagon* bTwin = twins.Add(1, 0, HexGridType::even_r);
        PlainHexagon* cTwin = twins.Add(2, 0, HexGridType::even_r);
        PlainHexagon* aTwin = twins.Add(0, 0, HexGridType::even_r);

        // a names b through its twin; b's own entry leads on to c.
        GraphEdges<Cell*> edges;
        edges[a].Set(bTwin, 1);
        edges[b].Set(c, 1);
        const IndexedGraph<Cell*> graph(edges);
        EXPECT_EQ(graph.NodeCount(), 3u);

        const std::vector<Cell*> viaTwin{c, bTwin};
        EXPECT_EQ(AStarPathfinding{}.FindPath(edges, static_cast<Cell*>(a), static_cast<Cell*>(c)), viaTwin);
        EXPECT_EQ(DijkstraPathfinding{}.FindPath(graph, static_cast<Cell*>(a), static_cast<Cell*>(c)), viaTwin);
        EXPECT_EQ(BreadthFirstSearch{}.FindPath(graph, static_cast<Cell*>(a), static_cast<Cell*>(c)), viaTwin);
        EXPECT_EQ(GreedyBestFirstSearch{}.FindPath(graph, static_cast<Cell*>(a), static_cast<Cell*>(c)), viaTwin);
        // The destination comes back as it was asked for; the origin's twin starts as well.
        EXPECT_EQ(AStarPathfinding{}.FindPath(graph, static_cast<Cell*>(aTwin), static_cast<Cell*>(cTwin)),
                  (std::vector<Cell*>{cTwin, bTwin}));

        const auto paths = DijkstraPathfinding{}.findAllPaths(graph, static_cast<Cell*>(aTwin));
        ASSERT_EQ(paths.Count(), 3u);
        EXPECT_EQ(paths.EntryAt(0).first, aTwin);
        EXPECT_EQ(paths.EntryAt(1).first, bTwin);
        EXPECT_EQ(paths.EntryAt(2).first, c);
        EXPECT_EQ(paths.EntryAt(2).second, viaTwin);
    }

    // A* given edges reads only what it meets and leaves the rest (twins, cells named only as
    // targets, ends off the graph) to the whole index: either way the answers are the index's.
    // One search after another, on graphs of other sizes, reuses what the last one kept.
    TEST(IndexedGraphTest, AStarOverEdgesAnswersAsOverTheIndex)
    {
        HexGrid big(9, 7);
        HexGrid small(4, 3);
        for (int row = 0; row < 6; ++row)
            big.At(4, row)->IsTaken = true;
        big.At(6, 3)->IsTaken = true;
        PlainHexagon stray;
        stray.SetOffsetCoord({30, 30});
        PlainSquare square;
        square.SetOffsetCoord({8, 6});
        HexGrid twins;
        Cell* twin = twins.Add(3, 6, HexGridType::odd_r);

        GraphEdges<Cell*> bigEdges = MovementGraph(big, big.At(0, 0));
        GraphEdges<Cell*> smallEdges = MovementGraph(small, small.At(0, 0));
        // An arc into the taken cell (named only as a target), and one through a twin.
        bigEdges[big.At(3, 0)].Set(big.At(4, 0), 1);
        GraphEdges<Cell*> twinEdges = MovementGraph(big, big.At(0, 0));
        twinEdges[big.At(2, 6)].Set(twin, 1);
        // Keys far apart in memory (none at address 0, the cells on the heap) are held as
        // their distances from the lowest in 32 bits; beyond that the whole index answers.
        GraphEdges<Cell*> nullEdges = MovementGraph(big, big.At(0, 0));
        nullEdges[nullptr].Set(big.At(1, 1), 1);

        struct Case
        {
            const char* Name;
            const GraphEdges<Cell*>* Edges;
            Cell* From;
            Cell* To;
        };
        const Case cases[] = {
            {"around the wall", &bigEdges, big.At(0, 0), big.At(8, 0)},
            {"a small graph after a big one", &smallEdges, small.At(0, 0), small.At(3, 2)},
            {"big again", &bigEdges, big.At(8, 6), big.At(0, 3)},
            {"to the origin", &bigEdges, big.At(2, 2), big.At(2, 2)},
            {"to a cell named only as a target", &bigEdges, big.At(0, 0), big.At(4, 0)},
            {"to a cell walled in", &bigEdges, big.At(0, 0), big.At(6, 3)},
            {"from off the graph", &bigEdges, &stray, big.At(1, 1)},
            {"to off the graph", &bigEdges, big.At(1, 1), &stray},
            {"to a square", &bigEdges, big.At(0, 0), &square},
            {"through a twin", &twinEdges, big.At(0, 6), big.At(3, 5)},
            {"to a twin", &twinEdges, big.At(0, 6), twin},
            {"with a null key", &nullEdges, big.At(0, 0), big.At(8, 0)},
            {"from the null key", &nullEdges, nullptr, big.At(8, 0)},
            {"the small graph last", &smallEdges, small.At(3, 0), small.At(0, 2)},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.Name);
            const IndexedGraph<Cell*> graph(*c.Edges);
            const auto expected = AStarPathfinding{}.FindPath(graph, c.From, c.To);
            EXPECT_EQ(AStarPathfinding{}.FindPath(*c.Edges, c.From, c.To), expected) << Describe(expected);
        }
        EXPECT_FALSE(AStarPathfinding{}.FindPath(bigEdges, big.At(0, 0), big.At(8, 0)).empty());
    }

    // Costs that wrap around can drop a node below its own predecessor: a step from 1 to
    // itself at the largest cost turns 1.5e9 negative, so 1 comes from 1. The walk back from
    // it would never reach the origin; the finders say so instead of walking on.
    TEST(IndexedGraphTest, APathWhosePredecessorsLoopIsRefused)
    {
        const auto edges = Arcs({{0, 1, 1500000000}, {1, 1, std::numeric_limits<int>::max()}});
        EXPECT_THROW(DijkstraPathfinding{}.FindPath(edges, 0, 1), std::length_error);
        EXPECT_THROW(DijkstraPathfinding{}.findAllPaths(edges, 0), std::length_error);
        // Breadth first ignores costs.
        EXPECT_EQ(BreadthFirstSearch{}.FindPath(edges, 0, 1), (std::vector<int>{1}));

        // The reach and its costs stand; only that path cannot be spelled out.
        const IndexedGraph<int> graph(edges);
        const PathTree<int> tree = DijkstraPathfinding{}.FindReachable(graph, 0);
        ASSERT_EQ(tree.Count(), 2u);
        EXPECT_EQ(tree.Cost(1), -647483649); // 1.5e9 + (2^31 - 1) - 2^32
        EXPECT_EQ(tree.Previous(1), 1);
        EXPECT_TRUE(tree.PathTo(0).empty());
        EXPECT_THROW(tree.PathTo(1), std::length_error);
    }

    // Lists of distinct nodes index as the edges they make, twins and neighbour-only nodes
    // included; lists the edges would merge are turned down.
    TEST(IndexedGraphTest, DistinctListsIndexAsTheirEdges)
    {
        HexGrid grid(5, 4);
        GraphEdges<Cell*> movement = MovementGraph(grid, grid.At(0, 0));
        HexGrid twins;
        Cell* twin = twins.Add(2, 2, HexGridType::odd_r);
        movement[grid.At(0, 0)].Set(twin, 4);
        movement.Remove(grid.At(4, 3));
        const GraphEdges<Cell*> graphs[] = {movement, {}, GraphEdges<Cell*>{{grid.At(1, 1), {}}}};
        for (const auto& edges : graphs)
        {
            IndexedGraph<Cell*> listed;
            ASSERT_TRUE(Lists<Cell*>(edges).AssignTo(listed));
            ExpectSameIndex(listed, IndexedGraph<Cell*>(edges));
        }
        const auto numbers = Arcs({{5, 7, 1}, {5, 3, 2}, {3, 9, 1}, {9, 5, 3}});
        IndexedGraph<int> listedNumbers;
        ASSERT_TRUE(Lists<int>(numbers).AssignTo(listedNumbers));
        ExpectSameIndex(listedNumbers, IndexedGraph<int>(numbers));

        struct Case
        {
            const char* What;
            std::vector<int> Nodes;
            std::vector<size_t> FirstArc;
            std::vector<IndexedGraph<int>::ListedArc> Arcs;
        };
        const Case merged[] = {
            {"a node listed twice", {1, 2, 1}, {0, 1, 1}, {{2, 1}, {3, 1}}},
            {"a target listed twice by one node", {1, 2}, {0, 2}, {{3, 1}, {3, 2}}},
            {"a listed node named twice", {1, 2}, {0, 0}, {{1, 1}, {2, 1}, {1, 1}}},
        };
        for (const Case& c : merged)
        {
            IndexedGraph<int> graph;
            graph.Assign(numbers);
            EXPECT_FALSE(graph.AssignDistinct(c.Nodes, c.FirstArc, c.Arcs)) << c.What;
            // Turned down, the graph is left empty, not half built; assigned again, it is whole.
            EXPECT_EQ(graph.NodeCount(), 0u);
            EXPECT_EQ(graph.InstanceCount(), 0u);
            SearchSpace space;
            EXPECT_EQ(ReachFrom(graph, 5, space), (Reach{{5}, {0}}));
            graph.Assign(numbers);
            ExpectSameIndex(graph, IndexedGraph<int>(numbers));
        }
        // Lists that do not hold together are an error.
        const Case malformed[] = {
            {"a first arc missing", {1, 2}, {0}, {{2, 1}}},
            {"first arcs out of order", {1, 2}, {1, 0}, {{2, 1}}},
            {"a first arc past the arcs", {1, 2}, {0, 2}, {{2, 1}}},
        };
        for (const Case& c : malformed)
        {
            IndexedGraph<int> graph;
            EXPECT_THROW(graph.AssignDistinct(c.Nodes, c.FirstArc, c.Arcs), std::invalid_argument) << c.What;
        }
        // Cells are one node by their offset: a twin beside its cell in one list merges too.
        IndexedGraph<Cell*> cells;
        const std::vector<Cell*> nodes{grid.At(0, 0)};
        const std::vector<size_t> first{0};
        const std::vector<IndexedGraph<Cell*>::ListedArc> arcs{{grid.At(2, 2), 1}, {twin, 1}};
        EXPECT_FALSE(cells.AssignDistinct(nodes, first, arcs));
    }
} // namespace CombatTests
