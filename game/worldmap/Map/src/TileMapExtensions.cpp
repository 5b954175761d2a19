/*
 * Works out which tilemap cells a map object covers. GetOccupiedSpace turns the object into a
 * world-space rectangle, taken from its box collider through BoxSpace, and GetMapTiles turns such
 * a rectangle into the block of cells around its centre. The results depend on the arguments
 * alone, so the calls need no set order.
 */
#include "game/Map/Culling/TileMapExtensions.h"

#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/Tilemap.h"
#include "game/Interaction/IMapInteractable.h"

#include <cmath>

namespace Scripts::Runtime::Map
{
    std::vector<Engine::Vector3Int> TileMapExtensions::GetMapTiles(Engine::Rect occupiedSpace,
                                                                   const Engine::World2D::Tilemap& tilemap, int border)
    {
        const Engine::Vector3 cellSize = tilemap.CellSize();
        const Engine::Vector2 middle = occupiedSpace.Center();
        const Engine::Vector3Int centre = tilemap.WorldToCell({middle.x, middle.y, 0});
        // Cells needed on each side of the centre cell: half the extent less the half cell the
        // centre already covers, rounded up. A width of 3 with cells of 1 gives (1.5 - 0.5) / 1 =
        // 1, so three columns; 3.2 gives 1.1, rounded up to 2, so five.
        const auto reach = [border](float extent, float cell)
        { return Engine::MathCs::CeilToInt((extent / 2 - cell / 2) / cell) + border; };
        const int nx = reach(occupiedSpace.width, cellSize.x);
        const int ny = reach(occupiedSpace.height, cellSize.y);
        std::vector<Engine::Vector3Int> cells;
        for (int i = centre.x - nx; i <= centre.x + nx; ++i)
            for (int j = centre.y - ny; j <= centre.y + ny; ++j)
                cells.emplace_back(i, j, 0);
        return cells;
    }

    Engine::Rect TileMapExtensions::BoxSpace(Engine::Vector3 position, const Engine::World2D::BoxCollider2D& box)
    {
        const Engine::Vector2 size = box.Size();
        const Engine::Vector2 offset = box.Offset();
        return {position.x + offset.x - size.x / 2, position.y + offset.y - size.y / 2, size.x, size.y};
    }

    Engine::Rect TileMapExtensions::GetOccupiedSpace(const Interaction::IMapInteractable& mapObject)
    {
        const Engine::Component* component = mapObject.MonoObject();
        const Engine::SceneObject* owner = component != nullptr ? component->Owner() : nullptr;
        if (owner == nullptr)
            return {};
        const Engine::Vector3 position = owner->GetTransform()->Position();
        const auto* box = owner->GetComponent<Engine::World2D::BoxCollider2D>();
        // Without a box the rectangle has no size, and GetMapTiles with border 0 then yields just
        // the cell under the object.
        return box != nullptr ? BoxSpace(position, *box) : Engine::Rect{position.x, position.y, 0, 0};
    }
} // namespace Scripts::Runtime::Map
