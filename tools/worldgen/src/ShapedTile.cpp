/*
 * Hands the tile's stored sprite, colour, transform, game object, flags and collider type to the
 * tilemap, the same for every cell because position and tilemap are ignored. The distributor
 * component disables itself as soon as it starts.
 */
#include "tools/worldgen/TilemapTools/ShapedTile.h"

namespace Geodrift::TilemapTools
{
    void ShapedTile::GetTileData(Engine::Vector3Int position, const Engine::World2D::Tilemap* tilemap,
                                 TileData& tileData) const
    {
        (void)position;
        (void)tilemap;
        tileData.Sprite = m_Sprite;
        tileData.Color = m_Color;
        tileData.Transform = m_Transform;
        tileData.GameObject = m_ShapeTileGameObject;
        tileData.Flags = m_Flags;
        tileData.ColliderType = m_ColliderType;
    }

    void ShapedTileDistributor::Start()
    {
        SetEnabled(false);
    }
} // namespace Geodrift::TilemapTools
