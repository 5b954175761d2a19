#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector2Int.h"

#include <array>
#include <vector>

namespace Engine::World2D
{
    class GridGraph;
}

namespace Scripts::Runtime::Map
{
    // One of the eight neighbour directions the navigation grid is cut along.
    struct DirectionCheck
    {
        Engine::Vector2Int DirectionVec;
        // The grid graph's neighbour index.
        int Dir = 0;
    };

    // Turns the walkable tilemap on its object into the grid graph the hero's path finding
    // runs on: 130 x 80 nodes of size 1 centred on the tilemap, where unpainted cells are
    // unwalkable and moves from a painted cell into an unpainted one are cut.
    class NavigationGraphGenerator : public Engine::Behaviour<NavigationGraphGenerator>
    {
    public:
        // The graphs this generator made go with it (its map scene unloading).
        static constexpr int Width = 130;
        static constexpr int Depth = 80;
        static constexpr float NodeSize = 1.0f;
        static constexpr float CollisionDiameter = 1.0f;
        static const std::array<DirectionCheck, 8> Directions;

        // Scans the runtime's existing graphs, then adds and returns the new one (graphs of
        // earlier runs stay). Null, with an error logged, when the object has no tilemap.
        Engine::World2D::GridGraph* Generate();

    protected:
        void OnDestroy() override;

    private:
        Engine::Transient<std::vector<Engine::World2D::GridGraph*>> m_Generated;
    };
} // namespace Scripts::Runtime::Map
