#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine
{
    // A dictionary that is walked in insertion order, for the places where the game walks a
    // dictionary and the order shows. Assigning to a key that is present keeps its place, as
    // the platform's dictionaries do; removing closes the gap. Hash and KeyEqual only probe;
    // the order never depends on them.
    template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
    class InsertionOrderedMap
    {
    public:
        using Entry = std::pair<K, V>;

        InsertionOrderedMap() = default;
        InsertionOrderedMap(std::initializer_list<Entry> entries)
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

        // Reading a missing key is an error, as in the dictionaries this stands for.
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

        // The entry at a position in insertion order; std::out_of_range past the end.
        const Entry& EntryAt(size_t index) const { return m_Entries.at(index); }
        Entry& EntryAt(size_t index) { return m_Entries.at(index); }

        // Inserts at the end or replaces in place; true when the key was new.
        bool Set(const K& key, V value)
        {
            if (V* present = TryGet(key))
            {
                *present = std::move(value);
                return false;
            }
            Append(key, std::move(value));
            return true;
        }

        // Adding a key that is already present is an error.
        V& Add(const K& key, V value)
        {
            if (ContainsKey(key))
                throw std::invalid_argument("An item with the same key has already been added.");
            return Append(key, std::move(value));
        }

        // The value under the key, created default at the end when missing.
        V& operator[](const K& key)
        {
            if (V* value = TryGet(key))
                return *value;
            return Append(key, V{});
        }

        // True when the key was present.
        bool Remove(const K& key)
        {
            auto found = m_Index.find(key);
            if (found == m_Index.end())
                return false;
            const size_t at = found->second;
            m_Index.erase(found);
            m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(at));
            for (size_t i = at; i < m_Entries.size(); ++i)
                m_Index.find(m_Entries[i].first)->second = i;
            return true;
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
        V& Append(const K& key, V value)
        {
            m_Index.emplace(key, m_Entries.size());
            m_Entries.emplace_back(key, std::move(value));
            return m_Entries.back().second;
        }

        std::vector<Entry> m_Entries;
        std::unordered_map<K, size_t, Hash, KeyEqual> m_Index;
    };
} // namespace Engine
