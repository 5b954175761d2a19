#pragma once

#include "game/Units/CombatTypes.h"

namespace Scripts::Runtime::Units::UnitsHelper
{
    // The front cell, then for a unit of size S > 1 the cells at cube offsets
    // ((k - S) x orientation, 0, 0) for k = 1 .. S - 1: for two cells the one behind the
    // front against the facing, for three the one two behind and then the one behind. A
    // cell that is not on the grid is listed as none.
    CellList GetOccupiedCells(const CellList& allCells, Cell* frontCell, const IUnitTemplate* unit,
                              UnitOrientation orientation);
} // namespace Scripts::Runtime::Units::UnitsHelper
