#pragma once

#include "game/Combat/Grid/GraphEdges.h"
#include "game/Combat/Grid/IndexedGraph.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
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
    // makes Arcs answer false; the caller then indexes the whole graph.
    template <typename T> class SearchedEdges
    {
        static_assert(std::is_pointer_v<T>, "nodes found by their address");

    public:
        struct Arc
        {
            int To;
            int Cost;
            // The target's outer key, as the arc names it.
            T Value;
        };

        void Reset(const GraphEdges<T>& edges)
        {
            m_Edges = &edges;
            NextStamp();
            const size_t nodes = edges.Count();
            if (m_Ranges.size() < nodes)
                m_Ranges.resize(nodes);
            m_Arcs.clear();

            // Cells made one after another lie near each other and an arc mostly names a cell
            // made near its own: slots in address order keep those lookups in a few cache
            // lines. Where the addresses bunch up (long probes), they are spread instead.
            uintptr_t lowest = UINTPTR_MAX;
            uintptr_t highest = 0;
            for (size_t node = 0; node < nodes; ++node)
            {
                const auto address = reinterpret_cast<uintptr_t>(edges.EntryAt(node).first);
                lowest = address < lowest ? address : lowest;
                highest = address > highest ? address : highest;
            }
            const size_t size = std::bit_ceil(nodes * 2 + 2);
            if (m_Slots.size() < size)
                m_Slots.assign(size, Slot{});
            m_Mask = m_Slots.size() - 1;
            const int slotBits = std::countr_zero(m_Slots.size());
            m_Shift = 64 - slotBits;
            m_Lowest = lowest <= highest ? lowest : 0;
            const int spanBits = lowest <= highest ? std::bit_width(highest - lowest) : 0;
            m_AddressShift = spanBits > slotBits ? spanBits - slotBits : 0;
            m_InAddressOrder = true;
            size_t probes = 0;
            for (size_t node = 0; node < nodes; ++node)
            {
                probes += Place(edges.EntryAt(node).first, static_cast<int>(node));
                if (probes > 4 * nodes + 64)
                {
                    SpreadAddresses();
                    break;
                }
            }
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
            for (size_t slot = SlotOf(value);; slot = (slot + 1) & m_Mask)
            {
                const Slot& held = m_Slots[slot];
                if (held.Stamp != m_Stamp)
                    return -1;
                if (held.Key == value)
                    return held.Node;
            }
        }

        // The node's arcs in the inner map's order, read the first time; false when an arc
        // names its target by an object that is no outer key.
        bool Arcs(int node, std::span<const Arc>& arcs)
        {
            ArcRange& range = m_Ranges[static_cast<size_t>(node)];
            if (range.Stamp != m_Stamp)
            {
                const size_t first = m_Arcs.size();
                for (const auto& [next, cost] : m_Edges->EntryAt(static_cast<size_t>(node)).second)
                {
                    const int to = NodeOf(next);
                    if (to < 0)
                        return false;
                    m_Arcs.push_back({to, cost, next});
                }
                range = {m_Stamp, static_cast<int>(first), static_cast<int>(m_Arcs.size())};
            }
            const auto first = static_cast<size_t>(range.First);
            arcs = {m_Arcs.data() + first, static_cast<size_t>(range.Last) - first};
            return true;
        }

    private:
        struct Slot
        {
            T Key{};
            int Node = -1;
            uint32_t Stamp = 0;
        };

        struct ArcRange
        {
            uint32_t Stamp = 0;
            int First = 0;
            int Last = 0;
        };

        size_t SlotOf(const T& value) const
        {
            const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(value));
            if (m_InAddressOrder)
                return static_cast<size_t>((address - m_Lowest) >> m_AddressShift) & m_Mask;
            return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> m_Shift);
        }

        // Places the key (outer keys are distinct objects); gives the slots it stepped past.
        size_t Place(const T& key, int node)
        {
            size_t probes = 0;
            size_t slot = SlotOf(key);
            while (m_Slots[slot].Stamp == m_Stamp)
            {
                slot = (slot + 1) & m_Mask;
                ++probes;
            }
            m_Slots[slot] = {key, node, m_Stamp};
            return probes;
        }

        // The addresses bunch up: every outer key placed again, spread.
        void SpreadAddresses()
        {
            m_InAddressOrder = false;
            NextStamp();
            for (size_t node = 0; node < m_Edges->Count(); ++node)
                Place(m_Edges->EntryAt(node).first, static_cast<int>(node));
        }

        // Marks of an earlier round read as unset once the stamp moves on; only when it wraps
        // are they cleared.
        void NextStamp()
        {
            if (++m_Stamp == 0)
            {
                m_Slots.assign(m_Slots.size(), Slot{});
                m_Ranges.assign(m_Ranges.size(), ArcRange{});
                m_Stamp = 1;
            }
        }

        const GraphEdges<T>* m_Edges = nullptr;
        uint32_t m_Stamp = 0;
        std::vector<Slot> m_Slots;
        size_t m_Mask = 0;
        int m_Shift = 64;
        bool m_InAddressOrder = true;
        uintptr_t m_Lowest = 0;
        int m_AddressShift = 0;
        std::vector<ArcRange> m_Ranges;
        std::vector<Arc> m_Arcs;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
