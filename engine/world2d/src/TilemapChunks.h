#pragma once

#include "TilemapPixels.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture2D.h"
#include "engine/world2d/Tilemap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::World2D
{
    // A tilemap drawn from square blocks of cells, each drawn once into a texture of its own at
    // the view's scale and then copied to the screen at whole pixels. A block is drawn again
    // when a cell in it changes, a tile it shows is given another sprite in place, or the scale
    // changes; blocks unseen for a while are let go.
    class TilemapChunks
    {
    public:
        // Draws one cell over its box in the current target's pixels.
        using CellPainter = std::function<void(Render::Painter&, const Tilemap::Cell&, const Render::RectF&)>;

        // No texture is made larger than this a side.
        static constexpr int32_t MaxChunkPixels = 512;

        // Cells a side of a block at this scale, a multiple of the tilemap's region; 0 when even
        // the smallest block would be too large (the cells are then drawn one by one).
        static int32_t CellsPerChunk(const TilemapPixels& pixels);

        // Draws the blocks that hold cells x in [xMin, xMax], y in [yMin, yMax]. False when
        // the scale makes the blocks too large or the view holds too many of them, and from
        // then on when the renderer cannot draw into a texture: the caller then draws the
        // cells itself.
        bool Draw(Render::Painter& painter, const Tilemap& tilemap, const TilemapPixels& pixels, int32_t xMin,
                  int32_t xMax, int32_t yMin, int32_t yMax, const CellPainter& drawCell);

        // Blocks kept, and blocks drawn into their textures since this was made.
        int ChunkCount() const { return static_cast<int>(m_Chunks.size()); }
        int BuildCount() const { return m_Builds; }

    private:
        struct Chunk
        {
            // Null for a block without painted cells.
            std::shared_ptr<Render::Texture2D> Texture;
            Render::RectI Box;
            // The tilemap's revision when it was drawn and when it was last found right.
            uint64_t BuiltAt = 0;
            uint64_t CheckedAt = 0;
            uint64_t LastDrawn = 0;
            bool Built = false;
            // Each tile the block shows with the sprite it had then: a tile is shared and can
            // be changed in place without the tilemap seeing it.
            std::vector<std::pair<const Tile*, std::shared_ptr<Render::Sprite>>> Looks;
        };

        // Whether no cell of the block at cell (x, y), nor a tile it shows, changed since it was
        // drawn.
        bool IsCurrent(Chunk& chunk, const Tilemap& tilemap, int32_t x, int32_t y) const;
        // False when the renderer cannot draw into a texture.
        bool Build(Chunk& chunk, Render::Painter& painter, const Tilemap& tilemap, const TilemapPixels& pixels,
                   int32_t x, int32_t y, const CellPainter& drawCell);
        void LetGoOfUnseen();

        std::unordered_map<uint64_t, Chunk> m_Chunks;
        std::optional<TilemapPixels> m_Scale;
        int32_t m_CellsPerChunk = 0;
        uint64_t m_Draws = 0;
        int m_Builds = 0;
        bool m_NoTargets = false;
    };
} // namespace Engine::World2D
