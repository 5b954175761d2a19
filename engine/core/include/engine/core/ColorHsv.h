#pragma once

#include "engine/core/Color.h"

namespace Engine
{
    // A colour as hue, saturation and value, each in [0, 1] for colours in range; the value of
    // a high-dynamic-range colour is its brightest channel and may exceed 1.
    struct Hsv
    {
        float h = 0.0f;
        float s = 0.0f;
        float v = 0.0f;

        friend constexpr bool operator==(Hsv x, Hsv y) = default;
    };

    // The conversions between RGB and HSV, as the engine's colour type offers them.
    namespace ColorHsv
    {
        // Alpha is not part of HSV. A grey has hue and saturation 0.
        Hsv RGBToHSV(const Color& color);
        // Opaque. The hue wraps around; saturation is clamped to [0, 1]. Without `hdr` every
        // channel is clamped to [0, 1]; with it a value above 1 gives channels above 1.
        Color HSVToRGB(float h, float s, float v, bool hdr = true);
    } // namespace ColorHsv
} // namespace Engine
