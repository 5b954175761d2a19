/*
 * Keeps a running tile ID and its serialized copy in step by raising each to the larger of the
 * two.
 */
#include "game/Map/TileMap/TileMapZelvanData.h"

#include <algorithm>

namespace Scripts::Runtime::TileMap
{
    void TileMapZelvanData::OnEnable()
    {
        m_NextTileID = std::max(m_NextTileID, m_SerializedNextTileID);
    }

    void TileMapZelvanData::Update()
    {
        m_SerializedNextTileID = std::max(m_SerializedNextTileID, m_NextTileID);
    }
} // namespace Scripts::Runtime::TileMap
