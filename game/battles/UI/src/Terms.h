#pragma once

#include <string>
#include <string_view>

namespace Scripts::UI::Terms
{
    inline constexpr std::string_view Attack = "Info/Attack";
    inline constexpr std::string_view Damage = "Info/Damage";
    inline constexpr std::string_view CriticalHit = "Info/Critical_hit";
    inline constexpr std::string_view Died = "Info/died";
    inline constexpr std::string_view Immune = "Info/Immune";

    // The current language's text of a term; a missing term gives its id (logged once).
    std::string Get(std::string_view term);
} // namespace Scripts::UI::Terms
