#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace Engine::World2D
{
    // A painted tile (an asset shared by the cells that show it): its sprite, its tint and
    // the collider shape a tilemap collider would give its cells.
    class Tile
    {
    public:
        enum class ColliderType
        {
            None,
            Sprite,
            Grid,
        };

        std::string Name;
        // Without a sprite the cell is drawn as a square of the tint.
        std::shared_ptr<Render::Sprite> TileSprite;
        Color TileColor = Color::White();
        ColliderType Collider = ColliderType::Sprite;
    };
} // namespace Engine::World2D
