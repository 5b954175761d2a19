#pragma once

#include "engine/core/Color.h"
#include "engine/render/Color32.h"

#include <string>
#include <string_view>

// Hexadecimal colour texts and a few named colours.
namespace Korvel::Framework::Core::Helpers::ColorHelper
{
    // Each is HexToColor of its text ("80808080", "C8C8C880", "FFFFFFFF", "ff0000",
    // "fffc00", "00ffff", "00ff00"), fixed at compile time so no start-up order matters.
    inline constexpr Engine::Color COLOR_DISABLED{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 128 / 255.0f};
    inline constexpr Engine::Color COLOR_DISABLED2{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    inline constexpr Engine::Color COLOR_WHITE{1, 1, 1, 1};
    inline constexpr Engine::Color COLOR_AG{1, 0, 0, 1};
    inline constexpr Engine::Color COLOR_SG{1, 252 / 255.0f, 0, 1};
    inline constexpr Engine::Color COLOR_HG{0, 1, 1, 1};
    inline constexpr Engine::Color COLOR_MG{0, 1, 0, 1};

    // "RRGGBB" or "RRGGBBAA", with any "0x" and "#" removed first; alpha is 255 unless the
    // cleaned text has exactly 8 characters. Throws Extensions::FormatError for a piece
    // that is not hexadecimal and std::invalid_argument for a cleaned text shorter than 6
    // characters (counted in UTF-16 code units).
    Engine::Color HexToColor(std::string_view hex);

    // Red, green and blue as upper-case hexadecimal, no alpha, no "#".
    std::string ColorToHex(Engine::Color32 color);

    Engine::Color Copy(Engine::Color color, float aplpha);
} // namespace Korvel::Framework::Core::Helpers::ColorHelper
