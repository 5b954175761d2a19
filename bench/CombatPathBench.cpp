// links: zelvan_combat bench_boost_cell_search

// The battle's path searches: the single path a unit asks for (A*) and every cell it can
// reach with its path (the all-paths Dijkstra), on the battle grid (10 rows, the grid of
// the spawn-search example, by 12 columns), on a 100 x 100 and on a 300 x 300 grid, each with
// a wall that leaves one gap. Ours search the graph indexed once, as Boost's is built once; the
// FromEdges forms index the edges on every call, as a caller holding only the edges does.
// Beside each, the same search with Boost.Graph's A* on the same graph (its heuristic asks
// the cells, Hexagon::GetDistance; ours reads the cube coordinates the index keeps, with the
// same answers), and ratio benchmarks that time both in one run ("ratio" = ours / Boost):
// RatioReachable answers every cell with its cost and its path as a tree of shared
// prefixes, RatioAllPaths answers the map of every cell to its path, and RatioPathFromEdges is
// the single path given the edges, which it indexes on every call.
//
// Before any timing, the finders are checked against the finders as they were (kept here as
// Reference) on thousands of seeded random grids; a difference ends the program with an error.

#include "game/Combat/Grid/CellOffsetIndex.h"
#include "game/Combat/Grid/GraphEdges.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/Grid/Pathfinding.h"
#include "game/Combat/Grid/Square.h"

