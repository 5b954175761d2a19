#pragma once

#include "game/Combat/Grid/Cell.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // The cells of a list by their offset coordinate, found in constant time: the answer
    // FindByOffset gives on the same list (the first cell at the offset, none otherwise),
    // so neighbour lists built through it come out cell for cell as the list search's.
    // Whole-number offsets sit in a table laid out row by row over the cells' bounding box
    // (a map where the cells are too scattered for a table); any other offset is searched
    // among the few cells that have one. Built in one pass; it holds the list's cells as
    // they were placed then, so it is rebuilt when a cell moves; the list must outlive it.
    class CellOffsetIndex
    {
    public:
        explicit CellOffsetIndex(const Cell::CellList& cells);

        const Cell::CellList& Cells() const { return m_Cells; }
        Cell* Find(Engine::Vector2 offset) const;

    private:
        static bool IsWhole(Engine::Vector2 offset);
        static int64_t Key(int64_t column, int64_t row);

        const Cell::CellList& m_Cells;
        int64_t m_MinColumn = 0;
        int64_t m_MinRow = 0;
        int64_t m_Columns = 0;
        int64_t m_Rows = 0;
        std::vector<Cell*> m_Table;
        std::unordered_map<int64_t, Cell*> m_Scattered;
        bool m_UsesTable = true;
        // Cells whose offset is not whole, in list order.
        Cell::CellList m_Fractional;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
