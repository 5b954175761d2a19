#pragma once

#include "engine/core/Vector3.h"

namespace Engine::World2D
{
    class Tilemap;
}

namespace Scripts::Runtime::Map::FogOfWar
{
    class IFogOfWarMapService;

    // A map object's component that uncovers its surroundings when the fog is made.
    class ITilemapRevealTarget
    {
    public:
        virtual ~ITilemapRevealTarget() = default;
        virtual Engine::Vector3 Position() const = 0;
        // Reveals through fow the cells, in the grid of the tilemap, around its position.
        virtual void Reveal(IFogOfWarMapService& fow, const Engine::World2D::Tilemap& tilemap) = 0;
    };
} // namespace Scripts::Runtime::Map::FogOfWar
