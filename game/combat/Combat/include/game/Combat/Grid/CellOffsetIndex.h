#pragma once

#include "game/Combat/Grid/Cell.h"

#include <cstdint>
#include <memory>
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

        // The index of the list as it stands, shared with the calls before: kept while the list
        // is the same object holding the same cells at the same offsets (checked on each call,
        // far cheaper than building), so the walks of one turn index the grid once. A holder
        // keeps its index when a later call builds another.
        static std::shared_ptr<const CellOffsetIndex> Of(const Cell::CellList& cells);

        // While one lives, Held gives the list's index without checking the list again: for a
        // run of queries during which no cell moves (the footprint tests of one decision).
        class Hold
        {
        public:
            explicit Hold(const Cell::CellList& cells);
            ~Hold();
            Hold(const Hold&) = delete;
            Hold& operator=(const Hold&) = delete;

        private:
            friend class CellOffsetIndex;
            const Cell::CellList& m_Cells;
            std::shared_ptr<const CellOffsetIndex> m_Index;
            const Hold* m_Outer;
        };

        // The index a live Hold keeps of this very list; none otherwise.
        static const CellOffsetIndex* Held(const Cell::CellList& cells);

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
