#pragma once

#include "game/Combat/Grid/GraphEdges.h"
#include "game/Combat/Grid/PathTree.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // One reached node's path, destination first and back to the node after the origin, read
    // in place from the tree it came from: it stays valid while a PathTree or PathMap sharing
    // that tree lives. Converts to a list of its own where one is kept.
    template <typename T> class TreePath
    {
    public:
        class Iterator
        {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            using pointer = const T*;
            using reference = const T&;

            Iterator() = default;
            Iterator(const detail::TreeNodes<T>* tree, int slot) : m_Tree(tree), m_Slot(slot) {}

            reference operator*() const { return m_Tree->Nodes[static_cast<size_t>(m_Slot)]; }
            pointer operator->() const { return &**this; }
            Iterator& operator++()
            {
                m_Slot = m_Tree->Previous[static_cast<size_t>(m_Slot)];
                return *this;
            }
            Iterator operator++(int)
            {
                Iterator before = *this;
                ++*this;
                return before;
            }
            // Every walk ends at the origin, slot 0, which is also where the end stands.
            bool operator==(const Iterator& other) const { return m_Slot == other.m_Slot; }

        private:
            const detail::TreeNodes<T>* m_Tree = nullptr;
            int m_Slot = 0;
        };

        using iterator = Iterator;
        using const_iterator = Iterator;
        using value_type = T;

        TreePath() = default;
        TreePath(const detail::TreeNodes<T>* tree, int slot, int length) : m_Tree(tree), m_Slot(slot), m_Length(length)
        {
        }

        size_t size() const { return static_cast<size_t>(m_Length); }
        bool empty() const { return m_Length == 0; }
        Iterator begin() const { return m_Length == 0 ? Iterator() : Iterator(m_Tree, m_Slot); }
        Iterator end() const { return Iterator(); }
        const T& front() const { return *begin(); }
        const T& back() const
        {
            Iterator last = begin();
            for (int step = 1; step < m_Length; ++step)
                ++last;
            return *last;
        }

        std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }
        operator std::vector<T>() const { return ToVector(); }

        friend bool operator==(const TreePath& a, const TreePath& b)
        {
            return a.m_Length == b.m_Length && std::equal(a.begin(), a.end(), b.begin());
        }
        friend bool operator==(const TreePath& a, const std::vector<T>& b)
        {
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
        }

    private:
        const detail::TreeNodes<T>* m_Tree = nullptr;
        int m_Slot = 0;
        int m_Length = 0;
    };

    // Every node of a tree with its path, in the tree's order (the origin first, with an empty
    // path): the map form of a search's answer. It is made in one pass over the reached nodes;
    // the paths are read from the tree in place, not copied out one by one. Refuses a tree
    // where some walk back never reaches the origin (costs that wrapped around).
    template <typename T> class PathMap
    {
    public:
        using Entry = std::pair<T, TreePath<T>>;

        PathMap() = default;
        explicit PathMap(const PathTree<T>& tree) : m_Tree(tree.Shared())
        {
            const size_t count = tree.Count();
            m_Entries.reserve(count);
            if (count == 0)
                return;
            const std::vector<int> lengths = Lengths(*m_Tree);
            for (size_t slot = 0; slot < count; ++slot)
                m_Entries.emplace_back(tree.Node(slot),
                                       TreePath<T>(m_Tree.get(), static_cast<int>(slot), lengths[slot]));
            Index();
        }

        size_t Count() const { return m_Entries.size(); }
        bool Empty() const { return m_Entries.empty(); }

        auto begin() const { return m_Entries.begin(); }
        auto end() const { return m_Entries.end(); }
        const Entry& EntryAt(size_t index) const { return m_Entries.at(index); }

        // The node's place in the map, or Count() when it was not reached.
        size_t IndexOf(const T& node) const
        {
            if (m_Slots.empty())
                return m_Entries.size();
            const size_t mask = m_Slots.size() - 1;
            for (size_t at = SlotFor(node);; at = (at + 1) & mask)
            {
                const int held = m_Slots[at];
                if (held < 0)
                    return m_Entries.size();
                if (NodeTraits<T>::Equal(m_Entries[static_cast<size_t>(held)].first, node))
                    return static_cast<size_t>(held);
            }
        }
        bool ContainsKey(const T& node) const { return IndexOf(node) < m_Entries.size(); }
        const TreePath<T>* TryGet(const T& node) const
        {
            const size_t index = IndexOf(node);
            return index < m_Entries.size() ? &m_Entries[index].second : nullptr;
        }
        // Reading a node that was not reached is an error, as in the dictionaries.
        const TreePath<T>& At(const T& node) const
        {
            const TreePath<T>* path = TryGet(node);
            if (path == nullptr)
                throw std::out_of_range("The given key was not present in the dictionary.");
            return *path;
        }

    private:
        // Each slot's number of steps. A slot whose parent's count is known takes it plus one;
        // otherwise its walk back is followed to the first slot with a count and counted on
        // the way back down. A walk that comes round to a slot still being walked is a loop, and
        // one that leaves the tree never reaches the origin.
        static std::vector<int> Lengths(const detail::TreeNodes<T>& tree)
        {
            constexpr int walking = -2;
            const size_t count = tree.Nodes.size();
            std::vector<int> lengths(count, -1);
            lengths[0] = 0;
            std::vector<int> walk;
            for (size_t slot = 1; slot < count; ++slot)
            {
                if (lengths[slot] >= 0)
                    continue;
                const int parent = tree.Previous[slot];
                if (parent < 0)
                    detail::ThrowPathLoop();
                if (lengths[static_cast<size_t>(parent)] >= 0)
                {
                    lengths[slot] = lengths[static_cast<size_t>(parent)] + 1;
                    continue;
                }
                int at = static_cast<int>(slot);
                while (lengths[static_cast<size_t>(at)] < 0)
                {
                    if (lengths[static_cast<size_t>(at)] == walking)
                        detail::ThrowPathLoop();
                    lengths[static_cast<size_t>(at)] = walking;
                    walk.push_back(at);
                    at = tree.Previous[static_cast<size_t>(at)];
                    if (at < 0)
                        detail::ThrowPathLoop();
                }
                int length = lengths[static_cast<size_t>(at)];
                for (auto back = walk.rbegin(); back != walk.rend(); ++back)
                    lengths[static_cast<size_t>(*back)] = ++length;
                walk.clear();
            }
            return lengths;
        }

        // An open-addressing table of entry numbers, at most half full; the nodes' own hashes
        // can be weak (cells hash to 37 x column + row), so they are spread.
        size_t SlotFor(const T& node) const
        {
            const auto hash = static_cast<uint64_t>(NodeTraits<T>::Hash(node));
            return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> m_Shift);
        }

        void Index()
        {
            const size_t size = std::bit_ceil(m_Entries.size() * 2 + 2);
            m_Slots.assign(size, -1);
            m_Shift = 64 - std::countr_zero(size);
            const size_t mask = size - 1;
            for (size_t entry = 0; entry < m_Entries.size(); ++entry)
            {
                size_t at = SlotFor(m_Entries[entry].first);
                while (m_Slots[at] >= 0)
                    at = (at + 1) & mask;
                m_Slots[at] = static_cast<int>(entry);
            }
        }

        std::shared_ptr<const detail::TreeNodes<T>> m_Tree;
        std::vector<Entry> m_Entries;
        std::vector<int> m_Slots;
        int m_Shift = 64;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
