#include "engine/world2d/TilemapRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/world2d/Grid.h"
#include "engine/world2d/Tilemap.h"

#include <algorithm>
#include <cmath>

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

    void TilemapRenderer::Draw(Render::Painter& painter, const Render::CameraView& view, Render::RectF visible) const
    {
        const Tilemap* tilemap = GetComponent<Tilemap>();
        if (tilemap == nullptr)
            return;
        const Vector3 size = tilemap->CellSize();
        const Transform* transform = Owner()->GetTransform();
        const Grid* grid = tilemap->LayoutGrid();
        const bool gapless = grid == nullptr || (grid->CellGap().x == 0 && grid->CellGap().y == 0);
        tilemap->ForEachCell(
            [&](Vector3Int cell, const Tilemap::Cell& painted)
            {
                const Vector3 corner = tilemap->CellToWorld(cell);
                Vector3 far = transform->TransformPoint(transform->InverseTransformPoint(corner) + size);
                if (gapless)
                {
                    // A cell ends where its neighbours begin: taken as the very same numbers,
                    // the two share their edge exactly (for an upright tilemap).
                    const Vector3 next(tilemap->CellToWorld({cell.x + 1, cell.y, cell.z}).x,
                                       tilemap->CellToWorld({cell.x, cell.y + 1, cell.z}).y, far.z);
                    if (std::abs(next.x - far.x) < 1e-3f && std::abs(next.y - far.y) < 1e-3f)
                        far = next;
                }
                const float left = std::min(corner.x, far.x);
                const float bottom = std::min(corner.y, far.y);
                const float width = std::abs(far.x - corner.x);
                const float height = std::abs(far.y - corner.y);
                if (left > visible.x + visible.width || left + width < visible.x ||
                    bottom > visible.y + visible.height || bottom + height < visible.y)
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
            });
    }
} // namespace Engine::World2D
