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
        CellList Footprint(Cell* frontCell, const IUnitTemplate* unit, UnitOrientation orientation, FindBehind&& find)
        {
            const int size = unit != nullptr ? unit->UnitSize() : 1;
            CellList cells;
            cells.reserve(static_cast<size_t>(std::max(size, 1)));
            cells.push_back(frontCell);
            if (size <= 1)
                return cells;
            const int sign = static_cast<int>(orientation);
            for (int k = 1; k < size; ++k)
            {
                Cell* behind = nullptr;
                if (frontCell != nullptr)
                    behind = find(Engine::Vector3(static_cast<float>((k - size) * sign), 0.0f, 0.0f));
                cells.push_back(behind);
            }
            return cells;
        }
    } // namespace

    CellList GetOccupiedCells(const CellList& allCells, Cell* frontCell, const IUnitTemplate* unit,
                              UnitOrientation orientation)
    {
        return Footprint(frontCell, unit, orientation,
                         [&](Engine::Vector3 offset) { return frontCell->GetByOffset(allCells, offset); });
    }

    CellList GetOccupiedCells(const HexCore::Grid::CellOffsetIndex& cells, Cell* frontCell, const IUnitTemplate* unit,
                              UnitOrientation orientation)
    {
        return Footprint(frontCell, unit, orientation,
                         [&](Engine::Vector3 offset) { return GetByOffset(cells, frontCell, offset); });
    }

    Cell* GetByOffset(const HexCore::Grid::CellOffsetIndex& cells, const Cell* from, Engine::Vector3 offset)
    {
        const HexCore::Grid::Hexagon* hexagon = from->AsHexagon();
        if (hexagon == nullptr)
            return from->GetByOffset(cells.Cells(), offset);
        const Engine::Vector3 cube = hexagon->CubeCoord();
        return cells.Find(hexagon->CubeToOffsetCoords({cube.x + offset.x, 0.0f, cube.z + offset.z}));
    }
} // namespace Scripts::Runtime::Units::UnitsHelper
