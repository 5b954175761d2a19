#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvel::Framework::Settings::detail
{
    // A map that is walked in insertion order. Assigning to a key that is present keeps
    // its place, as the platform's dictionaries do; erasing closes the gap.
    template <typename K, typename V> class InsertionOrderedMap
    {
    public:
        using Item = std::pair<K, V>;

        // Inserts or replaces; true when the key was new.
        bool Set(const K& key, V value)
        {
            if (auto found = m_Index.find(key); found != m_Index.end())
            {
                m_Items[found->second].second = std::move(value);
                return false;
            }
            m_Index.emplace(key, m_Items.size());
            m_Items.emplace_back(key, std::move(value));
            return true;
        }

        const V* Find(const K& key) const
        {
            auto found = m_Index.find(key);
            return found != m_Index.end() ? &m_Items[found->second].second : nullptr;
        }

        V* Find(const K& key)
        {
            auto found = m_Index.find(key);
            return found != m_Index.end() ? &m_Items[found->second].second : nullptr;
        }

        bool Contains(const K& key) const { return m_Index.contains(key); }

        bool Erase(const K& key)
        {
            auto found = m_Index.find(key);
            if (found == m_Index.end())
                return false;
            const size_t at = found->second;
            m_Index.erase(found);
            m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(at));
            for (size_t i = at; i < m_Items.size(); ++i)
                m_Index[m_Items[i].first] = i;
            return true;
        }

        void Clear()
        {
            m_Items.clear();
            m_Index.clear();
        }

        size_t Size() const { return m_Items.size(); }
        bool Empty() const { return m_Items.empty(); }
        const Item& At(size_t index) const { return m_Items.at(index); }
        Item& At(size_t index) { return m_Items.at(index); }

        auto begin() const { return m_Items.begin(); }
        auto end() const { return m_Items.end(); }
        auto begin() { return m_Items.begin(); }
        auto end() { return m_Items.end(); }

    private:
        std::vector<Item> m_Items;
        // Probed by key only; the order lives in m_Items.
        std::unordered_map<K, size_t> m_Index;
    };
} // namespace Korvel::Framework::Settings::detail
