/*
 * Resamples an image to a given size while blurring it: each result pixel is the average of four
 * source pixels taken diagonally around its centre. The offset is measured in source pixels.
 */
#include "engine/render/KawaseStep.h"

#include "engine/core/MathCs.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render
{
    PixelImage KawaseStep(const PixelImage& source, int width, int height, float offset)
    {
        PixelImage result(std::max(width, 0), std::max(height, 0));
        // An empty source yields a blank image of the requested size, and this check also keeps
        // the divisions below from a zero width or height.
        if (source.Empty() || result.Empty())
            return result;
        const float scaleX = static_cast<float>(source.Width()) / static_cast<float>(width);
        const float scaleY = static_cast<float>(source.Height()) / static_cast<float>(height);
        // Samples beyond the border repeat the edge pixel.
        const auto clampX = [&](float x) { return std::clamp(MathCs::FloorToInt(x), 0, source.Width() - 1); };
        const auto clampY = [&](float y) { return std::clamp(MathCs::FloorToInt(y), 0, source.Height() - 1); };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                // Halving a width of 4 gives a scale of 2, so x = 0 is centred at 1.0. An offset
                // of 0.5 then samples 0.5 and 1.5, which are pixels 0 and 1.
                const float cx = (static_cast<float>(x) + 0.5f) * scaleX;
                const float cy = (static_cast<float>(y) + 0.5f) * scaleY;
                int sum[4] = {0, 0, 0, 0};
                for (const float dx : {-offset, offset})
                    for (const float dy : {-offset, offset})
                    {
                        const Rgba32 p = source.Pixel(clampX(cx + dx), clampY(cy + dy));
                        sum[0] += p.r;
                        sum[1] += p.g;
                        sum[2] += p.b;
                        sum[3] += p.a;
                    }
                // Adding 2 rounds to nearest: a sum of 10 gives 3, a sum of 9 gives 2.
                result.SetPixel(x, y,
                                {static_cast<uint8_t>((sum[0] + 2) / 4), static_cast<uint8_t>((sum[1] + 2) / 4),
                                 static_cast<uint8_t>((sum[2] + 2) / 4), static_cast<uint8_t>((sum[3] + 2) / 4)});
            }
        return result;
    }
} // namespace Engine::Render
