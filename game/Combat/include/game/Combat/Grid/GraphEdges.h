#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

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

    // A dictionary that walks its entries in insertion order, like the game's
    // dictionaries that are only ever added to. Order reaches the path finders'
    // tie-breaks, so it must not depend on hashing.
    template <typename K, typename V> class OrderedMap
    {
    public:
        using Entry = std::pair<K, V>;

        OrderedMap() = default;
        OrderedMap(std::initializer_list<Entry> entries)
        {
            for (const auto& entry : entries)
                Add(entry.first, entry.second);
        }

        size_t Count() const { return m_Entries.size(); }
        bool Empty() const { return m_Entries.empty(); }

        bool ContainsKey(const K& key) const { return m_Index.find(key) != m_Index.end(); }

        // The key's position in insertion order, or Count() when it is missing.
        size_t IndexOf(const K& key) const
        {
            auto found = m_Index.find(key);
            return found == m_Index.end() ? m_Entries.size() : found->second;
        }

        V* TryGet(const K& key)
        {
            auto found = m_Index.find(key);
            return found == m_Index.end() ? nullptr : &m_Entries[found->second].second;
        }

        const V* TryGet(const K& key) const
        {
            auto found = m_Index.find(key);
            return found == m_Index.end() ? nullptr : &m_Entries[found->second].second;
        }

        // Reading a missing key is an error, as in the dictionaries it stands for.
        const V& At(const K& key) const
        {
            const V* value = TryGet(key);
            if (value == nullptr)
                throw std::out_of_range("The given key was not present in the dictionary.");
            return *value;
        }

        V& At(const K& key)
        {
            V* value = TryGet(key);
            if (value == nullptr)
                throw std::out_of_range("The given key was not present in the dictionary.");
            return *value;
        }

        // Sets the value; a new key goes to the end, an existing key keeps its place.
        V& Set(const K& key, V value)
        {
            auto found = m_Index.find(key);
            if (found != m_Index.end())
            {
                m_Entries[found->second].second = std::move(value);
                return m_Entries[found->second].second;
            }
            m_Index.emplace(key, m_Entries.size());
            m_Entries.emplace_back(key, std::move(value));
            return m_Entries.back().second;
        }

        // Adding a key that is already present is an error.
        V& Add(const K& key, V value)
        {
            if (ContainsKey(key))
                throw std::invalid_argument("An item with the same key has already been added.");
            return Set(key, std::move(value));
        }

        // The value under the key, created default at the end when missing.
        V& operator[](const K& key)
        {
            if (V* value = TryGet(key))
                return *value;
            return Set(key, V{});
        }

        void Clear()
        {
            m_Entries.clear();
            m_Index.clear();
        }

        void Reserve(size_t count)
        {
            m_Entries.reserve(count);
            m_Index.reserve(count);
        }

        auto begin() const { return m_Entries.begin(); }
        auto end() const { return m_Entries.end(); }
        auto begin() { return m_Entries.begin(); }
        auto end() { return m_Entries.end(); }

    private:
        struct KeyHash
        {
            size_t operator()(const K& key) const { return NodeTraits<K>::Hash(key); }
        };
        struct KeyEqual
        {
            bool operator()(const K& a, const K& b) const { return NodeTraits<K>::Equal(a, b); }
        };

        std::vector<Entry> m_Entries;
        std::unordered_map<K, size_t, KeyHash, KeyEqual> m_Index;
    };

    // The weighted graph of the path finders: edges[a][b] is the cost of stepping from a
    // to b; a node's neighbours are walked in the order they were added.
    template <typename T> using GraphEdges = OrderedMap<T, OrderedMap<T, int>>;
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
