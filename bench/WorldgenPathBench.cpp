// links: zelvan_worldgen Boost::graph

// The world generator's passage search: its A* job on a 256 x 256 grid of tiles with seeded
// movement penalties and seeded blocked tiles, between seeded pairs of open tiles. Beside it,
// Boost.Graph's A* on the same grid (the same eight neighbours, a step costing the entered
// tile's penalty plus 10 straight or 14 diagonal, the same octile heuristic), and a ratio
// benchmark that times both in one run ("ratio" = ours / Boost). Each of our runs starts from
// a fresh copy of the tile map, as the generator hands the job one; Boost's allocates its
// distance and predecessor maps.
//
// Before any timing, every pair's path cost is checked against Boost's; a difference ends the
// program with an error.

#include "tools/worldgen/Segments/PathfindingMapGraph.h"

#include "BoostGoalVisitor.h"
#include "SideBySideTiming.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    using Geodrift::HeapElement;
    using Geodrift::PathfindingMapGraph;

    constexpr int32_t Side = 256;
    constexpr int32_t MaxWaypoints = 10000;

    using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                             boost::property<boost::edge_weight_t, int32_t>>;
    using Vertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

    struct Pair
    {
        int32_t From;
        int32_t To;
    };

    int32_t Octile(int32_t a, int32_t b)
    {
        const int32_t dx = std::abs(a % Side - b % Side);
        const int32_t dy = std::abs(a / Side - b / Side);
        return 14 * std::min(dx, dy) + 10 * std::abs(dx - dy);
    }

    struct Grid
    {
        Grid()
        {
            std::mt19937 random(2611);
            Tiles.reserve(static_cast<size_t>(Side) * Side);
            for (int32_t index = 0; index < Side * Side; ++index)
            {
                const bool walkable = random() % 100 >= 18;
                Tiles.emplace_back(index, walkable, static_cast<int32_t>(random() % 10));
            }

            Boost = BoostGraph(Tiles.size());
            for (const HeapElement& tile : Tiles)
            {
                if (!tile.isWalkable)
                    continue;
                const int32_t x = tile.index % Side;
                const int32_t y = tile.index / Side;
                for (int32_t dx = -1; dx <= 1; ++dx)
                    for (int32_t dy = -1; dy <= 1; ++dy)
                    {
                        const int32_t nx = x + dx;
                        const int32_t ny = y + dy;
                        if ((dx == 0 && dy == 0) || nx < 0 || nx >= Side || ny < 0 || ny >= Side)
                            continue;
                        const HeapElement& next = Tiles[static_cast<size_t>(nx + ny * Side)];
                        if (next.isWalkable)
                            boost::add_edge(static_cast<Vertex>(tile.index), static_cast<Vertex>(next.index),
                                            next.movementPenalty + Octile(tile.index, next.index), Boost);
                    }
            }
            PickPairs(random);
        }

        void PickPairs(std::mt19937& random)
        {
            while (Pairs.size() < 32)
            {
                const auto from = static_cast<int32_t>(random() % static_cast<unsigned>(Side * Side));
                const auto to = static_cast<int32_t>(random() % static_cast<unsigned>(Side * Side));
                // Far apart, so each search crosses much of the grid.
                if (from == to || Octile(from, to) < 10 * Side || !Tiles[static_cast<size_t>(from)].isWalkable ||
                    !Tiles[static_cast<size_t>(to)].isWalkable)
                    continue;
                if (BoostCost(*this, {from, to}) < 0)
                    continue;
                Pairs.push_back({from, to});
            }
        }

        static int32_t BoostCost(const Grid& grid, const Pair& pair);

        std::vector<HeapElement> Tiles;
        BoostGraph Boost;
        std::vector<Pair> Pairs;
    };

    const Grid& TheGrid()
    {
        static const Grid* grid = new Grid();
        return *grid;
    }

    class OctileHeuristic : public boost::astar_heuristic<BoostGraph, int32_t>
    {
    public:
        explicit OctileHeuristic(int32_t goal) : m_Goal(goal) {}
        int32_t operator()(Vertex vertex) const { return Octile(static_cast<int32_t>(vertex), m_Goal); }

    private:
        int32_t m_Goal;
    };

    // The cost of the path Boost's A* finds to the goal, or -1 without one.
    int32_t Grid::BoostCost(const Grid& grid, const Pair& pair)
    {
        const size_t count = boost::num_vertices(grid.Boost);
        std::vector<Vertex> predecessors(count);
        std::vector<int32_t> distances(count);
        try
        {
            boost::astar_search(grid.Boost, static_cast<Vertex>(pair.From), OctileHeuristic(pair.To),
                                boost::predecessor_map(predecessors.data())
                                    .distance_map(distances.data())
                                    .visitor(GoalVisitor<BoostGraph>(static_cast<Vertex>(pair.To))));
        }
        catch (const FoundGoal&)
        {
            return distances[static_cast<size_t>(pair.To)];
        }
        return -1;
    }

    // Our job's path cost (the target's cost in the searched tile map), or -1 without a path.
    int32_t OurCost(const Grid& grid, const Pair& pair)
    {
        std::vector<HeapElement> tiles = grid.Tiles;
        std::vector<HeapElement> waypoints(MaxWaypoints);
        std::vector<int32_t> waypointCount{-1};
        HeapElement start = tiles[static_cast<size_t>(pair.From)];
        start.gCost = 0;
        start.hCost = Octile(pair.From, pair.To);
        PathfindingMapGraph job(Side, Side, false, tiles, start, tiles[static_cast<size_t>(pair.To)], waypoints,
                                waypointCount);
        job.Execute();
        return waypointCount[0] < 0 ? -1 : tiles[static_cast<size_t>(pair.To)].gCost;
    }

    void CheckSameCosts(const Grid& grid)
    {
        for (const Pair& pair : grid.Pairs)
        {
            const int32_t ours = OurCost(grid, pair);
            const int32_t theirs = Grid::BoostCost(grid, pair);
            if (ours != theirs)
                throw std::runtime_error("path " + std::to_string(pair.From) + " -> " + std::to_string(pair.To) +
                                         ": ours " + std::to_string(ours) + ", Boost " + std::to_string(theirs));
        }
    }

    void BM_WorldgenAStarJob(benchmark::State& state)
    {
        const Grid& grid = TheGrid();
        size_t next = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(OurCost(grid, grid.Pairs[next++ % grid.Pairs.size()]));
    }

    void BM_BoostAStar(benchmark::State& state)
    {
        const Grid& grid = TheGrid();
        size_t next = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(Grid::BoostCost(grid, grid.Pairs[next++ % grid.Pairs.size()]));
    }

    // Both timed in the same run, per path; ratio = ours / Boost.
    void BM_RatioAStarJob(benchmark::State& state)
    {
        const Grid& grid = TheGrid();
        size_t next = 0;
        Bench::CompareSideBySide(
            state, [&] { benchmark::DoNotOptimize(OurCost(grid, grid.Pairs[next % grid.Pairs.size()])); },
            [&] { benchmark::DoNotOptimize(Grid::BoostCost(grid, grid.Pairs[next++ % grid.Pairs.size()])); });
    }
} // namespace

BENCHMARK(BM_WorldgenAStarJob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostAStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatioAStarJob)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    try
    {
        const Grid& grid = TheGrid();
        CheckSameCosts(grid);
        const auto walkable = std::count_if(grid.Tiles.begin(), grid.Tiles.end(),
                                            [](const HeapElement& tile) { return tile.isWalkable; });
        std::printf("grid: %d x %d tiles, %td open; %zu seeded pairs, every path as cheap as Boost's\n", Side, Side,
                    walkable, grid.Pairs.size());
        std::fflush(stdout);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "cost check FAILED: %s\n", error.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
