#pragma once

#include "game/Combat/Grid/GraphEdges.h"
#include "game/Combat/Grid/PriorityQueue.h"

#include <cstdint>
#include <deque>
#include <limits>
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

        // Destination back to the node after the origin; empty when the destination was
        // never reached or is the origin.
        template <typename T>
        std::vector<T> BuildPath(const OrderedMap<T, T>& cameFrom, const T& origin, const T& destination)
        {
            std::vector<T> path;
            if (!cameFrom.ContainsKey(destination) || NodeTraits<T>::Equal(destination, origin))
                return path;
            path.push_back(destination);
            while (!NodeTraits<T>::Equal(cameFrom.At(path.back()), origin))
                path.push_back(cameFrom.At(path.back()));
            return path;
        }

        // A search by path cost, started at the origin: the frontier, and each reached node's
        // predecessor and cost so far.
        template <typename T> struct CostSearch
        {
            explicit CostSearch(const T& origin)
            {
                Frontier.Enqueue(origin, 0);
                CameFrom.Set(origin, T{});
                CostSoFar.Set(origin, 0);
            }

            // Lowers the cost of each neighbour of `current` that it reaches more cheaply and
            // queues it at `priority(neighbour, cost)`.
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

            HeapPriorityQueue<T> Frontier;
            OrderedMap<T, T> CameFrom;
            OrderedMap<T, int> CostSoFar;
        };

        // Dijkstra's order: the cost so far alone.
        template <typename T> int CostOnly(const T&, int cost)
        {
            return cost;
        }
    } // namespace detail

    // The finders are stateless: one instance serves any number of searches. FindPath is
    // a member template of each finder (generic over the node type); nothing dispatches it
    // through the base.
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
            std::deque<T> frontier{originNode};
            OrderedMap<T, T> cameFrom;
            cameFrom.Set(originNode, T{});
            while (!frontier.empty())
            {
                T current = frontier.front();
                frontier.pop_front();
                if (NodeTraits<T>::Equal(current, destinationNode))
                    break;
                for (const T& next : GetNeigbours(edges, current))
                {
                    if (cameFrom.ContainsKey(next))
                        continue;
                    cameFrom.Set(next, current);
                    frontier.push_back(next);
                }
            }
            return detail::BuildPath(cameFrom, originNode, destinationNode);
        }
    };

    class DijkstraPathfinding : public PathfindingBase
    {
    public:
        template <typename T> std::vector<T> FindPath(const GraphEdges<T>& edges, T originNode, T destinationNode) const
        {
            detail::CostSearch<T> search(originNode);
            while (search.Frontier.Count() > 0)
            {
                T current = search.Frontier.Dequeue();
                search.Relax(edges, current, detail::CostOnly<T>);
                if (NodeTraits<T>::Equal(current, destinationNode))
                    break;
            }
            return detail::BuildPath(search.CameFrom, originNode, destinationNode);
        }

        // Every reached node with its path (destination back to the node after the
        // origin), in the order the nodes were first reached; the origin maps to an
        // empty path.
        template <typename T> OrderedMap<T, std::vector<T>> findAllPaths(const GraphEdges<T>& edges, T originNode) const
        {
            detail::CostSearch<T> search(originNode);
            while (search.Frontier.Count() > 0)
            {
                T current = search.Frontier.Dequeue();
                search.Relax(edges, current, detail::CostOnly<T>);
            }
            const OrderedMap<T, T>& cameFrom = search.CameFrom;

            // Walk the predecessors by position rather than by look-up.
            std::vector<size_t> previous;
            previous.reserve(cameFrom.Count());
            for (const auto& entry : cameFrom)
                previous.push_back(cameFrom.IndexOf(entry.second));
            const size_t origin = cameFrom.IndexOf(originNode);

            OrderedMap<T, std::vector<T>> paths;
            paths.Reserve(cameFrom.Count());
            size_t index = 0;
            for (const auto& entry : cameFrom)
            {
                std::vector<T> path;
                for (size_t step = index; step != origin && step < previous.size(); step = previous[step])
                    path.push_back((cameFrom.begin() + static_cast<long>(step))->first);
                paths.Set(entry.first, std::move(path));
                ++index;
            }
            return paths;
        }
    };

    class GreedyBestFirstSearch : public PathfindingBase
    {
    public:
        template <typename T> int Heuristic(const T& a, const T& b) const { return NodeTraits<T>::Distance(a, b); }

        template <typename T> std::vector<T> FindPath(const GraphEdges<T>& edges, T originNode, T destinationNode) const
        {
            HeapPriorityQueue<T> frontier;
            frontier.Enqueue(originNode, 0);
            OrderedMap<T, T> cameFrom;
            cameFrom.Set(originNode, T{});
            while (frontier.Count() > 0)
            {
                T current = frontier.Dequeue();
                if (NodeTraits<T>::Equal(current, destinationNode))
                    break;
                for (const T& next : GetNeigbours(edges, current))
                {
                    if (cameFrom.ContainsKey(next))
                        continue;
                    cameFrom.Set(next, current);
                    frontier.Enqueue(next, Heuristic(destinationNode, next));
                }
            }
            return detail::BuildPath(cameFrom, originNode, destinationNode);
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

        template <typename T> std::vector<T> FindPath(const GraphEdges<T>& edges, T originNode, T destinationNode) const
        {
            detail::CostSearch<T> search(originNode);
            while (search.Frontier.Count() > 0)
            {
                T current = search.Frontier.Dequeue();
                if (NodeTraits<T>::Equal(current, destinationNode))
                    break;
                search.Relax(edges, current,
                             [&](const T& next, int cost)
                             { return detail::WrappingAdd(cost, Heuristic(destinationNode, next)); });
            }
            return detail::BuildPath(search.CameFrom, originNode, destinationNode);
        }
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
