#include "SoftwareRaster.h"

#include <algorithm>
#include <cstddef>

namespace Engine::Render::Raster
{
    namespace
    {
        uint32_t* Row(const Pixels& pixels, int y)
        {
            return pixels.Data + static_cast<ptrdiff_t>(y) * pixels.Stride;
        }

        uint32_t Channel(uint32_t pixel, int shift)
        {
            return (pixel >> shift) & 0xFF;
        }

        uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
        {
            return a << 24 | r << 16 | g << 8 | b;
        }

        // An unmodulated copy: SDL scales both terms by 256 (and copies opaque pixels as they are).
        void CopyRowUntinted(uint32_t* out, const uint32_t* in, int count)
        {
            for (int i = 0; i < count; ++i)
            {
                const uint32_t s = in[i];
                const uint32_t a = s >> 24;
                if (a == 0)
                    continue;
                if (a == 255)
                {
                    out[i] = s;
                    continue;
                }
                const uint32_t d = out[i];
                const uint32_t keep = 255 - a;
                auto mix = [&](uint32_t source, int shift)
                { return ((source * a) >> 8) + ((Channel(d, shift) * keep) >> 8); };
                out[i] = Pack(mix(255, 24), mix(Channel(s, 16), 16), mix(Channel(s, 8), 8), mix(Channel(s, 0), 0));
            }
        }

        // A modulated copy: the tint and the alpha applied by exact division, then blended.
        void CopyRowTinted(uint32_t* out, const uint32_t* in, int count, Rgba32 tint)
        {
            for (int i = 0; i < count; ++i)
            {
                const uint32_t s = in[i];
                const uint32_t a = Channel(s, 24) * tint.a / 255;
                uint32_t r = Channel(s, 16) * tint.r / 255;
                uint32_t g = Channel(s, 8) * tint.g / 255;
                uint32_t b = Channel(s, 0) * tint.b / 255;
                if (a < 255)
                {
                    r = r * a / 255;
                    g = g * a / 255;
                    b = b * a / 255;
                }
                const uint32_t d = out[i];
                const uint32_t keep = 255 - a;
                out[i] = Pack(a + keep * Channel(d, 24) / 255, r + keep * Channel(d, 16) / 255,
                              g + keep * Channel(d, 8) / 255, b + keep * Channel(d, 0) / 255);
            }
        }
    } // namespace

    Box Intersect(const Box& a, const Box& b)
    {
        const int x0 = std::max(a.x, b.x);
        const int y0 = std::max(a.y, b.y);
        const int x1 = std::min(a.x + a.w, b.x + b.w);
        const int y1 = std::min(a.y + a.h, b.y + b.h);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    void Fill(const Pixels& target, const Box& area, uint32_t value)
    {
        for (int y = area.y; y < area.y + area.h; ++y)
            std::fill_n(Row(target, y) + area.x, area.w, value);
    }

    void BlendFill(const Pixels& target, const Box& area, Rgba32 color)
    {
        const uint32_t a = color.a;
        if (a == 255)
        {
            Fill(target, area, ToArgb(color));
            return;
        }
        const uint32_t keep = 255 - a;
        const uint32_t r = color.r * a / 255;
        const uint32_t g = color.g * a / 255;
        const uint32_t b = color.b * a / 255;
        for (int y = area.y; y < area.y + area.h; ++y)
        {
            uint32_t* row = Row(target, y) + area.x;
            for (int i = 0; i < area.w; ++i)
            {
                const uint32_t d = row[i];
                row[i] = Pack(a + keep * Channel(d, 24) / 255, r + keep * Channel(d, 16) / 255,
                              g + keep * Channel(d, 8) / 255, b + keep * Channel(d, 0) / 255);
            }
        }
    }

    void BlendCopy(const Pixels& target, const Box& area, const uint32_t* source, int sourceStride, int sourceX,
                   int sourceY, Rgba32 tint)
    {
        const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        for (int y = 0; y < area.h; ++y)
        {
            uint32_t* out = Row(target, area.y + y) + area.x;
            const uint32_t* in = source + static_cast<ptrdiff_t>(sourceY + y) * sourceStride + sourceX;
            if (untinted)
                CopyRowUntinted(out, in, area.w);
            else
                CopyRowTinted(out, in, area.w, tint);
        }
    }
} // namespace Engine::Render::Raster
