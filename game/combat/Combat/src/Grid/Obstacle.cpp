/*
 * Works out which cells an obstacle covers, either from a size range or from a list of offsets
 * around an origin.
 */
#include "game/Combat/Grid/Obstacle.h"

#include "engine/core/MathCs.h"
#include "game/Combat/Grid/Cell.h"

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    int Obstacle::CellSize() const
    {
        // The list leaves out the origin, hence the extra one: three offsets give 4.
        if (!IsSizeRange)
            return static_cast<int>(ConcreteOcupiedCoordinates.size()) + 1;
        using Engine::MathCs::TruncToInt;
        return (TruncToInt(Size.EndCell.x) - TruncToInt(Size.StartCell.x)) +
               (TruncToInt(Size.EndCell.y) - TruncToInt(Size.StartCell.y)) + 1;
    }

    std::vector<Cell*> Obstacle::GetOccupiedCells(const std::vector<Cell*>& grid, Cell* origin) const
    {
        if (IsSizeRange)
            return Size.GetCellsInRange(grid, origin);
        std::vector<Cell*> cells;
        if (origin == nullptr)
            return cells;
        cells.push_back(origin);
        // Offsets with no cell in the grid are skipped, so the result can be shorter than
        // CellSize.
        for (const Engine::Vector3& offset : ConcreteOcupiedCoordinates)
            if (Cell* cell = origin->GetByOffset(grid, offset))
                cells.push_back(cell);
        return cells;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
