#include "engine/world2d/TilemapRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/world2d/Tilemap.h"

#include <algorithm>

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
        tilemap->ForEachCell(
            [&](Vector3Int cell, const Tilemap::Cell& painted)
            {
                const Vector3 corner = tilemap->CellToWorld(cell);
                const Vector3 far = transform->TransformPoint(transform->InverseTransformPoint(corner) + size);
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
                if (painted.TileAsset->TileSprite)
                    painter.DrawSprite(*painted.TileAsset->TileSprite, rect, rgba, view.worldToScreen);
                else
                    painter.FillRect(rect, rgba, view.worldToScreen);
            });
    }
} // namespace Engine::World2D
