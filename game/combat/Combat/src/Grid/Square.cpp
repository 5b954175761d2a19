/*
 * Implements a square cell with up to four side neighbours and step-count distances. Both
 * neighbour queries share one cached list and differ only in how they look a cell up; neither uses
 * its range argument.
 */
#include "game/Combat/Grid/Square.h"

#include "game/Combat/Grid/CellOffsetIndex.h"

#include "engine/core/MathCs.h"

#include <cmath>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    const Engine::Vector2 Square::_directions[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

    template <typename FindCell> const Cell::CellList& Square::Neighbours(FindCell find)
    {
        // The first call decides the list; later calls return it whatever cells they pass.
        if (neighbours.has_value())
            return *neighbours;
        neighbours.emplace();
        neighbours->reserve(4);
        for (const Engine::Vector2& direction : _directions)
            if (Cell* cell = find(_offsetCoord + direction))
                neighbours->push_back(cell);
        return *neighbours;
    }

    const Cell::CellList& Square::GetNeighbours(const CellList& cells, int)
    {
        return Neighbours([&cells](Engine::Vector2 target) { return FindByOffset(cells, target); });
    }

    const Cell::CellList& Square::GetNeighboursByIndex(const CellOffsetIndex& cells, int)
    {
        return Neighbours([&cells](Engine::Vector2 target) { return cells.Find(target); });
    }

    int Square::GetDistance(const Cell* other) const
    {
        if (other == nullptr)
            return 0;
        const Engine::Vector2 delta = _offsetCoord - other->OffsetCoord();
        // Steps along both axes are added, as there are no diagonal moves: (1,2) to (4,0) gives 3
        // + 2 = 5.
        return Engine::MathCs::TruncToInt(std::fabs(delta.x) + std::fabs(delta.y));
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