#include "BenchHexGrid.h"
#include "SideBySideTiming.h"
#include "reference/BoostCellSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    using namespace External_Assets::HexCombat::Scripts::Core::Grid;

    using Bench::BenchHexagon;

    // A cell of another kind among the hexagons: the finders measure it through the cells.
    class BenchSquare final : public Engine::Behaviour<BenchSquare, Square>
    {
    public:
        Cell* GetByOffset(const CellList&, Engine::Vector3) const override { return nullptr; }
        Cell* GetByOffset(const CellList&, Engine::Vector2) const override { return nullptr; }
        Engine::Vector3 GetOffset(const CellList&, const Cell*) const override { return {}; }
        Engine::Vector3 GetCellDimensions() override { return {1.0f, 1.0f, 0.0f}; }
        void MarkAsReachable() override {}
        void MarkAsPath() override {}
        void MarkAsHighlighted() override {}
        void UnMark() override {}
    };

    // The finders as they were when every search kept its marks in maps keyed by node:
    // the yardstick of the equivalence check below, kept here and nowhere else.
    namespace Reference
    {
        template <typename T> class Heap
        {
        public:
            int Count() const { return static_cast<int>(m_Queue.size()); }

            void Enqueue(T item, int priority)
            {
                m_Queue.emplace_back(std::move(item), static_cast<float>(priority));
                size_t i = m_Queue.size() - 1;
                while (i > 0)
                {
                    const size_t parent = (i - 1) / 2;
                    if (m_Queue[i].CompareTo(m_Queue[parent]) >= 0)
                        break;
                    std::swap(m_Queue[i], m_Queue[parent]);
                    i = parent;
                }
            }

            T Dequeue()
            {
                const long n = static_cast<long>(m_Queue.size());
                T result = std::move(m_Queue[0].Item);
                m_Queue[0] = std::move(m_Queue[static_cast<size_t>(n - 1)]);
                m_Queue.pop_back();
                const long last = n - 2;
                long p = 0;
                long c = 1;
                while (c <= last)
                {
                    if (c + 1 <= last &&
                        m_Queue[static_cast<size_t>(c + 1)].CompareTo(m_Queue[static_cast<size_t>(c)]) < 0)
                        c = c + 1;
                    if (m_Queue[static_cast<size_t>(p)].CompareTo(m_Queue[static_cast<size_t>(c)]) <= 0)
                        break;
                    std::swap(m_Queue[static_cast<size_t>(p)], m_Queue[static_cast<size_t>(c)]);
                    p = c;
                    c = 2 * p + 1;
                }
                return result;
            }

        private:
            std::vector<PriorityQueueNode<T>> m_Queue;
        };

        // A walk back along predecessors that never reaches the origin (costs that wrap around
        // can make one); these finders ran until memory ran out, the new ones refuse.
        struct Loop
        {
        };

        inline int WrappingAdd(int a, int b)
        {
            return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
        }

        template <typename T> std::vector<T> Neighbours(const GraphEdges<T>& edges, const T& node)
        {
            std::vector<T> result;
            if (const auto* inner = edges.TryGet(node))
                for (const auto& entry : *inner)
                    result.push_back(entry.first);
            return result;
        }

        template <typename T>
        std::vector<T> BuildPath(const OrderedMap<T, T>& cameFrom, const T& origin, const T& destination)
        {
            std::vector<T> path;
            if (!cameFrom.ContainsKey(destination) || NodeTraits<T>::Equal(destination, origin))
                return path;
            path.push_back(destination);
            while (!NodeTraits<T>::Equal(cameFrom.At(path.back()), origin))
            {
                if (path.size() > cameFrom.Count())
                    throw Loop{};
                path.push_back(cameFrom.At(path.back()));
            }
            return path;
        }

        template <typename T> struct CostSearch
        {
            explicit CostSearch(const T& origin)
            {
                Frontier.Enqueue(origin, 0);
                CameFrom.Set(origin, T{});
                CostSoFar.Set(origin, 0);
            }

            template <typename Priority> void Relax(const GraphEdges<T>& edges, const T& current, Priority&& priority)
            {
                const auto* inner = edges.TryGet(current);
                if (inner == nullptr)
                    return;
                const int currentCost = CostSoFar.At(current);
                for (const auto& [next, stepCost] : *inner)
                {
                    const int newCost = WrappingAdd(currentCost, stepCost);
                    const int* known = CostSoFar.TryGet(next);
                    if (known != nullptr && newCost >= *known)
                        continue;
                    CostSoFar.Set(next, newCost);
                    CameFrom.Set(next, current);
                    Frontier.Enqueue(next, priority(next, newCost));
                }
            }

            Heap<T> Frontier;
            OrderedMap<T, T> CameFrom;
            OrderedMap<T, int> CostSoFar;
        };

        template <typename T> int CostOnly(const T&, int cost)
        {
            return cost;
        }

        template <typename T> int AStarHeuristic(const T& a, const T& b)
        {
            if (NodeTraits<T>::IsNull(a) || NodeTraits<T>::IsNull(b))
                return std::numeric_limits<int>::max();
            return NodeTraits<T>::Distance(a, b);
        }

        template <typename T> std::vector<T> BreadthFirst(const GraphEdges<T>& edges, T origin, T destination)
        {
            std::deque<T> frontier{origin};
            OrderedMap<T, T> cameFrom;
            cameFrom.Set(origin, T{});
            while (!frontier.empty())
            {
                T current = frontier.front();
                frontier.pop_front();
                if (NodeTraits<T>::Equal(current, destination))
                    break;
                for (const T& next : Neighbours(edges, current))
                {
                    if (cameFrom.ContainsKey(next))
                        continue;
                    cameFrom.Set(next, current);
                    frontier.push_back(next);
                }
            }
            return BuildPath(cameFrom, origin, destination);
        }

        template <typename T> std::vector<T> Dijkstra(const GraphEdges<T>& edges, T origin, T destination)
        {
            CostSearch<T> search(origin);
            while (search.Frontier.Count() > 0)
            {
                T current = search.Frontier.Dequeue();
                search.Relax(edges, current, CostOnly<T>);
                if (NodeTraits<T>::Equal(current, destination))
                    break;
            }
            return BuildPath(search.CameFrom, origin, destination);
        }

        // Every reached node with its cost and its path (none where the walk back loops), in
        // the order first reached; the path map as the old finder returned it, when it did.
        template <typename T> struct Reached
        {
            std::vector<T> Nodes;
            std::vector<int> Costs;
            std::vector<std::optional<std::vector<T>>> Paths;
            std::optional<OrderedMap<T, std::vector<T>>> Map;
        };

        template <typename T> Reached<T> AllPaths(const GraphEdges<T>& edges, T origin)
        {
            CostSearch<T> search(origin);
            while (search.Frontier.Count() > 0)
            {
                T current = search.Frontier.Dequeue();
                search.Relax(edges, current, CostOnly<T>);
            }
            const OrderedMap<T, T>& cameFrom = search.CameFrom;
            std::vector<size_t> previous;
            for (const auto& entry : cameFrom)
                previous.push_back(cameFrom.IndexOf(entry.second));
            const size_t start = cameFrom.IndexOf(origin);
            Reached<T> reached;
            reached.Map.emplace();
            size_t index = 0;
            for (const auto& entry : cameFrom)
            {
                std::vector<T> path;
                bool loops = false;
                for (size_t step = index; step != start && step < previous.size() && !loops; step = previous[step])
                {
                    loops = path.size() > cameFrom.Count();
                    path.push_back((cameFrom.begin() + static_cast<long>(step))->first);
                }
                reached.Nodes.push_back(entry.first);
                reached.Costs.push_back(search.CostSoFar.At(entry.first));
                if (loops)
                    reached.Map.reset();
                else if (reached.Map)
                    reached.Map->Set(entry.first, path);
                reached.Paths.push_back(loops ? std::nullopt : std::optional<std::vector<T>>(std::move(path)));
                ++index;
            }
            return reached;
        }

        template <typename T> std::vector<T> Greedy(const GraphEdges<T>& edges, T origin, T destination)
        {
            Heap<T> frontier;
            frontier.Enqueue(origin, 0);
            OrderedMap<T, T> cameFrom;
            cameFrom.Set(origin, T{});
            while (frontier.Count() > 0)
            {
                T current = frontier.Dequeue();
                if (NodeTraits<T>::Equal(current, destination))
                    break;
                for (const T& next : Neighbours(edges, current))
                {
                    if (cameFrom.ContainsKey(next))
                        continue;
                    cameFrom.Set(next, current);
                    frontier.Enqueue(next, NodeTraits<T>::Distance(destination, next));
                }
            }
            return BuildPath(cameFrom, origin, destination);
        }

        template <typename T> std::vector<T> AStar(const GraphEdges<T>& edges, T origin, T destination)
        {
            CostSearch<T> search(origin);
            while (search.Frontier.Count() > 0)
            {
                T current = search.Frontier.Dequeue();
                if (NodeTraits<T>::Equal(current, destination))
                    break;
                search.Relax(edges, current,
                             [&](const T& next, int cost)
                             { return WrappingAdd(cost, AStarHeuristic(destination, next)); });
            }
            return BuildPath(search.CameFrom, origin, destination);
        }
    } // namespace Reference

    // ---- The equivalence check: the finders against the reference on seeded random grids.

    std::string Describe(const std::vector<Cell*>& path)
    {
        std::string text;
        for (const Cell* cell : path)
            text += cell == nullptr ? std::string("null") : cell->ToString();
        return text.empty() ? std::string("(empty)") : text;
    }

    std::string Describe(const std::vector<int>& path)
    {
        std::string text;
        for (int node : path)
            text += "[" + std::to_string(node) + "]";
        return text.empty() ? std::string("(empty)") : text;
    }

    std::string Describe(Cell* cell)
    {
        return cell == nullptr ? std::string("null") : cell->ToString();
    }

    std::string Describe(int node)
    {
        return std::to_string(node);
    }

    struct Mismatch : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    // Compares the finders with the reference, search by search, on one grid at a time.
    struct Checker
    {
        uint32_t Seed = 0;
        size_t Searches = 0;
        size_t Loops = 0;

        std::string Where(const char* finder, const char* form) const
        {
            return std::string(finder) + " (" + form + ") on grid seed " + std::to_string(Seed);
        }

        // The reference's answer, or none where it walks a loop; each form must then refuse
        // with std::length_error.
        template <typename Answer, typename Run> std::optional<Answer> Expect(Run&& run)
        {
            ++Searches;
            try
            {
                return run();
            }
            catch (const Reference::Loop&)
            {
                ++Loops;
                return std::nullopt;
            }
        }

        // `where` names the search, only when something differs.
        template <typename Place, typename Expected, typename Run>
        auto Actual(const Place& where, const std::optional<Expected>& expected, Run&& run)
            -> std::optional<decltype(run())>
        {
            try
            {
                auto answer = run();
                if (!expected)
                    throw Mismatch(where() + ": answered where the old finder walked a loop");
                return answer;
            }
            catch (const std::length_error&)
            {
                if (expected)
                    throw Mismatch(where() + ": refused a loop the old finder did not walk");
                return std::nullopt;
            }
        }

        template <typename T, typename Expected, typename FromEdges, typename FromIndex>
        void Path(const char* finder, const T& origin, const T& destination, Expected&& expected, FromEdges&& fromEdges,
                  FromIndex&& fromIndex)
        {
            using Answer = std::vector<T>;
            const std::optional<Answer> want = Expect<Answer>(expected);
            const std::pair<const char*, std::function<Answer()>> forms[] = {{"edges", fromEdges},
                                                                             {"indexed", fromIndex}};
            for (const auto& [form, run] : forms)
            {
                const auto where = [&]
                { return Where(finder, form) + " from " + Describe(origin) + " to " + Describe(destination); };
                const std::optional<Answer> got = Actual(where, want, run);
                if (want && *want != *got)
                    throw Mismatch(where() + ": expected " + Describe(*want) + ", got " + Describe(*got));
            }
        }

        // A tree node by node against the reference's reach, kept to the nodes `kept` holds
        // for (by their place in the reference's order).
        template <typename T, typename Where, typename Kept>
        void ExpectTree(const Reference::Reached<T>& want, const PathTree<T>& got, const Where& where, Kept&& kept)
        {
            std::vector<size_t> wanted;
            for (size_t i = 0; i < want.Nodes.size(); ++i)
                if (kept(i))
                    wanted.push_back(i);
            if (got.Count() != wanted.size())
                throw Mismatch(where() + ": expected " + std::to_string(wanted.size()) + " reached nodes, got " +
                               std::to_string(got.Count()));
            for (size_t i = 0; i < got.Count(); ++i)
            {
                const size_t w = wanted[i];
                const auto which = [&] { return where() + ": reached node " + std::to_string(i); };
                if (got.Node(i) != want.Nodes[w])
                    throw Mismatch(which() + " should be " + Describe(want.Nodes[w]) + ", is " + Describe(got.Node(i)));
                if (got.Cost(i) != want.Costs[w])
                    throw Mismatch(which() + " should cost " + std::to_string(want.Costs[w]) + ", costs " +
                                   std::to_string(got.Cost(i)));
                const std::optional<std::vector<T>> path = Actual(which, want.Paths[w], [&] { return got.PathTo(i); });
                if (path && *path != *want.Paths[w])
                    throw Mismatch(which() + ": the path should be " + Describe(*want.Paths[w]) + ", is " +
                                   Describe(*path));
            }
        }

        // The reach order, costs and paths of the all-paths search: the tree of the indexed
        // graph node by node, the same search stopped at a few cost bounds (where no cost wraps
        // around), and the path map given the edges and given the indexed graph.
        template <typename T, typename Tree, typename Bounded, typename FromEdges, typename FromIndex>
        void Reach(const GraphEdges<T>& edges, const T& origin, Tree&& tree, Bounded&& bounded, FromEdges&& fromEdges,
                   FromIndex&& fromIndex)
        {
            ++Searches;
            const Reference::Reached<T> want = Reference::AllPaths(edges, origin);
            if (!want.Map)
                ++Loops;
            const auto where = [&] { return Where("reachable", "tree") + " from " + Describe(origin); };
            ExpectTree(want, tree(), where, [](size_t) { return true; });

            int dearest = 0;
            for (const auto& entry : edges)
                for (const auto& arc : entry.second)
                    dearest = std::max(dearest, arc.second);
            if (dearest < 1000000)
            {
                const int most = want.Costs.empty() ? 0 : *std::max_element(want.Costs.begin(), want.Costs.end());
                for (const int bound : {-1, 0, 1, most / 2, most})
                {
                    const auto at = [&] {
                        return Where("reachable", "bounded") + " by " + std::to_string(bound) + " from " +
                               Describe(origin);
                    };
                    ExpectTree(want, bounded(bound), at, [&](size_t i) { return i == 0 || want.Costs[i] <= bound; });
                }
            }

            using Answer = PathMap<T>;
            const std::pair<const char*, std::function<Answer()>> forms[] = {{"edges", fromEdges},
                                                                             {"indexed", fromIndex}};
            for (const auto& [form, run] : forms)
            {
                const auto all = [&] { return Where("all paths", form) + " from " + Describe(origin); };
                const std::optional<Answer> map = Actual(all, want.Map, run);
                if (!want.Map)
                    continue;
                if (want.Map->Count() != map->Count())
                    throw Mismatch(all() + ": expected " + std::to_string(want.Map->Count()) + " reached nodes, got " +
                                   std::to_string(map->Count()));
                for (size_t i = 0; i < map->Count(); ++i)
                {
                    const auto& expected = want.Map->EntryAt(i);
                    const auto& actual = map->EntryAt(i);
                    if (expected.first != actual.first)
                        throw Mismatch(all() + ": reached node " + std::to_string(i) + " should be " +
                                       Describe(expected.first) + ", is " + Describe(actual.first));
                    if (expected.second != actual.second)
                        throw Mismatch(all() + ": the path to " + Describe(expected.first) + " should be " +
                                       Describe(expected.second) + ", is " + Describe(actual.second));
                }
            }
        }
    };

    // A grid of the check: hexagons with random obstacles and costs, and the movement graph a
    // unit builds, sometimes with cells named through an equal twin object, with nodes that
    // only appear as neighbours, or with costs large enough to wrap around; now and then
    // with squares among the cells (an equal square naming a hexagon, or one off the grid
    // with arcs of its own) and arcs to no cell.
    struct CheckGrid
    {
        std::vector<std::unique_ptr<BenchHexagon>> Owned;
        Cell::CellList Cells;
        std::vector<BenchHexagon*> Twins;
        std::vector<std::unique_ptr<BenchSquare>> Squares;
        Cell* Stray = nullptr;
        Cell* StraySquare = nullptr;
        GraphEdges<Cell*> Edges;
        int Width = 0;
        int Height = 0;

        Cell* At(int column, int row) const
        {
            if (column < 0 || row < 0 || column >= Width || row >= Height)
                return nullptr;
            return Cells[static_cast<size_t>((Height - 1 - row) * Width + column)];
        }

        BenchHexagon* Make(float column, float row, HexGridType type)
        {
            auto cell = std::make_unique<BenchHexagon>();
            cell->SetOffsetCoord({column, row});
            cell->HexGridType = type;
            Owned.push_back(std::move(cell));
            return Owned.back().get();
        }

        CheckGrid(std::mt19937& random, int width, int height) : Width(width), Height(height)
        {
            auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
            const HexGridType type = width % 2 == 0 ? HexGridType::even_r : HexGridType::odd_r;
            const int obstacles = std::array{0, 10, 25, 40}[random() % 4];
            const int costs = static_cast<int>(random() % 4);
            for (int r = 0; r < height; ++r)
                for (int c = 0; c < width; ++c)
                {
                    BenchHexagon* cell = Make(static_cast<float>(c), static_cast<float>(height - 1 - r), type);
                    cell->IsTaken = chance(obstacles);
                    switch (costs)
                    {
                    case 0:
                        cell->MovementCost = 1;
                        break;
                    case 1:
                        cell->MovementCost = static_cast<int>(random() % 4);
                        break;
                    case 2:
                        cell->MovementCost = 1 + static_cast<int>(random() % 9);
                        break;
                    default:
                        cell->MovementCost = chance(20) ? 700000000 + static_cast<int>(random() % 800000000) : 1;
                        break;
                    }
                    Cells.push_back(cell);
                }
            Twins.resize(Cells.size());
            Stray = Make(static_cast<float>(width + 5), 0.0f, type);
            StraySquare = SquareAt(static_cast<float>(width + 7), 1.0f);
            const int squareArcs = chance(15) ? 4 : 0;
            const int nullArcs = chance(10) ? 3 : 0;

            const int twinArcs = chance(20) ? 5 : 0;
            const int neighbourOnly = chance(10) ? 5 : 0;
            const auto around = Hexagon::GetCubeCoordinatesToRange(1);
            for (size_t i = 0; i < Cells.size(); ++i)
            {
                auto* cell = static_cast<Hexagon*>(Cells[i]);
                if ((cell->IsTaken && !chance(5)) || chance(neighbourOnly))
                    continue;
                auto& inner = Edges[cell];
                const Engine::Vector3 cube = cell->CubeCoord();
                for (const Engine::Vector3& offset : around)
                {
                    const Engine::Vector2 at = cell->CubeToOffsetCoords({cube.x + offset.x, 0.0f, cube.z + offset.z});
                    Cell* next = At(static_cast<int>(at.x), static_cast<int>(at.y));
                    if (next == nullptr || !next->OffsetCoord().ExactlyEquals(at) || next->IsTaken)
                        continue;
                    Cell* named = chance(twinArcs) ? Twin(next) : next;
                    if (chance(squareArcs))
                        named = SquareAt(next->OffsetCoord().x, next->OffsetCoord().y);
                    inner.Set(named, next->MovementCost);
                }
                if (chance(squareArcs))
                    inner.Set(StraySquare, 1);
                if (chance(nullArcs))
                    inner.Set(nullptr, 1);
            }
            if (squareArcs > 0)
                for (int a = 0; a < 3; ++a)
                    Edges[StraySquare].Set(Cells[random() % Cells.size()], 1);
        }

        Cell* SquareAt(float column, float row)
        {
            auto square = std::make_unique<BenchSquare>();
            square->SetOffsetCoord({column, row});
            Squares.push_back(std::move(square));
            return Squares.back().get();
        }

        // Another object at the cell's offset, made when first asked for.
        Cell* Twin(Cell* cell)
        {
            BenchHexagon*& twin = Twins[static_cast<size_t>((Height - 1 - cell->Row()) * Width + cell->Column())];
            if (twin == nullptr)
                twin = Make(cell->OffsetCoord().x, cell->OffsetCoord().y, static_cast<Hexagon*>(cell)->HexGridType);
            return twin;
        }
    };

    // The edges as node and arc lists (always distinct: the edges merged what was equal).
    void AssignListed(IndexedGraph<Cell*>& graph, const GraphEdges<Cell*>& edges)
    {
        std::vector<Cell*> nodes;
        std::vector<size_t> firstArc;
        std::vector<IndexedGraph<Cell*>::ListedArc> arcs;
        for (const auto& [node, inner] : edges)
        {
            nodes.push_back(node);
            firstArc.push_back(arcs.size());
            for (const auto& [next, cost] : inner)
                arcs.push_back({next, cost});
        }
        if (!graph.AssignDistinct(nodes, firstArc, arcs))
            throw Mismatch("the lists of distinct edges were refused");
    }

    // Runs the check over grids seeded 1 to `grids`; throws Mismatch at the first difference.
    Checker CheckEquivalence(uint32_t grids)
    {
        Checker check;
        // One index and one search space serve every grid, as they would serve a battle; the
        // space starts near the top of its counter so that the check runs across the wrap.
        IndexedGraph<Cell*> indexed;
        SearchSpace space(std::numeric_limits<uint32_t>::max() - 5000);
        IndexedGraph<int> indexedNumbers;

        for (uint32_t seed = 1; seed <= grids; ++seed)
        {
            check.Seed = seed;
            std::mt19937 random(seed);
            // Mostly the battle grid; a quarter of other small sizes, a few of 40 x 30 and 100 x 100.
            const uint32_t kind = random() % 400;
            int width = 12;
            int height = 10;
            if (kind == 0)
                width = height = 100;
            else if (kind < 20)
                width = 40, height = 30;
            else if (kind < 120)
                width = 3 + static_cast<int>(random() % 25), height = 3 + static_cast<int>(random() % 25);
            CheckGrid grid(random, width, height);
            // Every other grid is indexed from lists, as the units' movement gives it.
            if (seed % 2 == 0)
                indexed.Assign(grid.Edges);
            else
                AssignListed(indexed, grid.Edges);

            // Mostly cells of the grid; now and then an equal twin, a cell off the grid, a square
            // or none.
            auto pick = [&]() -> Cell*
            {
                const uint32_t roll = random() % 100;
                Cell* cell = grid.Cells[random() % grid.Cells.size()];
                if (roll < 4)
                    return grid.Twin(cell);
                if (roll < 6)
                    return grid.Stray;
                if (roll < 7)
                    return grid.StraySquare;
                if (roll < 8)
                    return grid.SquareAt(cell->OffsetCoord().x, cell->OffsetCoord().y);
                if (roll < 9)
                    return nullptr;
                return cell;
            };

            const int searches = kind == 0 ? 2 : 4;
            for (int s = 0; s < searches; ++s)
            {
                Cell* origin = pick();
                Cell* destination = pick();

                check.Path(
                    "breadth first", origin, destination,
                    [&] { return Reference::BreadthFirst(grid.Edges, origin, destination); },
                    [&] { return BreadthFirstSearch{}.FindPath(grid.Edges, origin, destination); },
                    [&] { return BreadthFirstSearch{}.FindPath(indexed, origin, destination, space); });
                check.Path(
                    "dijkstra", origin, destination,
                    [&] { return Reference::Dijkstra(grid.Edges, origin, destination); },
                    [&] { return DijkstraPathfinding{}.FindPath(grid.Edges, origin, destination); },
                    [&] { return DijkstraPathfinding{}.FindPath(indexed, origin, destination, space); });
                check.Path(
                    "a star", origin, destination, [&] { return Reference::AStar(grid.Edges, origin, destination); },
                    [&] { return AStarPathfinding{}.FindPath(grid.Edges, origin, destination); },
                    [&] { return AStarPathfinding{}.FindPath(indexed, origin, destination, space); });
                // The old greedy search measured from a missing destination and crashed.
                if (destination != nullptr)
                    check.Path(
                        "greedy", origin, destination,
                        [&] { return Reference::Greedy(grid.Edges, origin, destination); },
                        [&] { return GreedyBestFirstSearch{}.FindPath(grid.Edges, origin, destination); },
                        [&] { return GreedyBestFirstSearch{}.FindPath(indexed, origin, destination, space); });
                if (s < 2)
                    check.Reach(
                        grid.Edges, origin, [&] { return DijkstraPathfinding{}.FindReachable(indexed, origin, space); },
                        [&](int bound) { return DijkstraPathfinding{}.FindReachable(indexed, origin, bound, space); },
                        [&] { return DijkstraPathfinding{}.findAllPaths(grid.Edges, origin); },
                        [&] { return DijkstraPathfinding{}.findAllPaths(indexed, origin, space); });
            }

            // A random directed graph of numbers: nodes that only appear as targets, 0 among
            // the nodes, costs from nothing to wrapping.
            GraphEdges<int> numbers;
            const int nodes = 1 + static_cast<int>(random() % 30);
            const int arcs = static_cast<int>(random() % static_cast<uint32_t>(nodes * 4 + 1));
            const bool huge = random() % 4 == 0;
            for (int a = 0; a < arcs; ++a)
            {
                const int from = static_cast<int>(random() % static_cast<uint32_t>(nodes));
                const int to = static_cast<int>(random() % static_cast<uint32_t>(nodes + 3));
                const int cost = huge ? static_cast<int>(random() % 1500000000u) : static_cast<int>(random() % 5);
                numbers[from].Set(to, cost);
            }
            indexedNumbers.Assign(numbers);
            for (int s = 0; s < 4; ++s)
            {
                const int origin = static_cast<int>(random() % static_cast<uint32_t>(nodes + 4));
                const int destination = static_cast<int>(random() % static_cast<uint32_t>(nodes + 4));
                check.Path(
                    "breadth first, numbers", origin, destination,
                    [&] { return Reference::BreadthFirst(numbers, origin, destination); },
                    [&] { return BreadthFirstSearch{}.FindPath(numbers, origin, destination); },
                    [&] { return BreadthFirstSearch{}.FindPath(indexedNumbers, origin, destination, space); });
                check.Path(
                    "dijkstra, numbers", origin, destination,
                    [&] { return Reference::Dijkstra(numbers, origin, destination); },
                    [&] { return DijkstraPathfinding{}.FindPath(numbers, origin, destination); },
                    [&] { return DijkstraPathfinding{}.FindPath(indexedNumbers, origin, destination, space); });
                check.Reach(
                    numbers, origin, [&] { return DijkstraPathfinding{}.FindReachable(indexedNumbers, origin, space); },
                    [&](int bound)
                    { return DijkstraPathfinding{}.FindReachable(indexedNumbers, origin, bound, space); },
                    [&] { return DijkstraPathfinding{}.findAllPaths(numbers, origin); },
                    [&] { return DijkstraPathfinding{}.findAllPaths(indexedNumbers, origin, space); });
            }
        }
        return check;
    }

    // One grid with its movement graph built once (neighbour lists are cached on the
    // cells, as in a battle) and the same graph for Boost.
    struct Arena : Bench::HexRectangle
    {
        GraphEdges<Cell*> Edges;
        // Our index of the graph, built once like Boost's.
        IndexedGraph<Cell*> Indexed;
        std::unique_ptr<Bench::BoostCellSearch> Boost;
        Cell* From = nullptr;
        Cell* To = nullptr;

        Arena(int width, int height) : HexRectangle(width, height)
        {
            // A wall down the middle column with one gap near the bottom.
            const int wall = width / 2;
            for (Cell* cell : Cells)
                if (cell->Column() == wall && cell->Row() != 1)
                    cell->IsTaken = true;
            From = FindByOffset(Cells, {0.0f, static_cast<float>(height - 1)});
            To = FindByOffset(Cells, {static_cast<float>(width - 1), static_cast<float>(height - 1)});

            const CellOffsetIndex byOffset(Cells);
            for (Cell* cell : Cells)
            {
                if (cell->IsTaken)
                    continue;
                auto& inner = Edges[cell];
                for (Cell* next : cell->GetNeighboursByIndex(byOffset, 1))
                    if (!next->IsTaken)
                        inner.Set(next, next->MovementCost);
            }

            Indexed.Assign(Edges);
            Boost = std::make_unique<Bench::BoostCellSearch>(Edges);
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

    Arena& HugeGrid()
    {
        static Arena arena(300, 300);
        return arena;
    }

    Arena& Pick(int size)
    {
        switch (size)
        {
        case 0:
            return BattleGrid();
        case 1:
            return LargeGrid();
        default:
            return HugeGrid();
        }
    }

    void CheckSameAnswers(const Arena& arena)
    {
        const auto path = AStarPathfinding{}.FindPath(arena.Indexed, arena.From, arena.To);
        const auto all = DijkstraPathfinding{}.FindReachable(arena.Indexed, arena.From);
        if (path.size() != arena.Boost->PathLength(arena.From, arena.To) ||
            all.Count() != arena.Boost->ReachableCount(arena.From))
            throw std::logic_error("the two searches disagree");
    }

    void BM_AStarPath(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        AStarPathfinding finder;
        for (auto _ : state)
            benchmark::DoNotOptimize(finder.FindPath(arena.Indexed, arena.From, arena.To));
    }

    // The same search given the edges, which it indexes each time.
    void BM_AStarPathFromEdges(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        AStarPathfinding finder;
        for (auto _ : state)
            benchmark::DoNotOptimize(finder.FindPath(arena.Edges, arena.From, arena.To));
    }

    void BM_BoostAStarPath(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        for (auto _ : state)
            benchmark::DoNotOptimize(arena.Boost->PathLength(arena.From, arena.To));
    }

    // Every reachable cell with its cost and its path, the paths sharing their prefixes.
    void BM_ReachableCells(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        DijkstraPathfinding finder;
        for (auto _ : state)
            benchmark::DoNotOptimize(finder.FindReachable(arena.Indexed, arena.From));
    }

    // The same with every path built as a list of its own (the map the units cache).
    void BM_AllPaths(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        DijkstraPathfinding finder;
        for (auto _ : state)
            benchmark::DoNotOptimize(finder.findAllPaths(arena.Indexed, arena.From));
    }

    // And given the edges, which it indexes each time.
    void BM_AllPathsFromEdges(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        DijkstraPathfinding finder;
        for (auto _ : state)
            benchmark::DoNotOptimize(finder.findAllPaths(arena.Edges, arena.From));
    }

    void BM_BoostReachableCells(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        for (auto _ : state)
            benchmark::DoNotOptimize(arena.Boost->ReachableCount(arena.From));
    }

    // Both searches timed in the same run; the counters give each per search and the ratio.
    template <typename Ours, typename Theirs> void Compare(benchmark::State& state, Ours ours, Theirs theirs)
    {
        Bench::CompareSideBySide(state, ours, theirs);
    }

    void BM_RatioPath(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        CheckSameAnswers(arena);
        AStarPathfinding finder;
        Compare(
            state, [&] { benchmark::DoNotOptimize(finder.FindPath(arena.Indexed, arena.From, arena.To)); },
            [&] { benchmark::DoNotOptimize(arena.Boost->PathLength(arena.From, arena.To)); });
    }

    void BM_RatioPathFromEdges(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        CheckSameAnswers(arena);
        AStarPathfinding finder;
        Compare(
            state, [&] { benchmark::DoNotOptimize(finder.FindPath(arena.Edges, arena.From, arena.To)); },
            [&] { benchmark::DoNotOptimize(arena.Boost->PathLength(arena.From, arena.To)); });
    }

    void BM_RatioReachable(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        DijkstraPathfinding finder;
        Compare(
            state, [&] { benchmark::DoNotOptimize(finder.FindReachable(arena.Indexed, arena.From)); },
            [&] { benchmark::DoNotOptimize(arena.Boost->ReachableCount(arena.From)); });
    }

    void BM_RatioAllPaths(benchmark::State& state)
    {
        Arena& arena = Pick(static_cast<int>(state.range(0)));
        DijkstraPathfinding finder;
        Compare(
            state, [&] { benchmark::DoNotOptimize(finder.findAllPaths(arena.Indexed, arena.From)); },
            [&] { benchmark::DoNotOptimize(arena.Boost->ReachableCount(arena.From)); });
    }
} // namespace

// Argument 0: the battle grid (12 x 10); 1: the 100 x 100 grid; 2: the 300 x 300 grid.
BENCHMARK(BM_AStarPath)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AStarPathFromEdges)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostAStarPath)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReachableCells)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllPaths)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllPathsFromEdges)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostReachableCells)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RatioPath)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RatioPathFromEdges)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RatioReachable)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RatioAllPaths)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Before any timing: the finders must give what they gave before.
    constexpr uint32_t grids = 3000;
    try
    {
        const auto start = std::chrono::steady_clock::now();
        const Checker check = CheckEquivalence(grids);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("equivalence check: %u seeded grids, %zu searches (%zu walking a loop, refused alike), "
                    "every path, reach order and cost as before (%.1f s)\n",
                    grids, check.Searches, check.Loops, seconds);
        std::fflush(stdout);
    }
    catch (const Mismatch& mismatch)
    {
        std::fprintf(stderr, "equivalence check FAILED: %s\n", mismatch.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
