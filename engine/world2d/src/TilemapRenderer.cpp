#include "engine/world2d/TilemapRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/world2d/Grid.h"
#include "engine/world2d/Tilemap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace Engine::World2D
{
    void TilemapRenderer::OnEnable()
    {
        Render::SceneRenderer::Current().AddRenderer(this);
    }

    void TilemapRenderer::OnDisable()
    {
        if (auto* scene = Render::SceneRenderer::Find())
            scene->RemoveRenderer(this);
    }

    void TilemapRenderer::Collect(const Render::Camera& camera, std::vector<Render::CameraDrawable>& out)
    {
        const Tilemap* tilemap = GetComponent<Tilemap>();
        if (tilemap == nullptr || tilemap->TileCount() == 0 || !IsActiveAndEnabled())
            return;
        const Vector3 eye = camera.Owner() != nullptr ? camera.Owner()->GetTransform()->Position() : Vector3();
        const float halfHeight = camera.OrthographicSize();
        const int pixelHeight = std::max(1, camera.PixelHeight());
        const float halfWidth = halfHeight * static_cast<float>(camera.PixelWidth()) / static_cast<float>(pixelHeight);
        const Render::RectF visible{eye.x - halfWidth, eye.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
        const float distance = Owner()->GetTransform()->Position().z - eye.z;
        out.push_back({m_SortingLayer, m_SortingOrder, distance,
                       [this, visible](Render::Painter& painter, const Render::CameraView& view)
                       { Draw(painter, view, visible); }});
    }

    namespace
    {
        // Where the cells lie in the world, worked out once per draw: the tilemap's space maps
        // to the world affinely, so a cell corner is the origin plus the scaled axes.
        struct CellLayout
        {
            const Grid* LayoutGrid;
            Vector3 Origin;
            Vector3 AxisX, AxisY, AxisZ;

            CellLayout(const Transform& transform, const Grid* grid)
                : LayoutGrid(grid), Origin(transform.TransformPoint({})),
                  AxisX(transform.TransformPoint({1, 0, 0}) - Origin),
                  AxisY(transform.TransformPoint({0, 1, 0}) - Origin),
                  AxisZ(transform.TransformPoint({0, 0, 1}) - Origin)
            {
            }

            Vector3 ToWorld(Vector3 local) const
            {
                return Origin + AxisX * local.x + AxisY * local.y + AxisZ * local.z;
            }

            // As Tilemap::CellToWorld places a cell, without its per-cell look-ups.
            Vector3 CornerLocal(Vector3Int cell) const
            {
                return LayoutGrid != nullptr ? LayoutGrid->CellToLocal(cell)
                                             : Vector3(static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f);
            }

            Vector3 Corner(Vector3Int cell) const { return ToWorld(CornerLocal(cell)); }
        };

        struct CellRange
        {
            int32_t XMin, XMax, YMin, YMax;
        };

        int32_t ClampedCell(double cell)
        {
            return static_cast<int32_t>(
                std::clamp(cell, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
        }

        // The cells that can reach into the visible rect, a cell wider each way than strictly
        // needed; none when the layout cannot be inverted (then every cell is visited).
        std::optional<CellRange> VisibleCells(const Transform& transform, Vector3 pitch, Render::RectF visible)
        {
            if (!(pitch.x > 0.0f) || !(pitch.y > 0.0f))
                return std::nullopt;
            double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
            for (const auto& [x, y] : {std::pair{visible.x, visible.y}, std::pair{visible.x + visible.width, visible.y},
                                       std::pair{visible.x, visible.y + visible.height},
                                       std::pair{visible.x + visible.width, visible.y + visible.height}})
            {
                const Vector3 local = transform.InverseTransformPoint({x, y, transform.Position().z});
                if (!std::isfinite(local.x) || !std::isfinite(local.y))
                    return std::nullopt;
                xMin = std::min(xMin, static_cast<double>(local.x) / pitch.x);
                xMax = std::max(xMax, static_cast<double>(local.x) / pitch.x);
                yMin = std::min(yMin, static_cast<double>(local.y) / pitch.y);
                yMax = std::max(yMax, static_cast<double>(local.y) / pitch.y);
            }
            return CellRange{ClampedCell(std::floor(xMin) - 1), ClampedCell(std::floor(xMax) + 1),
                             ClampedCell(std::floor(yMin) - 1), ClampedCell(std::floor(yMax) + 1)};
        }
    } // namespace

    void TilemapRenderer::Draw(Render::Painter& painter, const Render::CameraView& view, Render::RectF visible) const
    {
        const Tilemap* tilemap = GetComponent<Tilemap>();
        if (tilemap == nullptr)
            return;
        const Grid* grid = tilemap->LayoutGrid();
        const Vector3 size = grid != nullptr ? grid->CellSize() : Vector3(1, 1, 0);
        const Vector3 gap = grid != nullptr ? grid->CellGap() : Vector3(0, 0, 0);
        const bool gapless = gap.x == 0 && gap.y == 0;
        const Transform& transform = *Owner()->GetTransform();
        const CellLayout layout(transform, grid);
        const auto drawCell = [&](Vector3Int cell, const Tilemap::Cell& painted)
        {
            const Vector3 cornerLocal = layout.CornerLocal(cell);
            const Vector3 corner = layout.ToWorld(cornerLocal);
            Vector3 far = layout.ToWorld(cornerLocal + size);
            if (gapless)
            {
                // A cell ends where its neighbours begin: taken as the very same numbers,
                // the two share their edge exactly (for an upright tilemap).
                const Vector3 next(layout.Corner({cell.x + 1, cell.y, cell.z}).x,
                                   layout.Corner({cell.x, cell.y + 1, cell.z}).y, far.z);
                if (std::abs(next.x - far.x) < 1e-3f && std::abs(next.y - far.y) < 1e-3f)
                    far = next;
            }
            const float left = std::min(corner.x, far.x);
            const float bottom = std::min(corner.y, far.y);
            const float width = std::abs(far.x - corner.x);
            const float height = std::abs(far.y - corner.y);
            if (left > visible.x + visible.width || left + width < visible.x || bottom > visible.y + visible.height ||
                bottom + height < visible.y)
                return;
            // The cell took the tile's colour when painted; SetColor changes it.
            const Color tint = painted.CellColor;
            const Render::Rgba32 rgba = Render::ToRgba32(tint.r, tint.g, tint.b, tint.a);
            const Render::RectF rect{left, bottom, width, height};
            const Render::Affine2D& toScreen = view.worldToScreen;
            if (painted.TileAsset->TileSprite)
                painter.DrawSprite(*painted.TileAsset->TileSprite, rect, rgba, toScreen);
            else if (toScreen.IsAxisAligned())
            {
                // A plain square on whole pixels: neighbouring cells then meet exactly, with
                // no seam between them at a fractional camera place or zoom.
                const Render::PointF a = toScreen.Apply({left, bottom});
                const Render::PointF b = toScreen.Apply({left + width, bottom + height});
                const float x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
                const float y0 = std::round(std::min(a.y, b.y)), y1 = std::round(std::max(a.y, b.y));
                painter.FillRect({x0, y0, x1 - x0, y1 - y0}, rgba, {});
            }
            else
                painter.FillRect(rect, rgba, toScreen);
        };
        // A view wider than the map has nothing to skip: walking the rows would cost more.
        const std::optional<CellRange> range = VisibleCells(transform, size + gap, visible);
        if (range && (static_cast<int64_t>(range->XMax) - range->XMin + 1) *
                             (static_cast<int64_t>(range->YMax) - range->YMin + 1) <
                         tilemap->TileCount())
            tilemap->ForEachCellIn(range->XMin, range->XMax, range->YMin, range->YMax, drawCell);
        else
            tilemap->ForEachCell(drawCell);
    }
} // namespace Engine::World2D
