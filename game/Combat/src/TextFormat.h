#pragma once

#include <string>

namespace External_Assets::HexCombat::Scripts::Core::detail
{
    // A float the way the game's default number text writes it: whole numbers without a
    // decimal point, others in their shortest round-trip form; negative zero as "0".
    std::string FormatFloat(float value);

    // A float rounded to a whole number ("0" format).
    std::string FormatWhole(float value);
} // namespace External_Assets::HexCombat::Scripts::Core::detail
