/*
 * Draws a tilemap in two stages: Collect works out the camera's world rectangle and queues a
 * drawable, and the queued callback later runs Draw with the painter and the view. Draw then picks
 * one of three ways. A turned map goes cell by cell through its transform, an upright map with a
 * plain material goes to the chunk cache, and the rest is drawn cell by cell on whole pixels. The
 * last way is also the fallback when the cache declines. Each renderer owns its own cache.
 */
#include "engine/world2d/TilemapRenderer.h"

#include "TilemapChunks.h"
#include "TilemapPixels.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MaterialDraw.h"
#include "engine/world2d/Grid.h"
#include "engine/world2d/Tilemap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace Engine::World2D
{
    TilemapRenderer::TilemapRenderer() : m_Chunks(std::make_unique<TilemapChunks>()) {}

    // The settings are copied but the chunk cache is not: the copy starts with a new one and
    // builds its own chunks.
    TilemapRenderer::TilemapRenderer(const TilemapRenderer& other)
        : Behaviour(other), m_SortingLayer(other.m_SortingLayer), m_SortingOrder(other.m_SortingOrder),
          m_ChunkCaching(other.m_ChunkCaching), m_SharedMaterial(other.m_SharedMaterial),
          m_Chunks(std::make_unique<TilemapChunks>())
    {
    }

    // TilemapChunks is a complete type here, which deleting it through the owning pointer needs.
    TilemapRenderer::~TilemapRenderer() = default;

    int TilemapRenderer::ChunkBuildCount() const
    {
        return m_Chunks->BuildCount();
    }

    void TilemapRenderer::OnEnable()
    {
        Render::SceneRenderer::Current().AddRenderer(this);
    }

    void TilemapRenderer::OnDisable()
    {
        // Find may give null, and then there is no list to leave.
        if (auto* scene = Render::SceneRenderer::Find())
            scene->RemoveRenderer(this);
    }

    void TilemapRenderer::Collect(const Render::Camera& camera, std::vector<Render::CameraDrawable>& out)
    {
        const Tilemap* tilemap = GetComponent<Tilemap>();
        if (tilemap == nullptr || tilemap->TileCount() == 0 || !IsActiveAndEnabled())
            return;
        const Vector3 eye = camera.Owner() != nullptr ? camera.Owner()->GetTransform()->Position() : Vector3();
        // The orthographic size is half the view's height in world units; the half width follows
        // from the pixel aspect. Size 5 at 540 x 960 pixels gives 5 * 540 / 960 = 2.8125.
        const float halfHeight = camera.OrthographicSize();
        // At least 1, so that a target without height does not divide by zero.
        const int pixelHeight = std::max(1, camera.PixelHeight());
        const float halfWidth = halfHeight * static_cast<float>(camera.PixelWidth()) / static_cast<float>(pixelHeight);
        const Render::RectF visible{eye.x - halfWidth, eye.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
        const float distance = Owner()->GetTransform()->Position().z - eye.z;
        // The rectangle is captured by value because the callback runs after Collect has returned.
        // It also captures this, so the renderer has to outlive the queued drawable.
        out.push_back({m_SortingLayer, m_SortingOrder, distance,
                       [this, visible](Render::Painter& painter, const Render::CameraView& view)
                       { Draw(painter, view, visible); }});
    }

    namespace
    {
        // Both ends are inclusive, hence the + 1 in Count.
        struct CellRange
        {
            int32_t XMin, XMax, YMin, YMax;

            // Draw compares this with the number of painted cells: a range of 20 x 10 counts 200,
            // so a map of 5000 cells is walked by range and one of 150 cells is walked whole. The
            // sides are widened before subtracting because XMax - XMin can exceed 32 bits.
            int64_t Count() const
            {
                return (static_cast<int64_t>(XMax) - XMin + 1) * (static_cast<int64_t>(YMax) - YMin + 1);
            }
        };

        // Converting a double outside the int32_t range is undefined behaviour, so the value is
        // clamped first: -3e9 becomes INT32_MIN.
        int32_t ClampedCell(double cell)
        {
            return static_cast<int32_t>(
                std::clamp(cell, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
        }

        // The cells that can reach into the visible rect, a cell wider each way than strictly
        // needed; none when the layout cannot be inverted (then every cell is visited).
        std::optional<CellRange> VisibleCells(const Transform& transform, Vector3 pitch, Render::RectF visible)
        {
            // Written as a negated comparison so that a NaN pitch is refused along with zero and
            // negative ones.
            if (!(pitch.x > 0.0f) || !(pitch.y > 0.0f))
                return std::nullopt;
            // Starts inverted, so the first corner sets all four bounds. All corners are visited
            // because a flipped axis swaps which of them gives the minimum.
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
            // With a pitch of 1 and local x from -2.8 to 2.8, the floors are -3 and 2, and the
            // range becomes -4 to 3.
            return CellRange{ClampedCell(std::floor(xMin) - 1), ClampedCell(std::floor(xMax) + 1),
                             ClampedCell(std::floor(yMin) - 1), ClampedCell(std::floor(yMax) + 1)};
        }

        Render::Rgba32 TintOf(const Tilemap::Cell& painted)
        {
            // The cell took the tile's colour when painted; SetColor changes it.
            const Color tint = painted.CellColor;
            return Render::ToRgba32(tint.r, tint.g, tint.b, tint.a);
        }

        // A cell over its rect in the pixels of the current target.
        void DrawCell(Render::Painter& painter, const Tilemap::Cell& painted, const Render::RectF& rect)
        {
            // Serves as the chunk cache's cell callback. It takes no material because Draw uses
            // that route only when the material changes nothing.
            if (painted.TileAsset->TileSprite)
                painter.DrawSprite(*painted.TileAsset->TileSprite, rect, TintOf(painted));
            else
                painter.FillRect(rect, TintOf(painted));
        }

        // The same through the material's colour changes: the sprite's pixels or the square's colour.
        void DrawAdjustedCell(Render::Painter& painter, const Render::MaterialDraw& material,
                              const Tilemap::Cell& painted, const Render::RectF& rect)
        {
            // For a sprite the material changes the image and the cell's tint goes on top
            // unchanged; for a square the tint itself is changed.
            if (painted.TileAsset->TileSprite)
                painter.DrawSprite(*material.Adjusted(painted.TileAsset->TileSprite), rect, TintOf(painted));
            else
                painter.FillRect(rect, material.Adjusted(TintOf(painted)));
        }

        // A turned tilemap: each cell's corners through its transform, not snapped to pixels.
        void DrawTurned(Render::Painter& painter, const Render::MaterialDraw& material,
                        const Render::Affine2D& toScreen, const Tilemap& tilemap, const Transform& transform)
        {
            const Grid* grid = tilemap.LayoutGrid();
            // Without a grid a cell is one unit square with no gap, matching the plain cell
            // coordinates used as corners below.
            const Vector3 size = grid != nullptr ? grid->CellSize() : Vector3(1, 1, 0);
            tilemap.ForEachCell(
                [&](Vector3Int cell, const Tilemap::Cell& painted)
                {
                    const Vector3 cornerLocal =
                        grid != nullptr ? grid->CellToLocal(cell)
                                        : Vector3(static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f);
                    const Vector3 corner = transform.TransformPoint(cornerLocal);
                    // Adds the cell size without the gap, so the space between cells stays
                    // undrawn.
                    const Vector3 far = transform.TransformPoint(cornerLocal + size);
                    // A negative scale puts far to the left of or below corner; min and abs keep
                    // the width and height from going negative.
                    const Render::RectF rect{std::min(corner.x, far.x), std::min(corner.y, far.y),
                                             std::abs(far.x - corner.x), std::abs(far.y - corner.y)};
                    if (painted.TileAsset->TileSprite)
                        painter.DrawSprite(*material.Adjusted(painted.TileAsset->TileSprite), rect, TintOf(painted),
                                           toScreen);
                    else
                        painter.FillRect(rect, material.Adjusted(TintOf(painted)), toScreen);
                });
        }
    } // namespace

    void TilemapRenderer::Draw(Render::Painter& painter, const Render::CameraView& view, Render::RectF visible)
    {
        // Looked up again because this runs later than Collect, and the component may be gone by
        // then.
        const Tilemap* tilemap = GetComponent<Tilemap>();
        if (tilemap == nullptr)
            return;
        const Render::MaterialDraw material(painter, m_SharedMaterial.get());
        if (material.Skips())
            return;
        // Blocks are drawn plainly into their textures; another blend or colour change draws the cells.
        const bool plain = material.Look().Blend == Render::BlendMode::Alpha && material.Look().Adjust.IsNeutral();
        const Transform& transform = *Owner()->GetTransform();
        const Grid* grid = tilemap->LayoutGrid();
        const std::optional<TilemapPixels> pixels = TilemapPixels::Of(transform, grid, view.worldToScreen);
        if (!pixels)
        {
            DrawTurned(painter, material, view.worldToScreen, *tilemap, transform);
            return;
        }
        // The step between cells includes the gap: size 1 and gap 0.25 make 1.25, so local x = 5
        // falls on cell 4.
        const Vector3 pitch = grid != nullptr ? grid->CellSize() + grid->CellGap() : Vector3(1, 1, 0);
        const std::optional<CellRange> range = VisibleCells(transform, pitch, visible);
        // The cache is tried last, once the range is known and the material is plain. When it
        // returns false, control falls through to the direct drawing below.
        if (range && m_ChunkCaching && plain &&
            m_Chunks->Draw(painter, *tilemap, *pixels, range->XMin, range->XMax, range->YMin, range->YMax, DrawCell))
            return;
        const auto drawOnScreen = [&](Vector3Int cell, const Tilemap::Cell& painted)
        { DrawAdjustedCell(painter, material, painted, ToRectF(pixels->OnScreen(pixels->Cell(cell)))); };
        // A view wider than the map has nothing to skip: walking the rows would cost more.
        if (range && range->Count() < tilemap->TileCount())
            tilemap->ForEachCellIn(range->XMin, range->XMax, range->YMin, range->YMax, drawOnScreen);
        else
            tilemap->ForEachCell(drawOnScreen);
    }
} // namespace Engine::World2D
