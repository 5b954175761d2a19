#pragma once

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerSetup;
    class IUnitStack;

    namespace Grid
    {
        class Cell;
    }

    // Decides the starting cell of each stack of a side: one cell per stack, index for index.
    class IUnitSpawnPositionSelector
    {
    public:
        virtual ~IUnitSpawnPositionSelector() = default;
        virtual std::vector<Grid::Cell*> GetUnitCells(const std::vector<Grid::Cell*>& playerCellRange,
                                                      const std::vector<std::shared_ptr<IUnitStack>>& playerUnits,
                                                      const IPlayerSetup& playerSetup) = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
