#pragma once

#include "engine/core/Color.h"

#include <cstdint>

namespace Korvel::Framework::Visuals::DynamicMaterial
{
    // The colour comparisons of the dynamic materials.
    struct ColorHash
    {
        // h(r) ^ (h(g) << 2) ^ (h(b) >> 2) ^ (h(a) >> 1) on 32-bit signed integers, h of a float
        // being its bit pattern (both zeros 0, every NaN as positive infinity).
        static int32_t Of(Engine::Color color);
        static bool EqualByHash(Engine::Color a, Engine::Color b) { return Of(a) == Of(b); }
        // The squared distance as 4-vectors is at least 9.9999994e-11.
        static bool ApproximatelyDifferent(Engine::Color a, Engine::Color b);
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial

#include <string>

namespace Korvel::Framework::Visuals::DynamicMaterial
{
    // RRGGBBAA in upper-case hexadecimal, each channel ×255 rounded half away from zero and
    // clamped to 0..255.
    std::string ToHtmlStringRGBAFast(Engine::Color color);
} // namespace Korvel::Framework::Visuals::DynamicMaterial
