#pragma once

#include "game/Combat/Grid/PathMap.h"
#include "game/Units/CombatTypes.h"

#include <cstddef>
#include <vector>

namespace Scripts::Runtime::Units
{
    // Where a unit can go with the path it takes (destination first, start cell left out), in
    // the order the path finder reached the destinations. The paths are those of the search's
    // tree, read in place, except where a big unit takes another way to a destination its
    // footprint misses.
    class PathCache
    {
    public:
        PathCache() = default;
        // None of the reached nodes yet: Add picks them.
        explicit PathCache(HexCore::Grid::PathMap<Cell*> reached) : m_Reached(std::move(reached))
        {
            m_ItemOfEntry.assign(m_Reached.Count(), -1);
        }

        const HexCore::Grid::PathMap<Cell*>& Reached() const { return m_Reached; }
        // A reached node with its tree path, or with the path given; in the order added.
        void Add(size_t entry);
        void Add(size_t entry, CellList path);
        // Keeps the destinations `keep(index)` holds for, in their order.
        template <typename Keep> void Filter(Keep&& keep);

        size_t Count() const { return m_Items.size(); }
        bool Empty() const { return m_Items.empty(); }

        Cell* Destination(size_t index) const { return m_Reached.EntryAt(m_Items[index].Entry).first; }
        CellList Path(size_t index) const;
        // The movement costs of the path's cells added up.
        int Cost(size_t index) const;
        // The same for any path: clamped to the int range, nothing for a missing cell.
        static int CostOf(const CellList& path);
        static int CostOf(const HexCore::Grid::TreePath<Cell*>& path);

        // The destination's place, by cell equality; Count() when it is not among them.
        size_t IndexOf(const Cell* destination) const;

    private:
        struct Item
        {
            size_t Entry = 0;
            // Into m_Replacements; -1 for the tree's path.
            int Replacement = -1;
        };

        HexCore::Grid::PathMap<Cell*> m_Reached;
        std::vector<Item> m_Items;
        // By entry of m_Reached: the item, or -1 when left out.
        std::vector<int> m_ItemOfEntry;
        std::vector<CellList> m_Replacements;
    };

    template <typename Keep> void PathCache::Filter(Keep&& keep)
    {
        std::vector<bool> kept(m_Items.size());
        for (size_t index = 0; index < m_Items.size(); ++index)
            kept[index] = keep(index);
        size_t to = 0;
        for (size_t index = 0; index < m_Items.size(); ++index)
        {
            m_ItemOfEntry[m_Items[index].Entry] = kept[index] ? static_cast<int>(to) : -1;
            if (kept[index])
                m_Items[to++] = m_Items[index];
        }
        m_Items.resize(to);
    }
} // namespace Scripts::Runtime::Units
