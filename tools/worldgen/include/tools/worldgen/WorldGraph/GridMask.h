#pragma once

#include "engine/core/Vector2Int.h"

#include <cstdint>
#include <vector>

namespace Geodrift::WorldGraph
{
    // The footprint of a placed object: the cells it covers, the cells that must stay
    // walkable around it, and whether the walkable part of the ring just outside it must be
    // one unbroken stretch. Offsets are relative to the object's origin.
    class GridMask
    {
    public:
        enum class MaskMode
        {
            Tile = 0,
            Clear = 1,
        };

        std::vector<Engine::Vector2Int> ShapeOffsets{Engine::Vector2Int(0, 0)};
        std::vector<Engine::Vector2Int> ClearOffsets;
        bool CheckOuterEdgeBasedWalls = false;

        int32_t MinX() const { return m_MinX; }
        int32_t MaxX() const { return m_MaxX; }
        int32_t MinY() const { return m_MinY; }
        int32_t MaxY() const { return m_MaxY; }
        int32_t Width() const { return m_Width; }
        int32_t Height() const { return m_Height; }

        // After the offsets were edited: the bounds and the cached ring again.
        void OnShapeChanged();
        // The ring just outside the footprint, walked with the footprint on the right hand.
        std::vector<Engine::Vector2Int> GenerateOuterEdge(bool skipDiagonals) const;
        // The cached ring (with diagonals), made when missing.
        const std::vector<Engine::Vector2Int>& OuterEdge() const;

        bool Evaluate(Engine::Vector2Int areaPoint, const std::vector<Engine::Vector2Int>& walkables,
                      const std::vector<Engine::Vector2Int>& occupied) const;
        // Reserves the object's cells at the origin, or releases them with `revert`.
        void RemoveWalkableTiles(std::vector<Engine::Vector2Int>& walkables, std::vector<Engine::Vector2Int>& occupied,
                                 Engine::Vector2Int origin, bool revert) const;

        int32_t GetBoundingBoxDistance(Engine::Vector2Int point, bool verticalAsTwo) const;
        int32_t GetBoundingBoxDistance(Engine::Vector2Int maskOrigin, Engine::Vector2Int point,
                                       bool verticalAsTwo) const;

    private:
        bool InShape(Engine::Vector2Int offset) const;

        int32_t m_MinX = 0;
        int32_t m_MaxX = 0;
        int32_t m_MinY = 0;
        int32_t m_MaxY = 0;
        int32_t m_Width = 1;
        int32_t m_Height = 1;
        // A cache filled on first read; one placement run reads a mask at a time.
        mutable std::vector<Engine::Vector2Int> m_OuterEdge;
    };
} // namespace Geodrift::WorldGraph
