/*
 * Picks the cells of a list whose offsets fall in a rectangle, given either in absolute offsets or
 * relative to an origin cell, and looks up the range set for a player number.
 */
#include "game/Combat/Grid/CellRange.h"

#include "game/Combat/Grid/Cell.h"

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    namespace
    {
        std::vector<Cell*> Within(const std::vector<Cell*>& cells, Engine::Vector2 start, Engine::Vector2 end)
        {
            std::vector<Cell*> result;
            for (Cell* cell : cells)
            {
                if (cell == nullptr)
                    continue;
                const Engine::Vector2 offset = cell->OffsetCoord();
                // Both corners are included, and a start greater than its end on either axis
                // matches nothing. From origin (3, 2), a range of (-1, 0) to (1, 0) takes columns
                // 2 to 4 of row 2.
                if (start.x <= offset.x && offset.x <= end.x && start.y <= offset.y && offset.y <= end.y)
                    result.push_back(cell);
            }
            return result;
        }
    } // namespace

    std::vector<Cell*> CellRange::GetCellsInRange(const std::vector<Cell*>& cells) const
    {
        return Within(cells, StartCell, EndCell);
    }

    std::vector<Cell*> CellRange::GetCellsInRange(const std::vector<Cell*>& cells, const Cell* origin) const
    {
        const Engine::Vector2 at = origin != nullptr ? origin->OffsetCoord() : Engine::Vector2::Zero();
        return Within(cells, at + StartCell, at + EndCell);
    }

    // The first entry for the number wins. The pointer refers into Ranges, so it must not be kept
    // across a change to that container.
    const CellRange* PlayerRanges::GetRange(int playerNumber) const
    {
        for (const auto& range : Ranges)
            if (range.PlayerNumber == playerNumber)
                return &range.CellRange;
        return nullptr;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
