#pragma once

#include "game/Combat/Grid/PriorityQueue.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // What a search marks on the nodes of an IndexedGraph, in flat arrays kept from one search
    // to the next. A search starts by moving to a new generation, which unsets every mark
    // without touching the arrays; only when the counter wraps are the stamps cleared.
    //
    // Searches name a node value by its instance number (see IndexedGraph): the frontier
    // holds instance numbers, and so do Previous and First.
    class SearchSpace
    {
    public:
        // What a search reads and writes while it runs, kept together.
        struct NodeMark
        {
            uint32_t Stamp = 0;
            int Cost = 0;
            // The instance the search came from.
            int Previous = -1;
            // Stamped when the node's edges are followed; cleared when its cost drops.
            uint32_t Relaxed = 0;
        };

        SearchSpace() = default;
        // Counting goes on from the given generation (tests start near the top to see it wrap).
        explicit SearchSpace(uint32_t generation) : m_Generation(generation) {}

        // Starts a search over nodes numbered below `nodes` and instances below `instances`.
        void Begin(size_t nodes, size_t instances);

        uint32_t Generation() const { return m_Generation; }

        bool Reached(int node) const { return m_Nodes[static_cast<size_t>(node)].Stamp == m_Generation; }
        NodeMark& Mark(int node) { return m_Nodes[static_cast<size_t>(node)]; }
        const NodeMark& Mark(int node) const { return m_Nodes[static_cast<size_t>(node)]; }

        // A node as first reached, and the instance that reached it.
        struct ReachedNode
        {
            int Node;
            int First;
        };

        // Marks the node reached for the first time, by the given instance.
        NodeMark& Reach(int node, int first)
        {
            NodeMark& mark = m_Nodes[static_cast<size_t>(node)];
            mark.Stamp = m_Generation;
            mark.Relaxed = 0;
            m_Order.push_back({node, first});
            return mark;
        }

        // The nodes in the order they were first reached (kept beside the instances that
        // reached them, so reading the order back reads one array in sequence).
        const std::vector<ReachedNode>& Order() const { return m_Order; }

        // A priority per instance, worked out once a search.
        template <typename Compute> int CachedPriority(int instance, Compute&& compute)
        {
            PriorityMark& mark = m_Priorities[static_cast<size_t>(instance)];
            if (mark.Stamp != m_Generation)
            {
                mark.Stamp = m_Generation;
                mark.Value = compute();
            }
            return mark.Value;
        }

        HeapPriorityQueue<int> Frontier;
        // First in, first out from Head on.
        std::vector<int> Queue;
        size_t Head = 0;

        // The space of the calling thread, for the searches that are not given one.
        static SearchSpace& ForThisThread();

    private:
        struct PriorityMark
        {
            uint32_t Stamp = 0;
            int Value = 0;
        };

        uint32_t m_Generation = 0;
        std::vector<NodeMark> m_Nodes;
        std::vector<PriorityMark> m_Priorities;
        std::vector<ReachedNode> m_Order;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
