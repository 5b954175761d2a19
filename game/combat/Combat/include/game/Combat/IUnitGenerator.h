#pragma once

#include <memory>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICellHolder;
    class IPlayerSetup;
    class IUnit;
    class IUnitStack;

    namespace Grid
    {
        class Cell;
        class ObstaclePrefab;
        struct ObstaclesSetup;
    } // namespace Grid

    // Spawns and removes the battle units.
    class IUnitGenerator
    {
    public:
        virtual ~IUnitGenerator() = default;
        // Free cells where a new unit of that side may appear.
        virtual std::vector<Grid::Cell*> GetPlayerSpawnCells(ICellHolder& grid, int playerNumber) = 0;
        virtual std::vector<IUnit*> SpawnPlayerUnits(ICellHolder& grid,
                                                     const std::vector<std::shared_ptr<IPlayerSetup>>& setups) = 0;
        // The battle's spawn: as above, with the placement's random picks drawn from `random`, the
        // battle's own stream, so that its seed places the units alike whatever drew before. A
        // generator that draws nothing spawns as above.
        virtual std::vector<IUnit*> SpawnBattleUnits(ICellHolder& grid,
                                                     const std::vector<std::shared_ptr<IPlayerSetup>>& setups,
                                                     Korvel::Framework::Core::Randomization::IRandom*)
        {
            return SpawnPlayerUnits(grid, setups);
        }
        virtual IUnit* SpawnUnit(ICellHolder& grid, int playerNumber, std::shared_ptr<IUnitStack> stack,
                                 Grid::Cell* cell) = 0;
        virtual void DestroyUnit(IUnit* unit) = 0;
    };

    // Places and removes the obstacles of a battle.
    class IObstacleGenerator
    {
    public:
        virtual ~IObstacleGenerator() = default;
        // Draws from `random` (the battle's stream); the global stream when none.
        virtual std::vector<Grid::ObstaclePrefab*> SpawnObstacles(
            ICellHolder& grid, const Grid::ObstaclesSetup& setup,
            Korvel::Framework::Core::Randomization::IRandom* random = nullptr) = 0;
        virtual void Destroy(Grid::ObstaclePrefab* obstacle) = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
