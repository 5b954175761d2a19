#pragma once

#include "engine/render/RenderTypes.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Rectangle fills and copies written straight into the rows of a 32-bit ARGB surface, for the
// headless renderer. They give the same pixels as SDL's software renderer (SDL 2.26) for the
// same rectangles, blend and clip, many times faster: SDL fills and blends one pixel at a time
// through generic code. Large plain fills go through pixman; the blends keep SDL's truncating
// divisions by 255 (pixman's compositing rounds to nearest, a step apart), four or eight
// pixels at a time.
namespace Engine::Render::Raster
{
    // A block of ARGB8888 pixels (0xAARRGGBB), rows top first.
    struct Pixels
    {
        uint32_t* Data = nullptr;
        int Width = 0;
        int Height = 0;
        // Pixels from one row to the next.
        int Stride = 0;
    };

    // Whole pixels with the origin at the top left, as SDL_Rect.
    struct Box
    {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;

        bool Empty() const { return w <= 0 || h <= 0; }
    };

    Box Intersect(const Box& a, const Box& b);

    inline uint32_t ToArgb(Rgba32 color)
    {
        return static_cast<uint32_t>(color.a) << 24 | static_cast<uint32_t>(color.r) << 16 |
               static_cast<uint32_t>(color.g) << 8 | color.b;
    }

    // Every pixel of area set to value (SDL_FillRect). area must lie inside the target.
    void Fill(const Pixels& target, const Box& area, uint32_t value);

    // Every pixel of the target outside the boxes set to value.
    void FillOutside(const Pixels& target, std::span<const Box> boxes, uint32_t value);

    // Whether every pixel's alpha is 255.
    bool AllOpaque(const uint32_t* pixels, size_t count);

    // color blended over area the way SDL blends a fill in SDL_BLENDMODE_BLEND.
    void BlendFill(const Pixels& target, const Box& area, Rgba32 color);

    // The pixels of source (rows of sourceStride pixels) from (sourceX, sourceY) written over
    // area as they are: what an untinted copy of opaque pixels gives.
    void Copy(const Pixels& target, const Box& area, const uint32_t* source, int sourceStride, int sourceX,
              int sourceY);

    // The pixels of source (rows of sourceStride pixels) from (sourceX, sourceY) blended over
    // area, as SDL's unscaled copy of a texture in SDL_BLENDMODE_BLEND with tint as its colour
    // and alpha modulation. SDL blends an unmodulated copy (a white tint) by a different
    // rounding than a modulated one; both are kept.
    void BlendCopy(const Pixels& target, const Box& area, const uint32_t* source, int sourceStride, int sourceX,
                   int sourceY, Rgba32 tint);
} // namespace Engine::Render::Raster
