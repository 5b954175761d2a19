/*
 * Turns floats into display text, taking an integer path for whole values and std::to_chars for
 * the rest.
 */
#include "TextFormat.h"

#include "engine/core/MathCs.h"

#include <charconv>
#include <cmath>

namespace External_Assets::HexCombat::Scripts::Core::detail
{
    std::string FormatFloat(float value)
    {
        // Negative zero compares equal to 0.0f, so it loses its sign here.
        if (value == 0.0f)
            return "0";
        // The bound keeps the value within int range before it is truncated; 3.0 gives "3", while
        // 2e9 goes to std::to_chars.
        if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 1e9f)
            return std::to_string(Engine::MathCs::TruncToInt(value));
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        return std::string(buffer, result.ptr);
    }

    std::string FormatWhole(float value)
    {
        const double rounded = Engine::MathCs::RoundAwayFromZero(static_cast<double>(value));
        // A value such as -0.4 ends as "0" without a sign; infinities and NaN are left to
        // FormatFloat.
        if (rounded == 0.0 || !std::isfinite(rounded))
            return rounded == 0.0 ? "0" : FormatFloat(value);
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), rounded);
        return std::string(buffer, result.ptr);
    }
} // namespace External_Assets::HexCombat::Scripts::Core::detail
