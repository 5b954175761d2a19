#include "game/Combat/Grid/CellOffsetIndex.h"

#include <algorithm>
#include <cmath>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    namespace
    {
        // Beyond this a float holds whole numbers only and a table would not fit anyway.
        constexpr float kLargestCoordinate = 1 << 24;
    } // namespace

    bool CellOffsetIndex::IsWhole(Engine::Vector2 offset)
    {
        return std::fabs(offset.x) <= kLargestCoordinate && std::fabs(offset.y) <= kLargestCoordinate &&
               offset.x == std::trunc(offset.x) && offset.y == std::trunc(offset.y);
    }

    int64_t CellOffsetIndex::Key(int64_t column, int64_t row)
    {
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
            m_MinColumn = whole == 0 ? column : std::min(m_MinColumn, column);
            m_MinRow = whole == 0 ? row : std::min(m_MinRow, row);
            maxColumn = whole == 0 ? column : std::max(maxColumn, column);
            maxRow = whole == 0 ? row : std::max(maxRow, row);
            ++whole;
        }
        if (whole > 0)
        {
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
        if (column < m_MinColumn || row < m_MinRow || column - m_MinColumn >= m_Columns || row - m_MinRow >= m_Rows)
            return nullptr;
        return m_Table[static_cast<size_t>((row - m_MinRow) * m_Columns + (column - m_MinColumn))];
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
