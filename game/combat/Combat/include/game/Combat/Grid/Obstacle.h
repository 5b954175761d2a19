#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "game/Combat/Grid/CellRange.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Render
{
    class Sprite;
}

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    class Cell;

    // The object that shows an obstacle on the grid.
    class ObstaclePrefab : public Engine::Behaviour<ObstaclePrefab>
    {
    public:
        // The image that shows the obstacle's sprite.
        Engine::ObjectRef<Engine::Component> Image;
    };

    // Designer asset: one kind of obstacle.
    struct Obstacle
    {
        // Absolute offsets among which the obstacle's origin cell is chosen.
        CellRange GenerationRange;
        // The shape is Size when true, ConcreteOcupiedCoordinates when false.
        bool IsSizeRange = false;
        // Offsets relative to the origin.
        CellRange Size;
        // Cube offsets relative to the origin; the origin itself is not listed.
        std::vector<Engine::Vector3> ConcreteOcupiedCoordinates;
        Engine::ObjectRef<ObstaclePrefab> Prefab;

        // What the obstacle counts against an arena's budget: the sum of the size
        // rectangle's two extents plus one, or the listed offsets plus the origin.
        int CellSize() const;
        // The cells the obstacle covers with that origin; offsets off the grid are left out.
        std::vector<Cell*> GetOccupiedCells(const std::vector<Cell*>& grid, Cell* origin) const;
    };

    // One entry of an arena's obstacle list.
    struct ObstacleWithGraphic
    {
        // When false the obstacle's cells are taken when it is placed.
        bool NonBlocking = false;
        std::shared_ptr<Grid::Obstacle> Obstacle;
        std::shared_ptr<Engine::Render::Sprite> Graphic;
    };

    // The obstacles an arena asks for.
    struct ObstaclesSetup
    {
        // The budget of obstacle cells.
        int32_t NumberOfObstacles = 0;
        bool UniqueObstacles = false;
        std::vector<ObstacleWithGraphic> Obstacles;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
