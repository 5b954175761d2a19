#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"
#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <optional>

namespace Engine::World2D
{
    class Grid;

    inline bool IsEmpty(const Render::RectI& box)
    {
        return box.width <= 0 || box.height <= 0;
    }

    inline Render::RectF ToRectF(const Render::RectI& box)
    {
        return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
                static_cast<float>(box.height)};
    }

    // Where an upright tilemap's cells fall on whole pixels of an upright view. A cell edge at
    // local x lies round(PerUnitX · x) pixels from the snapped pixel of the tilemap's local
    // origin. Rounding against that one snapped point, rather than each cell's own screen place,
    // keeps neighbouring cells meeting exactly, and the pixels of cells relative to one another
    // then depend on the scale alone: a drawing of part of the map moved by whole pixels with
    // the camera is the same as a fresh drawing.
    class TilemapPixels
    {
    public:
        // nullopt when the tilemap or the view is turned (their axes are not the screen's).
        static std::optional<TilemapPixels> Of(const Transform& transform, const Grid* grid,
                                               const Render::Affine2D& worldToScreen);

        // The snapped pixel of the tilemap's local origin.
        int OriginX() const { return m_OriginX; }
        int OriginY() const { return m_OriginY; }
        // Pixels a local unit, signed (negative for a flipped axis).
        float PerUnitX() const { return m_PerUnitX; }
        float PerUnitY() const { return m_PerUnitY; }
        // Pixels from one cell's corner to the next one's.
        float PitchPixelsX() const;
        float PitchPixelsY() const;

        // The cell's pixels relative to the snapped origin.
        Render::RectI Cell(Vector3Int cell) const;
        // Relative pixels on the screen.
        Render::RectI OnScreen(Render::RectI box) const
        {
            return {box.x + m_OriginX, box.y + m_OriginY, box.width, box.height};
        }

        // What the relative pixels of cells depend on besides the cells themselves.
        bool SameScale(const TilemapPixels& other) const
        {
            return m_PerUnitX == other.m_PerUnitX && m_PerUnitY == other.m_PerUnitY && m_Size == other.m_Size &&
                   m_Gap == other.m_Gap;
        }

    private:
        TilemapPixels() = default;
        Vector3 CornerLocal(Vector3Int cell) const;

        const Grid* m_Grid = nullptr;
        Vector3 m_Size{1, 1, 0};
        Vector3 m_Gap{0, 0, 0};
        int m_OriginX = 0;
        int m_OriginY = 0;
        float m_PerUnitX = 1;
        float m_PerUnitY = 1;
    };
} // namespace Engine::World2D
