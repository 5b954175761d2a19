/*
 * Treats the grid as squares joined along x and y only, without diagonals, for both adjacency and
 * distance.
 */
#include "game/Combat/Grid/Square.h"

#include "engine/core/MathCs.h"

#include <cmath>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    const Engine::Vector2 Square::_directions[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

    const Cell::CellList& Square::GetNeighbours(const CellList& cells, int)
    {
        // The first call fixes the list; later calls return it without looking at their cells
        // argument.
        if (neighbours.has_value())
            return *neighbours;
        neighbours.emplace();
        neighbours->reserve(4);
        // Steps that lead off the grid find no cell and are left out, so an edge cell has fewer
        // than four neighbours.
        for (const Engine::Vector2& direction : _directions)
            if (Cell* cell = FindByOffset(cells, _offsetCoord + direction))
                neighbours->push_back(cell);
        return *neighbours;
    }

    int Square::GetDistance(const Cell* other) const
    {
        if (other == nullptr)
            return 0;
        const Engine::Vector2 delta = _offsetCoord - other->OffsetCoord();
        // Offsets (1, 2) and (4, 0) give 3 + 2 = 5.
        return Engine::MathCs::TruncToInt(std::fabs(delta.x) + std::fabs(delta.y));
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
