// links: zelvan_combat Boost::graph

// The battle's path searches: the single path a unit asks for (A*) and every cell it can
// reach with its path (the all-paths Dijkstra), on the battle grid (10 rows, the grid of
// the spawn-search example, by 12 columns) and on a 100 x 100 grid, each with a wall that
// leaves one gap. Beside each, the same search with Boost.Graph's A* on the same graph,
// and a ratio benchmark that times both in one run ("ratio" = ours / Boost).

#include "game/Combat/Grid/GraphEdges.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/Grid/Pathfinding.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace
{
    using namespace External_Assets::HexCombat::Scripts::Core::Grid;

    class BenchHexagon final : public Engine::Behaviour<BenchHexagon, Hexagon>
    {
    public:
        Engine::Vector3 GetCellDimensions() override { return {1.0f, 1.0f, 0.0f}; }
        void MarkAsReachable() override {}
        void MarkAsPath() override {}
        void MarkAsHighlighted() override {}
        void UnMark() override {}
    };

    using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                             boost::property<boost::edge_weight_t, int>>;
    using Vertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

    // One grid with its movement graph built once (neighbour lists are cached on the
    // cells, as in a battle) and the same graph for Boost.
    struct Arena
    {
        std::vector<std::shared_ptr<BenchHexagon>> Owned;
        Cell::CellList Cells;
        GraphEdges<Cell*> Edges;
        // Vertices numbered in the graph's own order.
        std::unordered_map<Cell*, Vertex> Index;
        std::vector<Cell*> Vertices;
        BoostGraph Graph;
        Cell* From = nullptr;
        Cell* To = nullptr;

        Arena(int width, int height)
        {
            const HexGridType type = width % 2 == 0 ? HexGridType::even_r : HexGridType::odd_r;
            for (int r = 0; r < height; ++r)
                for (int c = 0; c < width; ++c)
                {
                    auto cell = std::make_shared<BenchHexagon>();
                    cell->SetOffsetCoord({static_cast<float>(c), static_cast<float>(height - 1 - r)});
                    cell->HexGridType = type;
                    cell->MovementCost = 1;
                    Cells.push_back(cell.get());
                    Owned.push_back(std::move(cell));
                }
            // A wall down the middle column with one gap near the bottom.
            const int wall = width / 2;
            for (Cell* cell : Cells)
                if (cell->Column() == wall && cell->Row() != 1)
                    cell->IsTaken = true;
            From = FindByOffset(Cells, {0.0f, static_cast<float>(height - 1)});
            To = FindByOffset(Cells, {static_cast<float>(width - 1), static_cast<float>(height - 1)});

            for (Cell* cell : Cells)
            {
                if (cell->IsTaken)
                    continue;
                auto& inner = Edges[cell];
                for (Cell* next : cell->GetNeighbours(Cells, 1))
                    if (!next->IsTaken)
                        inner.Set(next, next->MovementCost);
            }

            for (const auto& [cell, inner] : Edges)
            {
                Index.emplace(cell, Vertices.size());
                Vertices.push_back(cell);
            }
            Graph = BoostGraph(Vertices.size());
            for (const auto& [cell, inner] : Edges)
                for (const auto& [next, cost] : inner)
                    if (next != cell)
                        boost::add_edge(Index.at(cell), Index.at(next), cost, Graph);
        }
    };

    Arena& BattleGrid()
    {
        static Arena arena(12, 10);
        return arena;
    }

    Arena& LargeGrid()
    {
        static Arena arena(100, 100);
        return arena;
    }

    Arena& Pick(int size)
    {
        return size == 0 ? BattleGrid() : LargeGrid();
    }

    struct FoundGoal
    {
    };

    class GoalVisitor : public boost::default_astar_visitor
    {
    public:
        explicit GoalVisitor(Vertex goal) : m_Goal(goal) {}
        void examine_vertex(Vertex vertex, const BoostGraph&)
        {
            if (vertex == m_Goal)
                throw FoundGoal{};
        }

    private:
        Vertex m_Goal;
    };

    // The hex distance between two vertices (the same heuristic as ours), or none.
    class HexHeuristic : public boost::astar_heuristic<BoostGraph, int>
    {
    public:
        HexHeuristic(const Arena* arena, Cell* goal, bool zero) : m_Goal(goal), m_Zero(zero), m_Cells(arena->Vertices)
        {
        }
        int operator()(Vertex vertex) const { return m_Zero ? 0 : m_Goal->GetDistance(m_Cells[vertex]); }

    private:
        Cell* m_Goal;
        bool m_Zero;
        std::vector<Cell*> m_Cells;
    };

    // Path length found by Boost's A* to the goal.
    size_t BoostPath(const Arena& arena, const HexHeuristic& heuristic)
    {
        const Vertex start = arena.Index.at(arena.From);
        const Vertex goal = arena.Index.at(arena.To);
        std::vector<Vertex> predecessors(boost::num_vertices(arena.Graph));
        std::vector<int> distances(boost::num_vertices(arena.Graph));
        try
        {
            boost::astar_search(
                arena.Graph, start, heuristic,
                boost::predecessor_map(predecessors.data()).distance_map(distances.data()).visitor(GoalVisitor(goal)));
        }
        catch (const FoundGoal&)
        {
        }
        size_t length = 0;
        for (Vertex at = goal; at != start && predecessors[at] != at; at = predecessors[at])
            ++length;
        return length;
    }

    // Cells reached by Boost's A* with no goal and no heuristic (every reachable cell).
    size_t BoostReachable(const Arena& arena, const HexHeuristic& heuristic)
    {
        const Vertex start = arena.Index.at(arena.From);
        std::vector<Vertex> predecessors(boost::num_vertices(arena.Graph));
        std::vector<int> distances(boost::num_vertices(arena.Graph));
        boost::astar_search(arena.Graph, start, heuristic,
                            boost::predecessor_map(predecessors.data())
                                .distance_map(distances.data())
                                .visitor(boost::default_astar_visitor()));
        size_t reached = 0;
        for (Vertex v = 0; v < predecessors.size(); ++v)
            if (predecessors[v] != v || v == start)
                ++reached;
        return reached;
    }

    void CheckSameAnswers(const Arena& arena)
    {
        const auto path = AStarPathfinding{}.FindPath(arena.Edges, arena.From, arena.To);
        const auto all = DijkstraPathfinding{}.findAllPaths(arena.Edges, arena.From);
        if (path.size() != BoostPath(arena, HexHeuristic(&arena, arena.To, false)) ||
            all.Count() != BoostReachable(arena, HexHeuristic(&arena, arena.To, true)))
            throw std::logic_error("the two searches disagree");
    }

    void BM_AStarPath(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        AStarPathfinding finder;
        for (auto _ : state)
            benchmark::DoNotOptimize(finder.FindPath(arena.Edges, arena.From, arena.To));
    }

    void BM_BoostAStarPath(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        const HexHeuristic heuristic(&arena, arena.To, false);
        for (auto _ : state)
            benchmark::DoNotOptimize(BoostPath(arena, heuristic));
    }

    void BM_ReachableCells(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        DijkstraPathfinding finder;
        for (auto _ : state)
            benchmark::DoNotOptimize(finder.findAllPaths(arena.Edges, arena.From));
    }

    void BM_BoostReachableCells(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        const HexHeuristic heuristic(&arena, arena.To, true);
        for (auto _ : state)
            benchmark::DoNotOptimize(BoostReachable(arena, heuristic));
    }

    // Both searches timed in the same run; the counters give each per search and the ratio.
    template <typename Ours, typename Theirs> void Compare(benchmark::State& state, Ours ours, Theirs theirs)
    {
        using Clock = std::chrono::steady_clock;
        double oursSeconds = 0.0;
        double theirsSeconds = 0.0;
        int64_t rounds = 0;
        for (auto _ : state)
        {
            const auto start = Clock::now();
            ours();
            const auto middle = Clock::now();
            theirs();
            const auto end = Clock::now();
            oursSeconds += std::chrono::duration<double>(middle - start).count();
            theirsSeconds += std::chrono::duration<double>(end - middle).count();
            ++rounds;
        }
        state.counters["ours_us"] = oursSeconds * 1e6 / static_cast<double>(rounds);
        state.counters["boost_us"] = theirsSeconds * 1e6 / static_cast<double>(rounds);
        state.counters["ratio"] = theirsSeconds > 0.0 ? oursSeconds / theirsSeconds : 0.0;
    }

    void BM_RatioPath(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        CheckSameAnswers(arena);
        const HexHeuristic heuristic(&arena, arena.To, false);
        AStarPathfinding finder;
        Compare(
            state, [&] { benchmark::DoNotOptimize(finder.FindPath(arena.Edges, arena.From, arena.To)); },
            [&] { benchmark::DoNotOptimize(BoostPath(arena, heuristic)); });
    }

    void BM_RatioReachable(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        const HexHeuristic heuristic(&arena, arena.To, true);
        DijkstraPathfinding finder;
        Compare(
            state, [&] { benchmark::DoNotOptimize(finder.findAllPaths(arena.Edges, arena.From)); },
            [&] { benchmark::DoNotOptimize(BoostReachable(arena, heuristic)); });
    }
} // namespace

// Argument 0: the battle grid (12 x 10); 1: the 100 x 100 grid.
BENCHMARK(BM_AStarPath)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostAStarPath)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReachableCells)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostReachableCells)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RatioPath)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RatioReachable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
