/*
 * Gives indexed access to a unit's reachable paths without copying each one up front. An item
 * points to an entry of m_Reached and may name a replacement path that takes the place of the
 * stored one. m_ItemOfEntry leads back from entry to item, so a destination can be found without a
 * search through the items. Paths are built and costs summed on each request.
 */
#include "game/Units/PathCache.h"

#include "game/Combat/Grid/Cell.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Scripts::Runtime::Units
{
    namespace
    {
        template <typename Path> int AddedCosts(const Path& path)
        {
            int64_t cost = 0;
            for (const Cell* cell : path)
                if (cell != nullptr)
                    cost += cell->MovementCost;
            // The sum runs in 64 bits and is clamped, so many very costly cells end at the largest
            // int instead of wrapping to a negative cost.
            return static_cast<int>(
                std::clamp<int64_t>(cost, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
    } // namespace

    void PathCache::Add(size_t entry)
    {
        // The item's index is the count before the push, so this line must come first.
        // m_ItemOfEntry must already have a slot for the entry, as nothing here grows it.
        m_ItemOfEntry[entry] = static_cast<int>(m_Items.size());
        // -1 marks an item without a replacement, whose path is read from m_Reached.
        m_Items.push_back({entry, -1});
    }

    void PathCache::Add(size_t entry, CellList path)
    {
        m_ItemOfEntry[entry] = static_cast<int>(m_Items.size());
        // As above, the index is taken before the push: with two replacements held, the new one
        // gets index 2.
        m_Items.push_back({entry, static_cast<int>(m_Replacements.size())});
        m_Replacements.push_back(std::move(path));
    }

    CellList PathCache::Path(size_t index) const
    {
        const Item& item = m_Items[index];
        if (item.Replacement >= 0)
            return m_Replacements[static_cast<size_t>(item.Replacement)];
        return m_Reached.EntryAt(item.Entry).second.ToVector();
    }

    int PathCache::Cost(size_t index) const
    {
        const Item& item = m_Items[index];
        if (item.Replacement >= 0)
            return CostOf(m_Replacements[static_cast<size_t>(item.Replacement)]);
        return CostOf(m_Reached.EntryAt(item.Entry).second);
    }

    int PathCache::CostOf(const CellList& path)
    {
        return AddedCosts(path);
    }

    int PathCache::CostOf(const HexCore::Grid::TreePath<Cell*>& path)
    {
        return AddedCosts(path);
    }

    size_t PathCache::IndexOf(const Cell* destination) const
    {
        const size_t entry = m_Reached.IndexOf(const_cast<Cell*>(destination));
        // The item count stands for "not found", so callers must compare the result with it before
        // passing it to Path or Cost. A negative slot is an entry that was reached but not added
        // as an item.
        if (entry >= m_ItemOfEntry.size() || m_ItemOfEntry[entry] < 0)
            return m_Items.size();
        return static_cast<size_t>(m_ItemOfEntry[entry]);
    }
} // namespace Scripts::Runtime::Units
