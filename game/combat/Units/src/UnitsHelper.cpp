/*
 * Lists the cells a unit covers, given its front cell, size and orientation, and finds the cell at
 * an offset from another. The overloads differ in the lookup, through a plain cell list or an
 * offset index, and both hand it to Footprint, which builds the list.
 */
#include "game/Units/UnitsHelper.h"

#include "game/Combat/Grid/Cell.h"
#include "game/Combat/Grid/CellOffsetIndex.h"
#include "game/Combat/Grid/Hexagon.h"

#include <algorithm>

namespace Scripts::Runtime::Units::UnitsHelper
{
    namespace
    {
        template <typename FindBehind>
        void Footprint(Cell* frontCell, const IUnitTemplate* unit, UnitOrientation orientation, FindBehind&& find,
                       CellList& cells)
        {
            // A null template counts as size 1, and a size below 1 still yields the front cell.
            const int size = unit != nullptr ? unit->UnitSize() : 1;
            cells.clear();
            cells.reserve(static_cast<size_t>(std::max(size, 1)));
            // The front cell takes index 0 even when it is null, so the list has max(size, 1)
            // entries.
            cells.push_back(frontCell);
            if (size <= 1)
                return;
            // The enum's number is a factor of the offset, so changing its values would move the
            // footprint.
            const int sign = static_cast<int>(orientation);
            for (int k = 1; k < size; ++k)
            {
                Cell* behind = nullptr;
                // For size 3 and sign 1 the offsets are -2, then -1, so the farthest cell follows
                // right after the front one; sign -1 gives 2, then 1.
                if (frontCell != nullptr)
                    behind = find(Engine::Vector3(static_cast<float>((k - size) * sign), 0.0f, 0.0f));
                // A null is kept in its place, so callers must check the entries.
                cells.push_back(behind);
            }
        }
    } // namespace

    void GetOccupiedCells(const CellList& allCells, Cell* frontCell, const IUnitTemplate* unit,
                          UnitOrientation orientation, CellList& into)
    {
        // The lambda may dereference frontCell, as Footprint calls it just for a non-null one.
        Footprint(
            frontCell, unit, orientation,
            [&](Engine::Vector3 offset) { return frontCell->GetByOffset(allCells, offset); }, into);
    }

    void GetOccupiedCells(const HexCore::Grid::CellOffsetIndex& cells, Cell* frontCell, const IUnitTemplate* unit,
                          UnitOrientation orientation, CellList& into)
    {
        Footprint(
            frontCell, unit, orientation, [&](Engine::Vector3 offset) { return GetByOffset(cells, frontCell, offset); },
            into);
    }

    CellList GetOccupiedCells(const CellList& allCells, Cell* frontCell, const IUnitTemplate* unit,
                              UnitOrientation orientation)
    {
        CellList cells;
        GetOccupiedCells(allCells, frontCell, unit, orientation, cells);
        return cells;
    }

    CellList GetOccupiedCells(const HexCore::Grid::CellOffsetIndex& cells, Cell* frontCell, const IUnitTemplate* unit,
                              UnitOrientation orientation)
    {
        CellList found;
        GetOccupiedCells(cells, frontCell, unit, orientation, found);
        return found;
    }

    Cell* GetByOffset(const HexCore::Grid::CellOffsetIndex& cells, const Cell* from, Engine::Vector3 offset)
    {
        const HexCore::Grid::Hexagon* hexagon = from->AsHexagon();
        // Other cell shapes fall back to their own search over the plain list.
        if (hexagon == nullptr)
            return from->GetByOffset(cells.Cells(), offset);
        const Engine::Vector3 cube = hexagon->CubeCoord();
        // The offset is added in cube coordinates and then converted for the index. Its y is
        // ignored.
        return cells.Find(hexagon->CubeToOffsetCoords({cube.x + offset.x, 0.0f, cube.z + offset.z}));
    }
} // namespace Scripts::Runtime::Units::UnitsHelper
