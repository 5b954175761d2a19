/*
 * Works out which whole pixels each tilemap cell covers. Of reduces the object's transform and the
 * view to a snapped origin and a number of pixels per unit on each axis, and refuses those that do
 * not keep the axes apart. Cell then snaps the edges relative to that origin without adding it.
 * Moving the view therefore shifts all cells by the same whole pixels and leaves their sizes
 * alone.
 */
#include "TilemapPixels.h"

#include "engine/core/MathCs.h"
#include "engine/world2d/Grid.h"

#include <algorithm>
#include <cmath>

namespace Engine::World2D
{
    namespace
    {
        // Half-way points go up, on both sides of zero, so a shift by whole pixels keeps them.
        // Far places are held a long way off the screen, where nothing shows.
        int Snapped(double pixels)
        {
            // At 2^29 the difference of two snapped edges still fits in an int.
            constexpr double Limit = 1 << 29;
            // NaN fails this test as well and ends up at the negative limit.
            if (!(std::abs(pixels) < Limit))
                return pixels > 0 ? static_cast<int>(Limit) : -static_cast<int>(Limit);
            // 2.5 becomes 3 and -2.5 becomes -2.
            return MathCs::FloorToInt(pixels + 0.5);
        }

        // The pixels between two edges, whichever way the axis runs.
        void Span(int a, int b, int& start, int& length)
        {
            start = std::min(a, b);
            length = std::max(a, b) - start;
        }
    } // namespace

    std::optional<TilemapPixels> TilemapPixels::Of(const Transform& transform, const Grid* grid,
                                                   const Render::Affine2D& worldToScreen)
    {
        if (!worldToScreen.IsAxisAligned())
            return std::nullopt;
        const Vector3 origin = transform.TransformPoint({});
        const Vector3 axisX = transform.TransformPoint({1, 0, 0}) - origin;
        const Vector3 axisY = transform.TransformPoint({0, 1, 0}) - origin;
        const Vector3 axisZ = transform.TransformPoint({0, 0, 1}) - origin;
        // Each cell axis must stay on its own screen axis, and z must not move a cell sideways,
        // since Cell scales x and y separately. The test is exact, so even a slight turn is
        // refused.
        if (axisX.y != 0 || axisY.x != 0 || axisZ.x != 0 || axisZ.y != 0)
            return std::nullopt;
        TilemapPixels pixels;
        pixels.m_Grid = grid;
        if (grid != nullptr)
        {
            pixels.m_Size = grid->CellSize();
            pixels.m_Gap = grid->CellGap();
        }
        const Render::PointF screenOrigin = worldToScreen.Apply({origin.x, origin.y});
        pixels.m_OriginX = Snapped(screenOrigin.x);
        pixels.m_OriginY = Snapped(screenOrigin.y);
        // Joins the view's scale with the object's: 32 pixels per world unit and an object scale
        // of 0.5 give 16. A mirrored axis keeps its minus sign.
        pixels.m_PerUnitX = worldToScreen.a * axisX.x;
        pixels.m_PerUnitY = worldToScreen.d * axisY.y;
        if (!std::isfinite(pixels.m_PerUnitX) || !std::isfinite(pixels.m_PerUnitY))
            return std::nullopt;
        return pixels;
    }

    float TilemapPixels::PitchPixelsX() const
    {
        // Measured from the start of one cell to the start of the next, gap included. At 16 pixels
        // per unit, a size of 1 and a gap of 0.25 give 20.
        return std::abs(m_PerUnitX * (m_Size.x + m_Gap.x));
    }

    float TilemapPixels::PitchPixelsY() const
    {
        return std::abs(m_PerUnitY * (m_Size.y + m_Gap.y));
    }

    Vector3 TilemapPixels::CornerLocal(Vector3Int cell) const
    {
        return m_Grid != nullptr ? m_Grid->CellToLocal(cell)
                                 : Vector3(static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f);
    }

    Render::RectI TilemapPixels::Cell(Vector3Int cell) const
    {
        const Vector3 corner = CornerLocal(cell);
        // Without a gap a cell ends exactly where the next begins.
        const float farX = m_Gap.x == 0 ? CornerLocal({cell.x + 1, cell.y, cell.z}).x : corner.x + m_Size.x;
        const float farY = m_Gap.y == 0 ? CornerLocal({cell.x, cell.y + 1, cell.z}).y : corner.y + m_Size.y;
        Render::RectI box;
        // Both edges are snapped instead of the width, so neighbours meet without a seam or an
        // overlap, though widths may differ by a pixel. At 10.4 pixels a cell, the edges 0, 10 and
        // 21 give widths of 10 and 11.
        Span(Snapped(static_cast<double>(m_PerUnitX) * corner.x), Snapped(static_cast<double>(m_PerUnitX) * farX),
             box.x, box.width);
        Span(Snapped(static_cast<double>(m_PerUnitY) * corner.y), Snapped(static_cast<double>(m_PerUnitY) * farY),
             box.y, box.height);
        return box;
    }
} // namespace Engine::World2D
