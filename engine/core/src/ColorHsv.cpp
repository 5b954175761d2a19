/*
 * Converts colours between RGB and HSV, with a full turn of hue measured as 1 rather than 360.
 * Alpha does not take part: it is ignored on the way in and set to 1 on the way out, so a caller
 * that needs it must carry it over.
 */
#include "engine/core/ColorHsv.h"

#include "engine/core/MathCs.h"

#include <algorithm>
#include <cmath>

namespace Engine::ColorHsv
{
    Hsv RGBToHSV(const Color& color)
    {
        const float max = std::max({color.r, color.g, color.b});
        const float min = std::min({color.r, color.g, color.b});
        const float delta = max - min;
        Hsv hsv;
        hsv.v = max;
        // Greys and black have no hue, and both divisions below would be by zero. Only v is set
        // for them; h and s keep their defaults.
        if (max <= 0.0f || delta <= 0.0f)
            return hsv;
        hsv.s = delta / max;
        float sector = 0.0f;
        if (color.r >= max)
            sector = (color.g - color.b) / delta;
        else if (color.g >= max)
            sector = 2.0f + (color.b - color.r) / delta;
        else
            sector = 4.0f + (color.r - color.g) / delta;
        float hue = sector / 6.0f;
        // Reds leaning to blue come out negative: (1, 0, 0.5) gives sector -0.5 and hue -0.083,
        // which wraps to 0.917.
        if (hue < 0.0f)
            hue += 1.0f;
        hsv.h = hue;
        return hsv;
    }

    Color HSVToRGB(float h, float s, float v, bool hdr)
    {
        s = std::clamp(s, 0.0f, 1.0f);
        Color rgb{v, v, v, 1.0f};
        if (s > 0.0f)
        {
            float wrapped = h - std::floor(h);
            const float scaled = wrapped * 6.0f;
            // A tiny negative h can round to a wrapped value of exactly 1, making scaled 6; the
            // modulo brings that back to sector 0.
            const int sector = MathCs::FloorToInt(scaled) % 6;
            const float f = scaled - std::floor(scaled);
            const float p = v * (1.0f - s);
            const float q = v * (1.0f - s * f);
            // Across a sector p is the lowest channel, q falls and t rises. With h 0.25 and s and
            // v 1, scaled is 1.5, so sector 1 gives (0.5, 1, 0).
            const float t = v * (1.0f - s * (1.0f - f));
            switch (sector)
            {
            case 0:
                rgb = {v, t, p, 1.0f};
                break;
            case 1:
                rgb = {q, v, p, 1.0f};
                break;
            case 2:
                rgb = {p, v, t, 1.0f};
                break;
            case 3:
                rgb = {p, q, v, 1.0f};
                break;
            case 4:
                rgb = {t, p, v, 1.0f};
                break;
            default:
                rgb = {v, p, q, 1.0f};
                break;
            }
        }
        // v is not clamped on entry, so with hdr a v of 2 keeps channels above 1; otherwise they
        // are cut to 1.
        if (!hdr)
        {
            rgb.r = std::clamp(rgb.r, 0.0f, 1.0f);
            rgb.g = std::clamp(rgb.g, 0.0f, 1.0f);
            rgb.b = std::clamp(rgb.b, 0.0f, 1.0f);
        }
        return rgb;
    }
} // namespace Engine::ColorHsv
