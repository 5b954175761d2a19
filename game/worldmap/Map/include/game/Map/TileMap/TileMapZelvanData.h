#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3Int.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::TileMap
{
    // A tile id counter kept on a tilemap object: ids handed out are never handed out again,
    // the scene keeping the highest one.
    class TileMapZelvanData : public Engine::Behaviour<TileMapZelvanData>
    {
    public:
        // The counter, raised by one.
        static int32_t GetNextTileID() { return m_NextTileID++; }
        static int32_t PeekNextTileID() { return m_NextTileID; }
        // Back to 1 (tests).
        static void ResetNextTileID() { m_NextTileID = 1; }

        std::vector<Engine::Vector3Int> Tiles;
        int32_t m_SerializedNextTileID = 0;

    protected:
        void OnEnable() override;
        void Update() override;

    private:
        static inline int32_t m_NextTileID = 1;
    };
} // namespace Scripts::Runtime::TileMap
