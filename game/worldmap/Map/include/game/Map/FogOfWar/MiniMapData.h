#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::World2D
{
    class Tilemap;
}
namespace Engine::Render
{
    class Texture2D;
}

namespace Scripts::Runtime::Map::FogOfWar
{
    // A tilemap of the map scene and the colour the minimap draws it with.
    struct TilemapLayer
    {
        Engine::World2D::Tilemap* Tilemap = nullptr;
        Engine::Color Color;
    };

    // The minimap of a map scene: the terrain picture and the fog over it.
    struct MiniMapData
    {
        int32_t Resolution = 0;
        std::vector<TilemapLayer> TilemapSetup;
        std::shared_ptr<Engine::Render::Texture2D> TerainLayer;
        // The fog service's texture, put here by the scene root.
        std::shared_ptr<Engine::Render::Texture2D> FOW;

        bool Active() const { return TerainLayer != nullptr; }
    };
} // namespace Scripts::Runtime::Map::FogOfWar
