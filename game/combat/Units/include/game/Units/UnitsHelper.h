#pragma once

#include "engine/core/Vector3.h"
#include "game/Units/CombatTypes.h"

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    class CellOffsetIndex;
}

namespace Scripts::Runtime::Units::UnitsHelper
{
    // The front cell, then for a unit of size S > 1 the cells at cube offsets
    // ((k - S) x orientation, 0, 0) for k = 1 .. S - 1: for two cells the one behind the
    // front against the facing, for three the one two behind and then the one behind. A
    // cell that is not on the grid is listed as none.
    CellList GetOccupiedCells(const CellList& allCells, Cell* frontCell, const IUnitTemplate* unit,
                              UnitOrientation orientation);
    // The same, the cells found through an index of the grid's cells instead of searched for.
    CellList GetOccupiedCells(const HexCore::Grid::CellOffsetIndex& cells, Cell* frontCell, const IUnitTemplate* unit,
                              UnitOrientation orientation);
    // The same two into a list the caller keeps (its room kept from one call to the next).
    void GetOccupiedCells(const CellList& allCells, Cell* frontCell, const IUnitTemplate* unit,
                          UnitOrientation orientation, CellList& into);
    void GetOccupiedCells(const HexCore::Grid::CellOffsetIndex& cells, Cell* frontCell, const IUnitTemplate* unit,
                          UnitOrientation orientation, CellList& into);
    // What from->GetByOffset(cells.Cells(), offset) gives, a hexagon's cell found through the index.
    Cell* GetByOffset(const HexCore::Grid::CellOffsetIndex& cells, const Cell* from, Engine::Vector3 offset);
} // namespace Scripts::Runtime::Units::UnitsHelper
