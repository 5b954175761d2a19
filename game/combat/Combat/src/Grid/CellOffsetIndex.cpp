/*
 * Finds the cell at an offset without walking the whole list. The constructor sorts cells into a
 * dense table, a keyed map for far-apart whole offsets, or a plain list for fractional ones, and
 * Find picks the store by the same tests. Of keeps the last index per thread and rebuilds it when
 * the list has changed, while Hold pins an index for a scope so that Held can return it without
 * checking the cells.
 */
#include "game/Combat/Grid/CellOffsetIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    namespace
    {
        // Beyond this a float holds whole numbers only and a table would not fit anyway.
        constexpr float kLargestCoordinate = 1 << 24;

        // Offsets compared bit for bit, so a NaN matches itself as the index placed it.
        bool SameOffset(Engine::Vector2 a, Engine::Vector2 b)
        {
            return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
                   std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y);
        }

        // The last index built, with the list it was built from as it was then.
        struct HeldIndex
        {
            const Cell::CellList* List = nullptr;
            std::vector<std::pair<const Cell*, Engine::Vector2>> Placed;
            std::shared_ptr<const CellOffsetIndex> Index;

            bool Matches(const Cell::CellList& cells) const
            {
                // The address alone is not enough, since the same vector may have been refilled or
                // its cells moved, so the loop below compares the entries too.
                if (Index == nullptr || List != &cells || Placed.size() != cells.size())
                    return false;
                for (size_t i = 0; i < cells.size(); ++i)
                {
                    const Cell* cell = cells[i];
                    // Pointers are compared before an offset is read, and the read goes through
                    // the current list. The remembered pointer is not dereferenced, as its cell
                    // may be gone.
                    if (cell != Placed[i].first ||
                        (cell != nullptr && !SameOffset(cell->OffsetCoord(), Placed[i].second)))
                        return false;
                }
                return true;
            }
        };
    } // namespace

    namespace
    {
        thread_local const CellOffsetIndex::Hold* t_Hold = nullptr;
    } // namespace

    CellOffsetIndex::Hold::Hold(const Cell::CellList& cells) : m_Cells(cells), m_Outer(t_Hold)
    {
        // A nested hold on the same list shares the outer index even if cells moved in between, so
        // the whole scope sees one state.
        for (const Hold* hold = m_Outer; hold != nullptr && m_Index == nullptr; hold = hold->m_Outer)
            if (&hold->m_Cells == &cells)
                m_Index = hold->m_Index;
        if (m_Index == nullptr)
            m_Index = Of(cells);
        t_Hold = this;
    }

    CellOffsetIndex::Hold::~Hold()
    {
        // Restores the outer hold, which relies on holds ending in reverse order of creation, as
        // scoped locals do.
        t_Hold = m_Outer;
    }

    const CellOffsetIndex* CellOffsetIndex::Held(const Cell::CellList& cells)
    {
        for (const Hold* hold = t_Hold; hold != nullptr; hold = hold->m_Outer)
            if (&hold->m_Cells == &cells)
                return hold->m_Index.get();
        return nullptr;
    }

    std::shared_ptr<const CellOffsetIndex> CellOffsetIndex::Of(const Cell::CellList& cells)
    {
        thread_local HeldIndex s_Held;
        if (s_Held.Matches(cells))
            return s_Held.Index;
        // Dropped before the build, so that an exception in the constructor leaves a state that
        // Matches rejects. Callers that share the old index keep it alive.
        s_Held.Index = nullptr;
        auto index = std::make_shared<const CellOffsetIndex>(cells);
        s_Held.Placed.clear();
        s_Held.Placed.reserve(cells.size());
        for (const Cell* cell : cells)
            s_Held.Placed.emplace_back(cell, cell != nullptr ? cell->OffsetCoord() : Engine::Vector2{});
        s_Held.List = &cells;
        s_Held.Index = index;
        return index;
    }

    // The bounds are tested first because casting NaN or a huge float to int32_t is undefined; NaN
    // fails them and so counts as not whole.
    bool CellOffsetIndex::IsWhole(Engine::Vector2 offset)
    {
        // Within the bound a round trip through an int is exact for whole numbers only, and
        // cheaper than std::trunc (a library call without SSE4.1).
        return std::fabs(offset.x) <= kLargestCoordinate && std::fabs(offset.y) <= kLargestCoordinate &&
               offset.x == static_cast<float>(static_cast<int32_t>(offset.x)) &&
               offset.y == static_cast<float>(static_cast<int32_t>(offset.y));
    }

    int64_t CellOffsetIndex::Key(int64_t column, int64_t row)
    {
        // The mask keeps a negative row from spilling its sign bits into the column half: column
        // 1, row -1 gives 0x1ffffffff.
        return (column << 32) ^ (row & 0xffffffff);
    }

    CellOffsetIndex::CellOffsetIndex(const Cell::CellList& cells) : m_Cells(cells)
    {
        int64_t whole = 0;
        int64_t maxColumn = 0;
        int64_t maxRow = 0;
        for (const Cell* cell : cells)
        {
            if (cell == nullptr || !IsWhole(cell->OffsetCoord()))
                continue;
            const auto column = static_cast<int64_t>(cell->OffsetCoord().x);
            const auto row = static_cast<int64_t>(cell->OffsetCoord().y);
            // The first whole cell sets the bounds, so a grid far from the origin does not have
            // its box stretched to include 0.
            m_MinColumn = whole == 0 ? column : std::min(m_MinColumn, column);
            m_MinRow = whole == 0 ? row : std::min(m_MinRow, row);
            maxColumn = whole == 0 ? column : std::max(maxColumn, column);
            maxRow = whole == 0 ? row : std::max(maxRow, row);
            ++whole;
        }
        if (whole > 0)
        {
            // The table covers the bounding box: 60 cells in a 10 by 10 box need 100 slots, within
            // 4 * 60 + 64 = 304, so a table is used. Two cells at (0, 0) and (100, 100) would need
            // 10201 against a limit of 72 and go to m_Scattered.
            m_Columns = maxColumn - m_MinColumn + 1;
            m_Rows = maxRow - m_MinRow + 1;
        }
        // A grid with holes still fits a table; a handful of far-apart cells does not.
        m_UsesTable = m_Columns * m_Rows <= 4 * whole + 64;
        if (m_UsesTable)
            m_Table.assign(static_cast<size_t>(m_Columns * m_Rows), nullptr);

        for (Cell* cell : cells)
        {
            if (cell == nullptr)
                continue;
            const Engine::Vector2 offset = cell->OffsetCoord();
            if (!IsWhole(offset))
            {
                m_Fractional.push_back(cell);
                continue;
            }
            const auto column = static_cast<int64_t>(offset.x);
            const auto row = static_cast<int64_t>(offset.y);
            // The first cell at an offset wins, as in the list search.
            if (m_UsesTable)
            {
                // Slots run row by row from the minimum: with m_MinColumn -2, m_MinRow 0 and 5
                // columns, (1, 2) lands in slot 2 * 5 + 3 = 13.
                Cell*& slot = m_Table[static_cast<size_t>((row - m_MinRow) * m_Columns + (column - m_MinColumn))];
                if (slot == nullptr)
                    slot = cell;
            }
            else
                m_Scattered.emplace(Key(column, row), cell);
        }
    }

    Cell* CellOffsetIndex::Find(Engine::Vector2 offset) const
    {
        if (!IsWhole(offset))
            return FindByOffset(m_Fractional, offset);
        const auto column = static_cast<int64_t>(offset.x);
        const auto row = static_cast<int64_t>(offset.y);
        if (!m_UsesTable)
        {
            const auto found = m_Scattered.find(Key(column, row));
            return found != m_Scattered.end() ? found->second : nullptr;
        }
        // Without this test a column just past the right edge would land in the next row's slots
        // and return a wrong cell.
        if (column < m_MinColumn || row < m_MinRow || column - m_MinColumn >= m_Columns || row - m_MinRow >= m_Rows)
            return nullptr;
        return m_Table[static_cast<size_t>((row - m_MinRow) * m_Columns + (column - m_MinColumn))];
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
