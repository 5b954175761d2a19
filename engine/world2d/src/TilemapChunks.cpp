/*
 * Keeps blocks of a tilemap as textures and redraws only those that are out of date. Draw chooses
 * the block size for the scale, then asks IsCurrent about each block in view, calls Build where
 * needed and copies the texture to the screen. Whether a block is out of date follows from the
 * tilemap's revisions and the sprites noted when it was built. A separate count of draws decides
 * when an unseen block is dropped.
 */
#include "TilemapChunks.h"

#include "engine/core/MathCs.h"
#include "engine/render/TextureCapture.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Engine::World2D
{
    namespace
    {
        // Blocks not drawn for this many draws give their texture back.
        constexpr uint64_t UnseenDraws = 120;
        // Limits the block however small its cells are on the screen.
        constexpr int32_t MaxCellsPerChunk = 64;
        // A view over more blocks than this (a map zoomed far out) is drawn cell by cell.
        constexpr int64_t MaxChunksInView = 1024;

        int32_t FloorDiv(int32_t value, int32_t by)
        {
            // Rounds down, so that with 32 cells a block cell -1 belongs to block -1 and not to
            // block 0.
            return MathCs::FloorToInt(static_cast<double>(value) / by);
        }

        uint64_t ChunkKey(int32_t x, int32_t y)
        {
            return static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(y);
        }
    } // namespace

    // Doubles the size from one region up and keeps the last that fits. At a pitch of 8 pixels, 64
    // cells would need 64 * 8 + 1 = 513 pixels, one too many, so the result is smaller.
    int32_t TilemapChunks::CellsPerChunk(const TilemapPixels& pixels)
    {
        const float pitch = std::max(pixels.PitchPixelsX(), pixels.PitchPixelsY());
        // The negated test refuses NaN as well as a pitch of 0, for which every size would seem to
        // fit.
        if (!(pitch > 0) || !std::isfinite(pitch))
            return 0;
        int32_t cells = 0;
        // One pixel more for the rounding of the block's two edges.
        for (int32_t n = Tilemap::RegionCells;
             n <= MaxCellsPerChunk && static_cast<float>(n) * pitch + 1 <= MaxChunkPixels; n *= 2)
            cells = n;
        return cells;
    }

    bool TilemapChunks::Draw(Render::Painter& painter, const Tilemap& tilemap, const TilemapPixels& pixels,
                             int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax, const CellPainter& drawCell)
    {
        const int32_t n = CellsPerChunk(pixels);
        if (n == 0 || m_NoTargets)
            return false;
        // Counted in 64 bits because the range of cells may be very wide. Both ends belong to it:
        // cells 0 to 63 in blocks of 32 give 1 - 0 + 1 = 2.
        const int64_t across = static_cast<int64_t>(FloorDiv(xMax, n)) - FloorDiv(xMin, n) + 1;
        const int64_t down = static_cast<int64_t>(FloorDiv(yMax, n)) - FloorDiv(yMin, n) + 1;
        if (across * down > MaxChunksInView)
            return false;
        // Textures hold pixels of one scale and keys count blocks of one size, so a change in
        // either makes all of them useless.
        if (!m_Scale || !m_Scale->SameScale(pixels) || n != m_CellsPerChunk)
        {
            m_Chunks.clear();
            m_CellsPerChunk = n;
        }
        m_Scale = pixels;
        ++m_Draws;
        for (int32_t cy = FloorDiv(yMin, n); cy <= FloorDiv(yMax, n); ++cy)
            for (int32_t cx = FloorDiv(xMin, n); cx <= FloorDiv(xMax, n); ++cx)
            {
                // A block seen for the first time is created here with Built false, which sends it
                // to Build.
                Chunk& chunk = m_Chunks[ChunkKey(cx, cy)];
                if (!IsCurrent(chunk, tilemap, cx * n, cy * n) &&
                    !Build(chunk, painter, tilemap, pixels, cx * n, cy * n, drawCell))
                {
                    m_NoTargets = true;
                    m_Chunks.clear();
                    return false;
                }
                chunk.LastDrawn = m_Draws;
                // A block without painted cells stays in the map too, so it need not be searched
                // again at every draw.
                if (chunk.Texture)
                    painter.DrawTexture(chunk.Texture, ToRectF(pixels.OnScreen(chunk.Box)), {0, 0, 1, 1},
                                        {255, 255, 255, 255});
            }
        // Runs after the loop, when the blocks just shown already carry the current draw count.
        LetGoOfUnseen();
        return true;
    }

    bool TilemapChunks::IsCurrent(Chunk& chunk, const Tilemap& tilemap, int32_t x, int32_t y) const
    {
        if (!chunk.Built)
            return false;
        // While the map's revision stands still, the regions need no second look. After an edit
        // elsewhere each region is compared with BuiltAt: a block built at 5 whose regions last
        // changed at 4 is still right at revision 9, and only CheckedAt moves on.
        if (chunk.CheckedAt != tilemap.Revision())
        {
            const int32_t n = m_CellsPerChunk;
            for (int32_t ry = Tilemap::RegionOf(y); ry <= Tilemap::RegionOf(y + n - 1); ++ry)
                for (int32_t rx = Tilemap::RegionOf(x); rx <= Tilemap::RegionOf(x + n - 1); ++rx)
                    if (tilemap.RegionRevision(rx, ry) > chunk.BuiltAt)
                        return false;
            chunk.CheckedAt = tilemap.Revision();
        }
        // No cell of the block changed, so its cells still hold the tiles drawn and each
        // pointer is alive.
        for (const auto& [tile, sprite] : chunk.Looks)
            if (tile->TileSprite != sprite)
                return false;
        return true;
    }

    // Goes over the cells twice: first to find the box they cover and note their sprites, then to
    // draw them into a texture of that size.
    bool TilemapChunks::Build(Chunk& chunk, Render::Painter& painter, const Tilemap& tilemap,
                              const TilemapPixels& pixels, int32_t x, int32_t y, const CellPainter& drawCell)
    {
        const int32_t n = m_CellsPerChunk;
        chunk.Texture.reset();
        chunk.Looks.clear();
        chunk.BuiltAt = chunk.CheckedAt = tilemap.Revision();
        chunk.Built = true;
        // The texture covers the painted cells only: a sparse block (a figure, fog with holes)
        // copies no more than it shows.
        bool painted = false;
        // Many cells may show the same tile, and its sprite needs to be noted only once.
        std::unordered_set<const Tile*> seen;
        int left = 0, bottom = 0, right = 0, top = 0;
        tilemap.ForEachCellIn(x, x + n - 1, y, y + n - 1,
                              [&](Vector3Int cell, const Tilemap::Cell& look)
                              {
                                  const Render::RectI box = pixels.Cell(cell);
                                  if (IsEmpty(box))
                                      return;
                                  const Tile* tile = look.TileAsset.get();
                                  if (seen.insert(tile).second)
                                      chunk.Looks.emplace_back(tile, tile->TileSprite);
                                  // The first cell sets the edges outright; comparing with the
                                  // initial zeros would stretch the box to the map's origin.
                                  left = painted ? std::min(left, box.x) : box.x;
                                  bottom = painted ? std::min(bottom, box.y) : box.y;
                                  right = painted ? std::max(right, box.x + box.width) : box.x + box.width;
                                  top = painted ? std::max(top, box.y + box.height) : box.y + box.height;
                                  painted = true;
                              });
        // Nothing to draw is a success: the block counts as built, with no texture.
        if (!painted)
            return true;
        // The box is relative to the map's origin, not the screen, so the texture can be used
        // again when the view scrolls.
        chunk.Box = {left, bottom, right - left, top - bottom};

        const Render::SizeI size{chunk.Box.width, chunk.Box.height};
        chunk.Texture =
            Render::CaptureToTexture(painter, size,
                                     [&](Render::Painter& into)
                                     {
                                         tilemap.ForEachCellIn(x, x + n - 1, y, y + n - 1,
                                                               [&](Vector3Int cell, const Tilemap::Cell& look)
                                                               {
                                                                   Render::RectI box = pixels.Cell(cell);
                                                                   // Moves the box's lower corner to the texture's
                                                                   // origin. With a box starting at -32, a cell at -16
                                                                   // is drawn at 16.
                                                                   box.x -= chunk.Box.x;
                                                                   box.y -= chunk.Box.y;
                                                                   drawCell(into, look, ToRectF(box));
                                                               });
                                     });
        // Draw takes this as a sign that textures cannot be drawn into and does not try again.
        if (!chunk.Texture)
            return false;
        ++m_Builds;
        return true;
    }

    void TilemapChunks::LetGoOfUnseen()
    {
        // A block last drawn at 10 is kept through draw 130 and dropped at 131.
        std::erase_if(m_Chunks, [&](const auto& entry) { return entry.second.LastDrawn + UnseenDraws < m_Draws; });
    }
} // namespace Engine::World2D
