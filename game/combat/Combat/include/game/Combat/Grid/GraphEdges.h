#pragma once

#include "engine/core/InsertionOrderedMap.h"

#include <cstddef>
#include <functional>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // How the path finders compare, hash and measure nodes. Plain values use their own
    // operators; pointers to nodes (cells) compare and hash by what they point at, the
    // way the graph's dictionaries key cells by their offset coordinates.
    template <typename T> struct NodeTraits
    {
        static size_t Hash(const T& node) { return std::hash<T>{}(node); }
        static bool Equal(const T& a, const T& b) { return a == b; }
        static bool IsNull(const T&) { return false; }
        static int Distance(const T& a, const T& b) { return a.GetDistance(b); }
    };

    template <typename T> struct NodeTraits<T*>
    {
        static size_t Hash(T* node) { return node != nullptr ? static_cast<size_t>(node->GetHashCode()) : 0; }
        static bool Equal(T* a, T* b) { return a == b || (a != nullptr && b != nullptr && a->Equals(b)); }
        static bool IsNull(T* node) { return node == nullptr; }
        static int Distance(T* a, T* b) { return a->GetDistance(b); }
    };

    template <typename K> struct NodeHash
    {
        size_t operator()(const K& key) const { return NodeTraits<K>::Hash(key); }
    };

    template <typename K> struct NodeEqual
    {
        bool operator()(const K& a, const K& b) const { return NodeTraits<K>::Equal(a, b); }
    };

    // The graph's dictionaries, keyed by node equality. Order reaches the path finders'
    // tie-breaks, so they walk in insertion order.
    template <typename K, typename V> using OrderedMap = Engine::InsertionOrderedMap<K, V, NodeHash<K>, NodeEqual<K>>;

    // The weighted graph of the path finders: edges[a][b] is the cost of stepping from a
    // to b; a node's neighbours are walked in the order they were added.
    template <typename T> using GraphEdges = OrderedMap<T, OrderedMap<T, int>>;
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
