#pragma once

#include "engine/core/Vector2.h"

#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    class Cell;

    // A rectangle in offset coordinates, both corners included.
    struct CellRange
    {
        // Lower corner (column, row).
        Engine::Vector2 StartCell;
        // Upper corner.
        Engine::Vector2 EndCell;

        // The cells inside, in the order of the given list.
        std::vector<Cell*> GetCellsInRange(const std::vector<Cell*>& cells) const;
        // The same with both corners shifted by the origin's offset.
        std::vector<Cell*> GetCellsInRange(const std::vector<Cell*>& cells, const Cell* origin) const;
    };

    // The deployment zone of one player.
    struct PlayerRange
    {
        int PlayerNumber = 0;
        Grid::CellRange CellRange;
    };

    // Designer asset: every player's deployment zone.
    struct PlayerRanges
    {
        std::vector<PlayerRange> Ranges;

        // The range of the first entry for that player, or none.
        const CellRange* GetRange(int playerNumber) const;
    };

    // Designer asset: the size of the rectangular battle grid.
    struct GridGenerationSettings
    {
        int Height = 0; // rows
        int Width = 0;  // columns
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
