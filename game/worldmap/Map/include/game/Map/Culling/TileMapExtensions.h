#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"

#include <vector>

namespace Engine::World2D
{
    class BoxCollider2D;
    class Tilemap;
} // namespace Engine::World2D
namespace Scripts::Runtime::Interaction
{
    class IMapInteractable;
}

namespace Scripts::Runtime::Map
{
    // Geometry of map objects against the map's tilemaps.
    class TileMapExtensions
    {
    public:
        // The block of cells around the rectangle's centre cell that the rectangle spans, grown
        // by border cells on every side.
        static std::vector<Engine::Vector3Int> GetMapTiles(Engine::Rect occupiedSpace,
                                                           const Engine::World2D::Tilemap& tilemap, int border);
        // The world rectangle of a box collider placed at position.
        static Engine::Rect BoxSpace(Engine::Vector3 position, const Engine::World2D::BoxCollider2D& box);
        // The rectangle of the object's box collider; an empty one at its position without one.
        static Engine::Rect GetOccupiedSpace(const Interaction::IMapInteractable& mapObject);
    };
} // namespace Scripts::Runtime::Map
