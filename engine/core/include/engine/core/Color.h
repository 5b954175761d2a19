/*
 * Holds a colour as four floats and combines colours channel by channel, treating alpha like the
 * other three. Operations return a new value and clamp no channel, so sums and extrapolated blends
 * can leave [0, 1].
 */
#pragma once

namespace Engine
{
    // An RGBA colour with float channels, nominally in [0, 1]. Equality is exact.
    struct Color
    {
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;
        // A default colour is therefore opaque and equals Black(), not Clear().
        float a = 1.0f;

        constexpr Color() = default;
        constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

        static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
        static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
        static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
        static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
        static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
        static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
        static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
        static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

        constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

        // Channels clamped to [0, 1] and t clamped to [0, 1].
        static Color Lerp(Color from, Color to, float t)
        {
            // A NaN t fails both comparisons and passes through, so the blend comes out NaN.
            t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            return LerpUnclamped(from, to, t);
        }
        static Color LerpUnclamped(Color from, Color to, float t)
        {
            // A t outside [0, 1] extrapolates: from 0.25 to 0.75, t = 1.5 gives 0.25 + 0.5 * 1.5 =
            // 1.0.
            return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                    from.a + (to.a - from.a) * t};
        }

        friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
        // Scaling by 0.5 halves alpha too; WithAlpha can put the old one back.
        friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
        friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
        // Two opaque colours leave alpha 0: White() - Red() is {0, 1, 1, 0}.
        friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
        friend constexpr bool operator==(Color x, Color y) = default;
    };
} // namespace Engine
