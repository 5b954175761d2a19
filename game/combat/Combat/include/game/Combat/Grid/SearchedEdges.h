#pragma once

#include "game/Combat/Grid/GraphEdges.h"
#include "game/Combat/Grid/IndexedGraph.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // A cell graph given as edges, numbered for one search that stops at its goal: node i is the
    // edges' i-th outer key, found by its address, and a node's arcs are read from the edges
    // only when the search follows them. Such a search meets a part of the graph; indexing all
    // of it first (IndexedGraph) would read every cell and every arc.
    //
    // It holds only the usual case, where every arc names its target by the outer key's own
    // object. An arc naming another object (an equal twin, or a node with no edges of its own)
    // makes ForEachArc answer false; the caller then indexes the whole graph.
    template <typename T> class SearchedEdges
    {
        static_assert(std::is_pointer_v<T>, "nodes found by their address");

    public:
        // False when the outer keys lie more than 4 GiB apart; the caller then indexes the
        // whole graph.
        bool Reset(const GraphEdges<T>& edges)
        {
            m_Edges = &edges;
            const size_t nodes = edges.Count();

            // The keys are copied out in one pass over the entries, which lie far apart, and
            // placed from the copy. Cells made among other objects lie in bunches far apart,
            // so the slots are spread by a hash of the address, not kept in its order.
            m_Keys.resize(nodes);
            uintptr_t lowest = UINTPTR_MAX;
            uintptr_t highest = 0;
            for (size_t node = 0; node < nodes; ++node)
            {
                const auto address = reinterpret_cast<uintptr_t>(edges.EntryAt(node).first);
                m_Keys[node] = address;
                lowest = address < lowest ? address : lowest;
                highest = address > highest ? address : highest;
            }
            if (nodes == 0)
                lowest = highest = 0;
            // A slot holds its key as the distance above the lowest one, in 32 bits: the table
            // stays small enough to share the cache with the graph it indexes.
            if (highest - lowest > UINT32_MAX)
                return false;
            m_Lowest = lowest;
            const size_t size = std::bit_ceil(nodes * 2 + 2);
            if (m_Slots.size() < size)
                m_Slots.resize(size);
            m_Mask = size - 1;
            m_Shift = 64 - std::countr_zero(size);
            std::fill(m_Slots.begin(), m_Slots.begin() + static_cast<std::ptrdiff_t>(size), Slot{});
            for (size_t node = 0; node < nodes; ++node)
                Place(m_Keys[node] - m_Lowest, static_cast<int>(node));
            return true;
        }

        size_t NodeCount() const { return m_Edges->Count(); }
        const T& Node(int node) const { return m_Edges->EntryAt(static_cast<size_t>(node)).first; }

        // A node reached now is followed later: asking for its entry ahead hides the wait.
        void Prefetch(int node) const { __builtin_prefetch(&(*m_Edges).begin()[node]); }

        // And the arcs of the node followed next, once its entry is at hand.
        void PrefetchArcs(int node) const
        {
            const auto& inner = (*m_Edges).begin()[node].second;
            if (!inner.Empty())
                __builtin_prefetch(&*inner.begin());
        }

        // The outer key that is this very object, or -1.
        int NodeOf(const T& value) const
        {
            const uint64_t offset = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(value)) - m_Lowest;
            if (offset > UINT32_MAX)
                return -1;
            const auto key = static_cast<uint32_t>(offset);
            for (size_t slot = SlotOf(offset);; slot = (slot + 1) & m_Mask)
            {
                const Slot& held = m_Slots[slot];
                if (held.Node < 0)
                    return -1;
                if (held.Offset == key)
                    return held.Node;
            }
        }

        // Gives visit(to, cost, target) for each of the node's arcs in the inner map's order;
        // false, and stops, at an arc that names its target by an object that is no outer key.
        // Nothing is copied: a search follows a node's arcs about once, and a copy of them
        // all would push the graph itself out of the cache.
        template <typename Visit> bool ForEachArc(int node, Visit&& visit) const
        {
            const auto& inner = m_Edges->EntryAt(static_cast<size_t>(node)).second;
            // A cell's few arcs are looked up together first, so that their slots are read at
            // once rather than one after each step.
            constexpr size_t Few = 8;
            if (inner.Count() <= Few)
            {
                int targets[Few];
                size_t at = 0;
                for (const auto& arc : inner)
                    if ((targets[at++] = NodeOf(arc.first)) < 0)
                        return false;
                at = 0;
                for (const auto& [next, cost] : inner)
                    visit(targets[at++], cost, next);
                return true;
            }
            for (const auto& [next, cost] : inner)
            {
                const int to = NodeOf(next);
                if (to < 0)
                    return false;
                visit(to, cost, next);
            }
            return true;
        }

    private:
        struct Slot
        {
            uint32_t Offset = 0;
            int Node = -1;
        };

        size_t SlotOf(uint64_t offset) const
        {
            return static_cast<size_t>((offset * 0x9E3779B97F4A7C15ull) >> m_Shift);
        }

        // Places the key (outer keys are distinct objects).
        void Place(uint64_t offset, int node)
        {
            size_t slot = SlotOf(offset);
            while (m_Slots[slot].Node >= 0)
                slot = (slot + 1) & m_Mask;
            m_Slots[slot] = {static_cast<uint32_t>(offset), node};
        }

        const GraphEdges<T>* m_Edges = nullptr;
        std::vector<uintptr_t> m_Keys;
        std::vector<Slot> m_Slots;
        size_t m_Mask = 0;
        int m_Shift = 64;
        uint64_t m_Lowest = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
