#pragma once

#include "engine/core/Color.h"

#include <string>

namespace Korvel::Framework::Core::Extensions::ColorExtensions
{
    // "#RRGGBB": each channel clamped to [0, 1] (NaN as 0), times 255, truncated (0.5 is 7F).
    // The alpha is not written.
    std::string ToHexString(const Engine::Color& color);

    Engine::Color WithAlpha(const Engine::Color& color, float alpha);
} // namespace Korvel::Framework::Core::Extensions::ColorExtensions
