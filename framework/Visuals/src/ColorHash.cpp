/*
 * Reduces colours to compact forms for comparing and storing: a 32-bit hash of the four channels,
 * a distance test with a small tolerance, and an eight-digit RRGGBBAA text.
 */
#include "framework/Visuals/ColorHash.h"

#include <bit>
#include <cmath>
#include <limits>

namespace Korvel::Framework::Visuals::DynamicMaterial
{
    namespace
    {
        int32_t FloatHash(float value)
        {
            // Catches -0.0 too, which equals 0.0 but has its sign bit set and would otherwise hash
            // differently.
            if (value == 0.0f)
                return 0;
            if (std::isnan(value))
                value = std::numeric_limits<float>::infinity();
            return std::bit_cast<int32_t>(value);
        }

        int32_t ShiftLeft(int32_t value, int bits)
        {
            return static_cast<int32_t>(static_cast<uint32_t>(value) << bits);
        }
    } // namespace

    // The shifts differ per channel so that equal channels do not cancel out in the XOR: opaque
    // white, four times 0x3F800000, gives 0xD1A00000 and not 0.
    int32_t ColorHash::Of(Engine::Color color)
    {
        return FloatHash(color.r) ^ ShiftLeft(FloatHash(color.g), 2) ^ (FloatHash(color.b) >> 2) ^
               (FloatHash(color.a) >> 1);
    }

    bool ColorHash::ApproximatelyDifferent(Engine::Color a, Engine::Color b)
    {
        const float dr = a.r - b.r;
        const float dg = a.g - b.g;
        const float db = a.b - b.b;
        const float da = a.a - b.a;
        // Compares the squared distance, so the limit is a distance of about 0.00001; one step of
        // 1/255 in a channel is well above it.
        return dr * dr + dg * dg + db * db + da * da >= 9.9999994e-11f;
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial

#include <algorithm>

namespace Korvel::Framework::Visuals::DynamicMaterial
{
    std::string ToHtmlStringRGBAFast(Engine::Color color)
    {
        static constexpr char Digits[] = "0123456789ABCDEF";
        std::string text;
        text.reserve(8);
        for (float channel : {color.r, color.g, color.b, color.a})
        {
            // NaN is replaced first because clamp would let it through and its cast to int is
            // undefined. A channel of 0.5 gives 127.5, rounds to 128 and is written as "80"; 2.0
            // is clamped to "FF".
            const float scaled = std::isnan(channel) ? 0.0f : std::round(channel * 255.0f);
            const int value = static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
            text += Digits[value >> 4];
            text += Digits[value & 15];
        }
        return text;
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial
