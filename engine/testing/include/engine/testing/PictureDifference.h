#pragma once

#include "engine/render/RenderTypes.h"

#include <algorithm>
#include <cstdlib>

namespace Engine::Testing
{
    // How two pictures of one size differ: the largest difference of a channel, and how many
    // pixels differ at all.
    struct PictureDifference
    {
        int Largest = 0;
        int Pixels = 0;
    };

    inline PictureDifference ComparePictures(const Render::PixelImage& a, const Render::PixelImage& b)
    {
        PictureDifference difference;
        for (int y = 0; y < std::max(a.Height(), b.Height()); ++y)
            for (int x = 0; x < std::max(a.Width(), b.Width()); ++x)
            {
                const Render::Rgba32 p = a.Pixel(x, y), q = b.Pixel(x, y);
                const int d =
                    std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
                difference.Largest = std::max(difference.Largest, d);
                difference.Pixels += d > 0 ? 1 : 0;
            }
        return difference;
    }
} // namespace Engine::Testing
