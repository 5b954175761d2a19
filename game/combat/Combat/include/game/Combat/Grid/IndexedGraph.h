#pragma once

#include "game/Combat/Grid/GraphEdges.h"
#include "game/Combat/Grid/HexagonDistances.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    class Hexagon;

    // Graphs of cells, whose hexagons the finders measure from flat cube coordinates.
    template <typename T>
    inline constexpr bool IsCellGraph = std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, Cell> ||
                                        std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, Hexagon>;

    // A graph's nodes numbered densely once, with its edges in one flat array, so that a search
    // marks nodes by number instead of looking them up in maps. Nodes are numbered in the
    // graph's insertion order; a node that only appears as a neighbour follows, in the order it
    // is first named. The graph is copied: after the edges change, Assign them again.
    //
    // The finders return the node values they walked through, and equal nodes need not be the
    // same object (two cells at one offset), so every value that names a node is kept as an
    // instance: instances below NodeCount() are the nodes as first named, and an edge that
    // names its target by another, equal object gets an instance of its own after them.
    template <typename T> class IndexedGraph
    {
    public:
        struct Arc
        {
            int To;
            int Cost;
        };

        IndexedGraph() = default;
        explicit IndexedGraph(const GraphEdges<T>& edges) { Assign(edges); }

        void Assign(const GraphEdges<T>& edges) { Build<false>(EdgesSource{edges}); }

        // One node's edges as a list: the target and the cost of stepping onto it.
        struct ListedArc
        {
            T To;
            int Cost;
        };

        // The graph as Assign would index the edges that these lists make, without building the
        // edges: the arcs of nodes[i] run from arcs[firstArc[i]] up to the next node's first
        // (the last node's to the end). Only when the nodes are distinct and no node lists one
        // target twice (where edges would merge them); false otherwise, leaving the graph
        // empty.
        bool AssignDistinct(std::span<const T> nodes, std::span<const size_t> firstArc, std::span<const ListedArc> arcs)
        {
            bool ordered = firstArc.size() == nodes.size();
            for (size_t node = 0; node < firstArc.size() && ordered; ++node)
                ordered = firstArc[node] <= (node + 1 < firstArc.size() ? firstArc[node + 1] : arcs.size());
            if (!ordered)
                throw std::invalid_argument("Each node needs the first of its arcs, in order and within the arcs.");
            if (Build<true>(ListSource{nodes, firstArc, arcs}))
                return true;
            Build<false>(ListSource{{}, {}, {}});
            return false;
        }

        size_t NodeCount() const { return m_Nodes; }
        size_t InstanceCount() const { return m_Instances.size(); }

        // The node's number, or -1 when the graph does not hold it.
        int IndexOf(const T& node) const
        {
            const int same = FindSame(node);
            return same >= 0 ? same : FindEqual(node);
        }

        const T& Node(int node) const { return m_Instances[static_cast<size_t>(node)]; }
        const T& Instance(int instance) const { return m_Instances[static_cast<size_t>(instance)]; }
        int NodeOfInstance(int instance) const { return m_InstanceNode[static_cast<size_t>(instance)]; }

        // The node's edges in the order of its inner map; node may be NodeCount() (none).
        std::span<const Arc> Arcs(int node) const
        {
            const auto first = static_cast<size_t>(m_FirstArc[static_cast<size_t>(node)]);
            const auto last = static_cast<size_t>(m_FirstArc[static_cast<size_t>(node) + 1]);
            return {m_Arcs.data() + first, last - first};
        }

        // The instance an edge names its target by (one of the arcs of Arcs).
        int ArcInstance(const Arc& arc) const
        {
            if (m_ArcInstance.empty())
                return arc.To;
            return m_ArcInstance[static_cast<size_t>(&arc - m_Arcs.data())];
        }

        // The cube coordinates of a cell graph's instances, by instance number, as they were
        // when the graph was assigned.
        const HexagonDistances& Hexagons() const requires IsCellGraph<T> { return m_Hexagons; }

        // Pointers are the same instance when they are the same object; other values when equal.
        static bool SameInstance(const T& a, const T& b)
        {
            if constexpr (std::is_pointer_v<T>)
                return a == b;
            else
                return NodeTraits<T>::Equal(a, b);
        }

    private:
        struct EdgesSource
        {
            const GraphEdges<T>& Edges;

            size_t NodeCount() const { return Edges.Count(); }
            size_t ArcCount() const
            {
                size_t arcs = 0;
                for (const auto& entry : Edges)
                    arcs += entry.second.Count();
                return arcs;
            }
            const T& Node(size_t node) const { return Edges.EntryAt(node).first; }
            template <typename Visit> void ForEachArc(size_t node, Visit&& visit) const
            {
                for (const auto& [next, cost] : Edges.EntryAt(node).second)
                    visit(next, cost);
            }
            // Each node's arcs lie in a block of their own: asking for a later node's block
            // ahead hides the wait for memory while this one's are looked up.
            void PrefetchArcs(size_t node) const
            {
                if (node < Edges.Count())
                    if (const auto& inner = Edges.EntryAt(node).second; !inner.Empty())
                        __builtin_prefetch(&*inner.begin());
            }
        };

        struct ListSource
        {
            std::span<const T> Nodes;
            std::span<const size_t> FirstArc;
            std::span<const ListedArc> Arcs;

            size_t NodeCount() const { return Nodes.size(); }
            size_t ArcCount() const { return Arcs.size(); }
            const T& Node(size_t node) const { return Nodes[node]; }
            template <typename Visit> void ForEachArc(size_t node, Visit&& visit) const
            {
                const size_t last = node + 1 < FirstArc.size() ? FirstArc[node + 1] : Arcs.size();
                for (size_t arc = FirstArc[node]; arc < last; ++arc)
                    visit(Arcs[arc].To, Arcs[arc].Cost);
            }
            // The arcs are one list already.
            void PrefetchArcs(size_t) const {}
        };

        // Numbers the source's nodes, then its arcs' targets. With Distinct, gives up (false) at
        // a node equal to an earlier one or at a second arc of a node to one target.
        template <bool Distinct, typename Source> bool Build(const Source& source)
        {
            m_Instances.clear();
            m_InstanceNode.clear();
            m_FirstArc.clear();
            m_ArcInstance.clear();
            m_Extra.clear();

            const size_t nodes = source.NodeCount();
            const size_t arcs = source.ArcCount();
            m_Instances.reserve(nodes);
            m_FirstArc.reserve(nodes + 2);
            m_Arcs.resize(arcs);
            if constexpr (std::is_pointer_v<T>)
                SpanAddresses(source);
            // Room for the nodes named only as neighbours too (a part of a grid has a rim of
            // them), so the tables are not grown and filled again halfway.
            ResetLookup(nodes + nodes / 2 + 8);
            if constexpr (IsCellGraph<T>)
            {
                m_Hexagons.Clear();
                m_Hexagons.Reserve(nodes);
            }

            // The outer keys of edges are distinct nodes already.
            for (size_t node = 0; node < nodes; ++node)
            {
                const uint64_t hash = HashOf(source.Node(node));
                if constexpr (Distinct)
                    if (FindEqual(source.Node(node), hash) >= 0)
                        return false;
                AddNode(source.Node(node), hash);
            }
            if constexpr (Distinct)
                m_ListedBy.assign(m_Instances.size(), -1);
            size_t arc = 0;
            bool distinct = true;
            constexpr size_t prefetchAhead = 4;
            for (size_t node = 0; node < prefetchAhead; ++node)
                source.PrefetchArcs(node);
            for (size_t node = 0; node < nodes && distinct; ++node)
            {
                source.PrefetchArcs(node + prefetchAhead);
                m_FirstArc.push_back(static_cast<int>(arc));
                source.ForEachArc(node,
                                  [&](const T& next, int cost)
                                  {
                                      Arc& added = m_Arcs[arc];
                                      added.Cost = cost;
                                      added.To = FindSame(next);
                                      if (added.To < 0)
                                      {
                                          const uint64_t hash = HashOf(next);
                                          added.To = FindEqual(next, hash);
                                          if (added.To < 0)
                                              added.To = AddNode(next, hash);
                                          else
                                              AddOtherInstance(arc, next);
                                      }
                                      if (!m_ArcInstance.empty() && m_ArcInstance.size() == arc)
                                          m_ArcInstance.push_back(added.To);
                                      ++arc;
                                      if constexpr (Distinct)
                                      {
                                          const auto to = static_cast<size_t>(added.To);
                                          if (to >= m_ListedBy.size())
                                              m_ListedBy.resize(m_Instances.size(), -1);
                                          distinct = distinct && m_ListedBy[to] != static_cast<int>(node);
                                          m_ListedBy[to] = static_cast<int>(node);
                                      }
                                  });
            }
            if (!distinct)
                return false;
            m_Nodes = m_Instances.size();
            for (const auto& [value, node] : m_Extra)
            {
                m_Instances.push_back(value);
                m_InstanceNode.push_back(node);
                if constexpr (IsCellGraph<T>)
                    m_Hexagons.Add(value);
            }
            for (int& instance : m_ArcInstance)
                if (instance < 0)
                    instance = static_cast<int>(m_Nodes) - 1 - instance;
            // Nodes named only as neighbours have no edges, and neither has the slot a search
            // gives an origin that is not in the graph.
            m_FirstArc.resize(m_Nodes + 2, static_cast<int>(arcs));
            return true;
        }

        struct ExtraInstance
        {
            T Value;
            int Node;
        };

        struct SameSlot
        {
            T Key{};
            int Node = -1;
        };

        // An edge names its target by an equal but other object: from then on every edge
        // keeps its instance, and this one is numbered after the last node once all are known.
        void AddOtherInstance(size_t arc, const T& value)
        {
            if (m_ArcInstance.empty())
            {
                m_ArcInstance.reserve(m_Arcs.size());
                for (size_t i = 0; i < arc; ++i)
                    m_ArcInstance.push_back(m_Arcs[i].To);
            }
            m_ArcInstance.push_back(-1 - static_cast<int>(m_Extra.size()));
            m_Extra.push_back({value, m_Arcs[arc].To});
        }

        // The node's hash is worked out once for the look-up before and the placing here.
        int AddNode(const T& node, uint64_t hash)
        {
            const int index = static_cast<int>(m_Instances.size());
            m_Instances.push_back(node);
            m_InstanceNode.push_back(index);
            // Measured while the cell is at hand for its hash.
            if constexpr (IsCellGraph<T>)
                m_Hexagons.Add(node);
            if (m_Instances.size() * 2 > m_Equal.size())
            {
                // More neighbour-only nodes than there was room for: grow and place all again.
                ResetLookup(m_Instances.size() * 2);
                for (size_t i = 0; i < m_Instances.size(); ++i)
                    Place(static_cast<int>(i));
            }
            else
            {
                Place(index, hash);
            }
            return index;
        }

        // Two open-addressing tables over node numbers, each at most half full: one by the
        // nodes' own hash and equality, and for pointers one by address, which answers the
        // usual case (a graph names each cell by one object) without hashing the cell. The
        // nodes' own hashes can be weak (cells hash to 37 x column + row), so they are spread.
        static size_t Spread(uint64_t hash, int shift)
        {
            return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift);
        }

        static uint64_t HashOf(const T& node) { return static_cast<uint64_t>(NodeTraits<T>::Hash(node)); }

        // Objects made one after another lie near each other, and a graph's arcs mostly name
        // nodes made near their own: slots in address order keep those lookups in a few cache
        // lines. Where the addresses bunch up (long probes), they are spread instead.
        size_t SameSlotOf(const T& node) const
        {
            const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(node));
            if (m_InAddressOrder)
                return static_cast<size_t>((address - m_LowestAddress) >> m_AddressShift) & (m_Same.size() - 1);
            return Spread(address, m_Shift);
        }

        template <typename Source> void SpanAddresses(const Source& source)
        {
            uintptr_t lowest = UINTPTR_MAX;
            uintptr_t highest = 0;
            for (size_t node = 0; node < source.NodeCount(); ++node)
            {
                const auto address = reinterpret_cast<uintptr_t>(source.Node(node));
                lowest = address < lowest ? address : lowest;
                highest = address > highest ? address : highest;
            }
            m_LowestAddress = lowest <= highest ? lowest : 0;
            m_AddressSpan = lowest <= highest ? highest - lowest : 0;
            m_InAddressOrder = true;
        }

        void ResetLookup(size_t expected)
        {
            const size_t wanted = std::bit_ceil(expected * 2 + 2);
            m_Equal.assign(wanted, -1);
            m_Shift = 64 - std::countr_zero(wanted);
            if constexpr (std::is_pointer_v<T>)
            {
                m_Same.assign(wanted, SameSlot{});
                // The span over the table: each slot covers 2^shift bytes.
                const int spanBits = std::bit_width(m_AddressSpan);
                const int slotBits = std::countr_zero(wanted);
                m_AddressShift = spanBits > slotBits ? spanBits - slotBits : 0;
                m_SameProbes = 0;
            }
        }

        void Place(int index) { Place(index, HashOf(m_Instances[static_cast<size_t>(index)])); }

        void Place(int index, uint64_t hash)
        {
            const size_t mask = m_Equal.size() - 1;
            const T& node = m_Instances[static_cast<size_t>(index)];
            size_t slot = Spread(hash, m_Shift);
            while (m_Equal[slot] >= 0)
                slot = (slot + 1) & mask;
            m_Equal[slot] = index;
            if constexpr (std::is_pointer_v<T>)
            {
                slot = SameSlotOf(node);
                while (m_Same[slot].Node >= 0)
                {
                    slot = (slot + 1) & mask;
                    ++m_SameProbes;
                }
                m_Same[slot] = {node, index};
                if (m_InAddressOrder && m_SameProbes > 4 * m_Instances.size() + 64)
                    SpreadAddresses(static_cast<size_t>(index) + 1);
            }
        }

        // Addresses that bunch up probe long in address order: the instances placed so far
        // (the first `placed`) go in again, spread.
        void SpreadAddresses(size_t placed)
        {
            m_InAddressOrder = false;
            m_Same.assign(m_Same.size(), SameSlot{});
            const size_t mask = m_Same.size() - 1;
            for (size_t i = 0; i < placed; ++i)
            {
                size_t slot = SameSlotOf(m_Instances[i]);
                while (m_Same[slot].Node >= 0)
                    slot = (slot + 1) & mask;
                m_Same[slot] = {m_Instances[i], static_cast<int>(i)};
            }
        }

        // The node held by this very object; for other values, as FindEqual.
        int FindSame(const T& node) const
        {
            if constexpr (std::is_pointer_v<T>)
            {
                if (m_Same.empty())
                    return -1;
                const size_t mask = m_Same.size() - 1;
                for (size_t slot = SameSlotOf(node);; slot = (slot + 1) & mask)
                {
                    const SameSlot& held = m_Same[slot];
                    if (held.Node < 0 || held.Key == node)
                        return held.Node;
                }
            }
            else
            {
                return FindEqual(node);
            }
        }

        int FindEqual(const T& node) const { return FindEqual(node, HashOf(node)); }

        int FindEqual(const T& node, uint64_t hash) const
        {
            if (m_Equal.empty())
                return -1;
            const size_t mask = m_Equal.size() - 1;
            for (size_t slot = Spread(hash, m_Shift);; slot = (slot + 1) & mask)
            {
                const int index = m_Equal[slot];
                if (index < 0)
                    return -1;
                if (NodeTraits<T>::Equal(m_Instances[static_cast<size_t>(index)], node))
                    return index;
            }
        }

        size_t m_Nodes = 0;
        // The nodes, then the other instances.
        std::vector<T> m_Instances;
        std::vector<int> m_InstanceNode;
        std::vector<int> m_FirstArc;
        std::vector<Arc> m_Arcs;
        // Each edge's instance, kept only once some edge names another object than its node's.
        std::vector<int> m_ArcInstance;
        std::vector<ExtraInstance> m_Extra;
        std::vector<int> m_Equal;
        std::vector<SameSlot> m_Same;
        int m_Shift = 64;
        // The by-address table's slots in address order (see SameSlotOf), or spread.
        bool m_InAddressOrder = true;
        uintptr_t m_LowestAddress = 0;
        uintptr_t m_AddressSpan = 0;
        int m_AddressShift = 0;
        size_t m_SameProbes = 0;
        HexagonDistances m_Hexagons;
        // While lists are assigned: the last node that listed each node as a target.
        std::vector<int> m_ListedBy;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
