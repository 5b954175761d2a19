#pragma once

#include <memory>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerSetup;
    class IUnitStack;

    namespace Grid
    {
        class Cell;
    }

    // Decides the starting cell of each stack of a side: one cell per stack, index for index.
    // Random picks come from `random` (the battle's stream), or from the global one without it.
    class IUnitSpawnPositionSelector
    {
    public:
        virtual ~IUnitSpawnPositionSelector() = default;
        virtual std::vector<Grid::Cell*> GetUnitCells(
            const std::vector<Grid::Cell*>& playerCellRange,
            const std::vector<std::shared_ptr<IUnitStack>>& playerUnits, const IPlayerSetup& playerSetup,
            Korvel::Framework::Core::Randomization::IRandom* random = nullptr) = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
