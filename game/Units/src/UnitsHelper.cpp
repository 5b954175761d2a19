/*
 * Lists the cells a unit covers, from its front cell along the x axis in the direction set by its
 * orientation.
 */
#include "game/Units/UnitsHelper.h"

#include "game/Combat/Grid/Cell.h"

namespace Scripts::Runtime::Units::UnitsHelper
{
    CellList GetOccupiedCells(const CellList& allCells, Cell* frontCell, const IUnitTemplate* unit,
                              UnitOrientation orientation)
    {
        CellList cells{frontCell};
        const int size = unit != nullptr ? unit->UnitSize() : 1;
        if (size <= 1)
            return cells;
        const int sign = static_cast<int>(orientation);
        // Farthest cell first: size 3 with sign 1 gives offsets -2, then -1. A cell that is not
        // found stays as a null entry, so the list length still equals the size.
        for (int k = 1; k < size; ++k)
        {
            Cell* behind = nullptr;
            if (frontCell != nullptr)
                behind = frontCell->GetByOffset(allCells,
                                                Engine::Vector3(static_cast<float>((k - size) * sign), 0.0f, 0.0f));
            cells.push_back(behind);
        }
        return cells;
    }
} // namespace Scripts::Runtime::Units::UnitsHelper
