#pragma once

#include "game/Combat/Grid/GraphEdges.h"
#include "game/Combat/Grid/IndexedGraph.h"
#include "game/Combat/Grid/PathMap.h"
#include "game/Combat/Grid/PathTree.h"
#include "game/Combat/Grid/SearchSpace.h"
#include "game/Combat/Grid/SearchedEdges.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    namespace detail
    {
        // Costs and priorities add as unchecked 32-bit integers (an unreachable heuristic
        // is the largest int and must not be undefined behaviour when added to).
        inline int WrappingAdd(int a, int b)
        {
            return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
        }

        // The calling thread's index of the last graph given as edges; searching a graph
        // once indexes it once.
        template <typename T> const IndexedGraph<T>& IndexForThisThread(const GraphEdges<T>& edges)
        {
            thread_local IndexedGraph<T> graph;
            graph.Assign(edges);
            return graph;
        }

        // One search from an origin over an indexed graph. The origin is reached first; when
        // the graph does not hold it, it takes the slot after the last node, and when the
        // graph holds an equal but other object, it keeps an instance number of its own.
        template <typename T> class GraphSearch
        {
        public:
            GraphSearch(const IndexedGraph<T>& graph, SearchSpace& space, const T& origin)
                : Graph(graph), Space(space), Origin(origin), m_Nodes(static_cast<int>(graph.NodeCount()))
            {
                const int found = graph.IndexOf(origin);
                OriginNode = found >= 0 ? found : m_Nodes;
                OriginInstance = found >= 0 && IndexedGraph<T>::SameInstance(origin, graph.Node(found))
                                     ? found
                                     : static_cast<int>(graph.InstanceCount());
                space.Begin(graph.NodeCount() + 1, graph.InstanceCount() + 1);
                SearchSpace::NodeMark& mark = space.Reach(OriginNode, OriginInstance);
                mark.Cost = 0;
                mark.Previous = -1;
            }

            int NodeOf(int instance) const
            {
                if (instance < m_Nodes)
                    return instance;
                return instance == OriginInstance ? OriginNode : Graph.NodeOfInstance(instance);
            }

            const T& Value(int instance) const
            {
                return instance == OriginInstance ? Origin : Graph.Instance(instance);
            }

            // The destination's node; -1 when no search from this origin can reach it.
            int NodeOfDestination(const T& destination) const
            {
                if (NodeTraits<T>::Equal(destination, Origin))
                    return OriginNode;
                return Graph.IndexOf(destination);
            }

            // Lowers the cost of each neighbour of `current` that it reaches more cheaply and
            // queues it at `priority(instance, cost)`.
            template <typename Priority> void Relax(int current, Priority&& priority)
            {
                const uint32_t generation = Space.Generation();
                const int node = NodeOf(current);
                SearchSpace::NodeMark& from = Space.Mark(node);
                // A stale frontier entry: its edges were followed at this cost and would lower
                // nothing again.
                if (from.Relaxed == generation)
                    return;
                from.Relaxed = generation;
                const int currentCost = from.Cost;
                for (const auto& arc : Graph.Arcs(node))
                {
                    const int next = arc.To;
                    const int newCost = WrappingAdd(currentCost, arc.Cost);
                    SearchSpace::NodeMark& mark = Space.Mark(next);
                    const bool reached = mark.Stamp == generation;
                    if (reached && newCost >= mark.Cost)
                        continue;
                    const int instance = Graph.ArcInstance(arc);
                    if (!reached)
                        Space.Reach(next, instance);
                    mark.Cost = newCost;
                    mark.Previous = current;
                    mark.Relaxed = 0;
                    Space.Frontier.Enqueue(instance, priority(instance, newCost));
                }
            }

            // Queues each neighbour of `current` not reached before at `priority(instance)`.
            template <typename Queue> void Discover(int current, Queue&& queue)
            {
                for (const auto& arc : Graph.Arcs(NodeOf(current)))
                {
                    if (Space.Reached(arc.To))
                        continue;
                    const int instance = Graph.ArcInstance(arc);
                    Space.Reach(arc.To, instance).Previous = current;
                    queue(instance);
                }
            }

            // Pops the frontier (seeded with the origin) until the destination comes up and
            // gives its path; expand(current) runs on every node popped before it, and on the
            // destination too when ExpandDestination is set.
            template <bool ExpandDestination, typename Expand>
            std::vector<T> FrontierPath(const T& destinationNode, Expand&& expand)
            {
                const int destination = NodeOfDestination(destinationNode);
                if (destination < 0 || destination == OriginNode)
                    return {};
                Space.Frontier.Enqueue(OriginInstance, 0);
                while (Space.Frontier.Count() > 0)
                {
                    const int current = Space.Frontier.Dequeue();
                    const bool atDestination = NodeOf(current) == destination;
                    if (atDestination && !ExpandDestination)
                        break;
                    expand(current);
                    if (atDestination)
                        break;
                }
                return PathTo(destinationNode, destination);
            }

            // Destination back to the node after the origin, by the instances the search came
            // from; empty when the destination was never reached or is the origin.
            std::vector<T> PathTo(const T& destination, int destinationNode) const
            {
                std::vector<T> path;
                if (destinationNode < 0 || destinationNode == OriginNode || !Space.Reached(destinationNode))
                    return path;
                size_t length = 1;
                for (int at = Space.Mark(destinationNode).Previous; NodeOf(at) != OriginNode;
                     at = Space.Mark(NodeOf(at)).Previous)
                    if (++length > Space.Order().size())
                        ThrowPathLoop();
                path.reserve(length);
                path.push_back(destination);
                for (int at = Space.Mark(destinationNode).Previous; NodeOf(at) != OriginNode;
                     at = Space.Mark(NodeOf(at)).Previous)
                    path.push_back(Value(at));
                return path;
            }

            // Every reached node by the instance that first reached it, with its cost and the
            // slot of the node its path comes from; with a bound, only the origin and the nodes
            // that cost at most that. A node's predecessor always stays: it was followed, so it
            // cost no more than the bound then, and costs only ever fall.
            PathTree<T> Tree(std::optional<int> maxCost = std::nullopt) const
            {
                const auto& order = Space.Order();
                std::vector<int> slotOfNode(static_cast<size_t>(m_Nodes) + 1, -1);
                // Slots first: a predecessor may have been reached after the node it leads to.
                // Unbounded, every reached node keeps its place in the order.
                size_t kept = 0;
                if (!maxCost)
                {
                    for (const auto& reached : order)
                        slotOfNode[static_cast<size_t>(reached.Node)] = static_cast<int>(kept++);
                }
                else
                {
                    for (size_t at = 0; at < order.size(); ++at)
                        if (at == 0 || Space.Mark(order[at].Node).Cost <= *maxCost)
                            slotOfNode[static_cast<size_t>(order[at].Node)] = static_cast<int>(kept++);
                }
                std::vector<T> nodes(kept);
                std::vector<int> costs(kept);
                std::vector<int> previous(kept);
                for (size_t at = 0; at < order.size(); ++at)
                {
                    const int slot = slotOfNode[static_cast<size_t>(order[at].Node)];
                    if (slot < 0)
                        continue;
                    const SearchSpace::NodeMark& mark = Space.Mark(order[at].Node);
                    const auto to = static_cast<size_t>(slot);
                    nodes[to] = Value(order[at].First);
                    costs[to] = mark.Cost;
                    previous[to] = at == 0 ? -1 : slotOfNode[static_cast<size_t>(NodeOf(mark.Previous))];
                }
                return PathTree<T>(std::move(nodes), std::move(costs), std::move(previous), std::move(slotOfNode));
            }

            const IndexedGraph<T>& Graph;
            SearchSpace& Space;
            const T& Origin;
            int OriginNode = 0;
            int OriginInstance = 0;

        private:
            int m_Nodes = 0;
        };

        // Dijkstra's order: the cost so far alone.
        inline int CostOnly(int, int cost)
        {
            return cost;
        }
    } // namespace detail

    // The finders keep no state of their own: one instance serves any number of searches.
    // FindPath is a member template of each finder (generic over the node type); nothing
    // dispatches it through the base. Each finder searches either edges, which it indexes
    // for that search, or a graph indexed once for many searches; the marks of a search
    // live in a SearchSpace, the calling thread's unless one is given.
    class PathfindingBase
    {
    public:
        virtual ~PathfindingBase() = default;

        // The keys of the node's inner map, in map order; empty when the node has none.
        template <typename T> static std::vector<T> GetNeigbours(const GraphEdges<T>& edges, const T& node)
        {
            std::vector<T> result;
            if (const auto* inner = edges.TryGet(node))
            {
                result.reserve(inner->Count());
                for (const auto& entry : *inner)
                    result.push_back(entry.first);
            }
            return result;
        }
    };

    class IPathfinding
    {
    public:
        virtual ~IPathfinding() = default;

        template <typename T> static std::vector<T> GetNeigbours(const GraphEdges<T>& edges, const T& node)
        {
            return PathfindingBase::GetNeigbours(edges, node);
        }
    };

    class BreadthFirstSearch : public PathfindingBase
    {
    public:
        template <typename T> std::vector<T> FindPath(const GraphEdges<T>& edges, T originNode, T destinationNode) const
        {
            return FindPath(detail::IndexForThisThread(edges), originNode, destinationNode);
        }

        template <typename T>
        std::vector<T> FindPath(const IndexedGraph<T>& graph, T originNode, T destinationNode,
                                SearchSpace& space = SearchSpace::ForThisThread()) const
        {
            detail::GraphSearch<T> search(graph, space, originNode);
            const int destination = search.NodeOfDestination(destinationNode);
            if (destination < 0 || destination == search.OriginNode)
                return {};
            space.Queue.push_back(search.OriginInstance);
            while (space.Head < space.Queue.size())
            {
                const int current = space.Queue[space.Head++];
                if (search.NodeOf(current) == destination)
                    break;
                search.Discover(current, [&](int next) { space.Queue.push_back(next); });
            }
            return search.PathTo(destinationNode, destination);
        }
    };

    class DijkstraPathfinding : public PathfindingBase
    {
    public:
        template <typename T> std::vector<T> FindPath(const GraphEdges<T>& edges, T originNode, T destinationNode) const
        {
            return FindPath(detail::IndexForThisThread(edges), originNode, destinationNode);
        }

        template <typename T>
        std::vector<T> FindPath(const IndexedGraph<T>& graph, T originNode, T destinationNode,
                                SearchSpace& space = SearchSpace::ForThisThread()) const
        {
            detail::GraphSearch<T> search(graph, space, originNode);
            return search.template FrontierPath<true>(destinationNode,
                                                      [&](int current) { search.Relax(current, detail::CostOnly); });
        }

        // Every reached node with its path (destination back to the node after the
        // origin), in the order the nodes were first reached; the origin maps to an
        // empty path. The paths are read from the search's tree in place.
        template <typename T> PathMap<T> findAllPaths(const GraphEdges<T>& edges, T originNode) const
        {
            return findAllPaths(detail::IndexForThisThread(edges), originNode);
        }

        template <typename T>
        PathMap<T> findAllPaths(const IndexedGraph<T>& graph, T originNode,
                                SearchSpace& space = SearchSpace::ForThisThread()) const
        {
            return PathMap<T>(FindReachable(graph, originNode, space));
        }

        // The same search, answered as the tree of every reached node with its cost; a path
        // is built only when asked for.
        template <typename T>
        PathTree<T> FindReachable(const IndexedGraph<T>& graph, T originNode,
                                  SearchSpace& space = SearchSpace::ForThisThread()) const
        {
            detail::GraphSearch<T> search(graph, space, originNode);
            space.Frontier.Enqueue(search.OriginInstance, 0);
            while (space.Frontier.Count() > 0)
                search.Relax(space.Frontier.Dequeue(), detail::CostOnly);
            return search.Tree();
        }

        // The same search kept to the nodes that cost at most maxCost (the origin always):
        // with no arc costing less than nothing, FindReachable's tree without the nodes that
        // cost more, in its order and with its paths, having followed no arc out of them.
        template <typename T>
        PathTree<T> FindReachable(const IndexedGraph<T>& graph, T originNode, int maxCost,
                                  SearchSpace& space = SearchSpace::ForThisThread()) const
        {
            detail::GraphSearch<T> search(graph, space, originNode);
            space.Frontier.Enqueue(search.OriginInstance, 0);
            while (space.Frontier.Count() > 0)
            {
                const int current = space.Frontier.Dequeue();
                // Whatever is left costs more: the frontier comes out cheapest first.
                if (space.Mark(search.NodeOf(current)).Cost > maxCost)
                    break;
                search.Relax(current, detail::CostOnly);
            }
            return search.Tree(maxCost);
        }
    };

    class GreedyBestFirstSearch : public PathfindingBase
    {
    public:
        template <typename T> int Heuristic(const T& a, const T& b) const { return NodeTraits<T>::Distance(a, b); }

        template <typename T> std::vector<T> FindPath(const GraphEdges<T>& edges, T originNode, T destinationNode) const
        {
            return FindPath(detail::IndexForThisThread(edges), originNode, destinationNode);
        }

        template <typename T>
        std::vector<T> FindPath(const IndexedGraph<T>& graph, T originNode, T destinationNode,
                                SearchSpace& space = SearchSpace::ForThisThread()) const
        {
            detail::GraphSearch<T> search(graph, space, originNode);
            return search.template FrontierPath<false>(
                destinationNode,
                [&](int current)
                {
                    search.Discover(current, [&](int next)
                                    { space.Frontier.Enqueue(next, Heuristic(destinationNode, search.Value(next))); });
                });
        }
    };

    class AStarPathfinding : public PathfindingBase
    {
    public:
        template <typename T> int Heuristic(const T& a, const T& b) const
        {
            if (NodeTraits<T>::IsNull(a) || NodeTraits<T>::IsNull(b))
                return std::numeric_limits<int>::max();
            return NodeTraits<T>::Distance(a, b);
        }

        // Toward a hexagon, a search over edges reads only the part of them it meets (see
        // SearchedEdges), with the answers of the indexed search.
        template <typename T> std::vector<T> FindPath(const GraphEdges<T>& edges, T originNode, T destinationNode) const
        {
            if constexpr (IsCellGraph<T>)
                if (const std::optional<Engine::Vector3> goal = HexagonDistances::GoalOf(destinationNode))
                    if (std::optional<std::vector<T>> path = SearchEdges(edges, originNode, destinationNode, *goal))
                        return std::move(*path);
            return FindPath(detail::IndexForThisThread(edges), originNode, destinationNode);
        }

        // On a graph of cells with a hexagon for destination, the estimates come from the cube
        // coordinates the graph keeps; they are the ones Heuristic gives.
        template <typename T>
        std::vector<T> FindPath(const IndexedGraph<T>& graph, T originNode, T destinationNode,
                                SearchSpace& space = SearchSpace::ForThisThread()) const
        {
            if constexpr (IsCellGraph<T>)
            {
                if (const std::optional<Engine::Vector3> goal = HexagonDistances::GoalOf(destinationNode))
                {
                    const HexagonDistances& hexagons = graph.Hexagons();
                    return Search(graph, originNode, destinationNode, space,
                                  [&](const detail::GraphSearch<T>&, int next) {
                                      return hexagons.IsNull(next) ? std::numeric_limits<int>::max()
                                                                   : hexagons.Distance(*goal, next);
                                  });
                }
            }
            // Measuring a cell costs calls through it: once a search per node.
            return Search(
                graph, originNode, destinationNode, space,
                [&](const detail::GraphSearch<T>& search, int next)
                { return space.CachedPriority(next, [&] { return Heuristic(destinationNode, search.Value(next)); }); });
        }

    private:
        // Search's steps over edges numbered as met; none when the edges need the whole index
        // (an end or an arc that names a node by another object than its outer key).
        template <typename T>
        static std::optional<std::vector<T>> SearchEdges(const GraphEdges<T>& edges, const T& origin,
                                                         const T& destination, Engine::Vector3 goal)
        {
            thread_local SearchedEdges<T> graph;
            if (!graph.Reset(edges))
                return std::nullopt;
            const int originNode = graph.NodeOf(origin);
            const int destinationNode = graph.NodeOf(destination);
            if (originNode < 0 || destinationNode < 0)
                return std::nullopt;
            if (destinationNode == originNode || NodeTraits<T>::Equal(destination, origin))
                return std::vector<T>{};

            SearchSpace& space = SearchSpace::ForThisThread();
            space.Begin(graph.NodeCount() + 1, 0);
            SearchSpace::NodeMark& start = space.Reach(originNode, originNode);
            start.Cost = 0;
            start.Previous = -1;
            const uint32_t generation = space.Generation();
            space.Frontier.Enqueue(originNode, 0);
            while (space.Frontier.Count() > 0)
            {
                const int current = space.Frontier.Dequeue();
                if (current == destinationNode)
                    break;
                if (space.Frontier.Count() > 0)
                    graph.PrefetchArcs(space.Frontier.Top());
                SearchSpace::NodeMark& from = space.Mark(current);
                if (from.Relaxed == generation)
                    continue;
                from.Relaxed = generation;
                const int currentCost = from.Cost;
                const auto relax = [&](int to, int cost, const T& target)
                {
                    const int newCost = detail::WrappingAdd(currentCost, cost);
                    SearchSpace::NodeMark& mark = space.Mark(to);
                    const bool reached = mark.Stamp == generation;
                    if (reached && newCost >= mark.Cost)
                        return;
                    if (!reached)
                    {
                        space.Reach(to, to);
                        graph.Prefetch(to);
                    }
                    mark.Cost = newCost;
                    mark.Previous = current;
                    mark.Relaxed = 0;
                    const int estimate = HexagonDistances::EstimateOf(goal, target);
                    space.Frontier.Enqueue(to, detail::WrappingAdd(newCost, estimate));
                };
                // An arc naming no outer key drops the whole search: what it marked is never read.
                if (!graph.ForEachArc(current, relax))
                    return std::nullopt;
            }

            std::vector<T> path;
            if (!space.Reached(destinationNode))
                return path;
            size_t length = 1;
            for (int at = space.Mark(destinationNode).Previous; at != originNode; at = space.Mark(at).Previous)
                if (++length > space.Order().size())
                    detail::ThrowPathLoop();
            path.reserve(length);
            path.push_back(destination);
            for (int at = space.Mark(destinationNode).Previous; at != originNode; at = space.Mark(at).Previous)
                path.push_back(graph.Node(at));
            return path;
        }

        template <typename T, typename Estimate>
        static std::vector<T> Search(const IndexedGraph<T>& graph, const T& originNode, const T& destinationNode,
                                     SearchSpace& space, Estimate&& estimate)
        {
            detail::GraphSearch<T> search(graph, space, originNode);
            return search.template FrontierPath<false>(
                destinationNode,
                [&](int current) {
                    search.Relax(current,
                                 [&](int next, int cost) { return detail::WrappingAdd(cost, estimate(search, next)); });
                });
        }
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
