// links: zelvan_map engine_world2d engine_testing Boost::graph

// The world map's path requests: A* on the navigation graph of a 130 x 80 painted map (the
// graph the map scenes build, with lakes and walls of unpainted cells), between seeded pairs
// of painted cells. Beside ours, Boost.Graph's A* on the same graph (the same walkable nodes,
// connections and step costs, the same straight-line heuristic), and a ratio benchmark that
// times both in one run ("ratio" = ours / Boost). A request also finds the nodes nearest to
// its two points; the node search alone is timed too.
//
// Before any timing, every pair's path length is checked against Boost's; a difference ends
// the program with an error.

#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/GridGraph.h"
#include "engine/world2d/PathGraphs.h"
#include "engine/world2d/PathRequest.h"
#include "engine/world2d/Tilemap.h"
#include "game/Map/NavigationGraphGenerator.h"

#include "BoostGoalVisitor.h"
#include "SideBySideTiming.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    using namespace Engine::World2D;
    using Scripts::Runtime::Map::NavigationGraphGenerator;

    using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                             boost::property<boost::edge_weight_t, float>>;
    using Vertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

    // Two indices into the graph's nodes. The same numbers serve as Boost vertices, because the
    // Boost graph is built with one vertex for each node, in node order.
    struct Pair
    {
        int From;
        int To;
    };

    // The painted map, its generated graph, the same graph for Boost, and the pairs.
    struct Map
    {
        // The steps depend on each other: the tiles must be painted before the graph is generated
        // from them, the Boost copy reads the finished graph, and PickPairs runs searches on it.
        Map()
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Walkable");
            auto* tilemap = object->AddComponent<Tilemap>();
            Paint(*tilemap);
            Graph = object->AddComponent<NavigationGraphGenerator>()->Generate();
            Graphs = &PathGraphs::Current();

            // Unwalkable nodes get a vertex too, left without edges. That keeps vertex i equal to
            // node i, so no table is needed to translate between the two graphs.
            Boost = BoostGraph(static_cast<size_t>(Graph->NodeCount()));
            for (int i = 0; i < Graph->NodeCount(); ++i)
            {
                const GridNode& node = Graph->NodeAt(i);
                if (!node.Walkable)
                    continue;
                for (int direction = 0; direction < 8; ++direction)
                {
                    const GridNode* next = Graph->Neighbour(node, direction);
                    // The edges are directed, and a node adds just its outgoing ones; the way back
                    // is added when the loop reaches the neighbour. The null test must come before
                    // next->Walkable is read, since a direction may have no neighbour.
                    if (node.HasConnectionInDirection(direction) && next != nullptr && next->Walkable)
                        boost::add_edge(static_cast<Vertex>(i), static_cast<Vertex>(next->Index),
                                        Graph->StepCost(direction), Boost);
                }
            }
            PickPairs();
        }

        // Painted everywhere but for seeded lakes and three walls with a few gaps.
        static void Paint(Tilemap& tilemap)
        {
            const int halfWidth = NavigationGraphGenerator::Width / 2;
            const int halfDepth = NavigationGraphGenerator::Depth / 2;
            std::vector<bool> painted(NavigationGraphGenerator::Width * NavigationGraphGenerator::Depth, true);
            // Cells are stored row by row: with a width of 130, cell (32, 13) is at 13 * 130 + 32
            // = 1722. vector<bool> packs its values, so this returns a proxy object through which
            // the assignments below write.
            const auto at = [&](int x, int y) -> std::vector<bool>::reference
            { return painted[static_cast<size_t>(y * NavigationGraphGenerator::Width + x)]; };
            // The standard fixes the number sequence of mt19937 for a given seed, and plain
            // remainders are taken from it, so the lakes come out the same on each run. Changing
            // the seed, or the order of the four draws below, gives another map and other timings.
            std::mt19937 random(52);
            for (int lake = 0; lake < 60; ++lake)
            {
                // Sides are 2 to 8 cells. The corner is drawn below Width - w, so a lake stays
                // inside the map: with w = 8, x0 is at most 121 and the last column covered is 128
                // of 0 to 129. Lakes may overlap.
                const int w = 2 + static_cast<int>(random() % 7);
                const int h = 2 + static_cast<int>(random() % 7);
                const int x0 = static_cast<int>(random() % (NavigationGraphGenerator::Width - w));
                const int y0 = static_cast<int>(random() % (NavigationGraphGenerator::Depth - h));
                for (int y = y0; y < y0 + h; ++y)
                    for (int x = x0; x < x0 + w; ++x)
                        at(x, y) = false;
            }
            // A wall is one cell thick and stays open where y % 26 is 13, which on 80 rows means y
            // = 13, 39 and 65. A lake may still cover such a gap, as the wall loop clears cells
            // and never paints them again.
            for (const int wallX : {32, 65, 98})
                for (int y = 0; y < NavigationGraphGenerator::Depth; ++y)
                    if (y % 26 != 13)
                        at(wallX, y) = false;
            auto tile = std::make_shared<Tile>();
            // Shifts the cells so that the map lies around the origin: (0, 0) goes to tile (-65,
            // -40) and (129, 79) to (64, 39). All painted cells share one Tile object.
            for (int y = 0; y < NavigationGraphGenerator::Depth; ++y)
                for (int x = 0; x < NavigationGraphGenerator::Width; ++x)
                    if (at(x, y))
                        tilemap.SetTile({x - halfWidth, y - halfDepth, 0}, tile);
        }

        // Draws until 64 usable pairs are found, so the graph must hold at least two connected
        // walkable nodes or the loop would not end. The same pair may be drawn more than once.
        void PickPairs()
        {
            std::mt19937 random(2026);
            while (Pairs.size() < 64)
            {
                const int from = static_cast<int>(random() % static_cast<unsigned>(Graph->NodeCount()));
                const int to = static_cast<int>(random() % static_cast<unsigned>(Graph->NodeCount()));
                if (from == to || !Graph->NodeAt(from).Walkable || !Graph->NodeAt(to).Walkable)
                    continue;
                // Lakes and walls can cut off parts of the map. Pairs without a path are dropped
                // here, so later code can count on a route and on a finite length from Boost.
                if (PathRequest::Search(*Graph, from, to).empty())
                    continue;
                Pairs.push_back({from, to});
            }
        }

        // Declared first so that it is constructed before the constructor body creates the scene
        // object and its components.
        Engine::Testing::HeadlessRuntime Runtime;
        GridGraph* Graph = nullptr;
        const PathGraphs* Graphs = nullptr;
        BoostGraph Boost;
        std::vector<Pair> Pairs;
    };

    // Built once and kept to the end of the program (never torn down after the run).
    Map& TheMap()
    {
        // The first call builds the map. main makes that call before the benchmarks start, so the
        // building is not part of a timing.
        static Map* map = new Map();
        return *map;
    }

    using GoalVisitor = ::GoalVisitor<BoostGraph>;

    // The estimate that guides Boost's search. A* is sure to find a shortest path only if this
    // never exceeds the real remaining cost, so no step may cost less than the straight distance
    // between its two nodes. The graph is borrowed and must outlive the object.
    class StraightLine : public boost::astar_heuristic<BoostGraph, float>
    {
    public:
        StraightLine(const GridGraph* graph, int goal) : m_Graph(graph), m_Goal(graph->NodeAt(goal).Position) {}
        float operator()(Vertex vertex) const
        {
            return Engine::Vector3::Distance(m_Graph->NodeAt(static_cast<int>(vertex)).Position, m_Goal);
        }

    private:
        const GridGraph* m_Graph;
        Engine::Vector3 m_Goal;
    };

    // The cost of the path Boost's A* finds to the goal.
    float BoostPath(const Map& map, const Pair& pair)
    {
        const size_t count = boost::num_vertices(map.Boost);
        // Both arrays have an entry for each vertex and are allocated anew on each call, so their
        // cost counts in Boost's time.
        std::vector<Vertex> predecessors(count);
        std::vector<float> distances(count);
        try
        {
            // The visitor leaves the search by throwing once the goal is reached, so FoundGoal is
            // the normal way out and its handler is empty. The distances live outside the try
            // block and can still be read afterwards.
            boost::astar_search(map.Boost, static_cast<Vertex>(pair.From), StraightLine(map.Graph, pair.To),
                                boost::predecessor_map(predecessors.data())
                                    .distance_map(distances.data())
                                    .visitor(GoalVisitor(static_cast<Vertex>(pair.To))));
        }
        catch (const FoundGoal&)
        {
        }
        return distances[static_cast<size_t>(pair.To)];
    }

    // Adds up the distances between successive node positions. This does not use StepCost, so
    // agreement with Boost also shows that the step costs match the geometry. An empty or one-node
    // path costs 0.
    float NodePathCost(const Map& map, const std::vector<int>& nodes)
    {
        float cost = 0.0f;
        for (size_t i = 1; i < nodes.size(); ++i)
            cost += Engine::Vector3::Distance(map.Graph->NodeAt(nodes[i - 1]).Position,
                                              map.Graph->NodeAt(nodes[i]).Position);
        return cost;
    }

    // One path request between the centres of the pair's nodes, as the game makes them.
    float RequestLength(const Map& map, const Pair& pair)
    {
        PathRequest request(map.Graph->NodeAt(pair.From).Position, map.Graph->NodeAt(pair.To).Position);
        request.Compute(*map.Graphs);
        if (request.Error())
            throw std::runtime_error("a request failed: " + request.ErrorLog());
        return request.GetTotalLength();
    }

    // Compares lengths and not node lists, because a grid often has several shortest paths and the
    // two searches may choose different ones.
    void CheckSameLengths(const Map& map)
    {
        for (const Pair& pair : map.Pairs)
        {
            const float theirs = BoostPath(map, pair);
            const float nodes = NodePathCost(map, PathRequest::Search(*map.Graph, pair.From, pair.To));
            const float request = RequestLength(map, pair);
            // Float sums added in different orders differ slightly, so 0.1 percent is allowed,
            // with a floor for short paths: a length of 50 may be off by 0.05, one of 0.5 by
            // 0.001.
            const float tolerance = 1e-3f * std::max(1.0f, theirs);
            if (std::abs(nodes - theirs) > tolerance || std::abs(request - theirs) > tolerance)
                throw std::runtime_error("path " + std::to_string(pair.From) + " -> " + std::to_string(pair.To) +
                                         ": ours " + std::to_string(nodes) + " (request " + std::to_string(request) +
                                         "), Boost " + std::to_string(theirs));
        }
    }

    void BM_MapPathRequest(benchmark::State& state)
    {
        Map& map = TheMap();
        size_t next = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(RequestLength(map, map.Pairs[next++ % map.Pairs.size()]));
    }

    // Starts from node indices, so the search for the nodes nearest to the two points is left out.
    // Building the returned node list is included.
    void BM_MapNodeSearch(benchmark::State& state)
    {
        Map& map = TheMap();
        size_t next = 0;
        for (auto _ : state)
        {
            const Pair& pair = map.Pairs[next++ % map.Pairs.size()];
            benchmark::DoNotOptimize(PathRequest::Search(*map.Graph, pair.From, pair.To));
        }
    }

    void BM_BoostAStar(benchmark::State& state)
    {
        Map& map = TheMap();
        size_t next = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(BoostPath(map, map.Pairs[next++ % map.Pairs.size()]));
    }

    // Both timed in the same run, per path; ratio = ours / Boost.
    template <typename Ours> void Compare(benchmark::State& state, Ours ours)
    {
        Map& map = TheMap();
        size_t next = 0;
        // Both callbacks share next, but just the second advances it. With next at 5, ours takes
        // pair 5, then Boost takes pair 5 and leaves 6. They time the same path only while they
        // are called in turn, ours first.
        Bench::CompareSideBySide(
            state, [&] { ours(map, map.Pairs[next % map.Pairs.size()]); },
            [&] { benchmark::DoNotOptimize(BoostPath(map, map.Pairs[next++ % map.Pairs.size()])); });
    }

    void BM_RatioRequest(benchmark::State& state)
    {
        Compare(state, [](const Map& map, const Pair& pair) { benchmark::DoNotOptimize(RequestLength(map, pair)); });
    }

    void BM_RatioNodeSearch(benchmark::State& state)
    {
        Compare(state, [](const Map& map, const Pair& pair)
                { benchmark::DoNotOptimize(PathRequest::Search(*map.Graph, pair.From, pair.To)); });
    }
} // namespace

BENCHMARK(BM_MapPathRequest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapNodeSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostAStar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RatioRequest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RatioNodeSearch)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    try
    {
        // This runs before the command line is read, so the check cannot be skipped by a benchmark
        // filter. An exception while building the map also ends in the handler below.
        const Map& map = TheMap();
        CheckSameLengths(map);
        int walkable = 0;
        for (int i = 0; i < map.Graph->NodeCount(); ++i)
            walkable += map.Graph->NodeAt(i).Walkable ? 1 : 0;
        std::printf("map: %d x %d nodes, %d walkable; %zu seeded pairs, every path as long as Boost's\n",
                    map.Graph->Width(), map.Graph->Depth(), walkable, map.Pairs.size());
        // Output to a pipe or file is buffered; flushing puts this line out before the timings
        // start.
        std::fflush(stdout);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "length check FAILED: %s\n", error.what());
        return 1;
    }
    // Initialize takes the flags it knows out of argv. Whatever remains is reported as
    // unrecognized and ends the program before a benchmark runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
