#pragma once

#include <string_view>

namespace Korvel::Framework::Core::Extensions::detail
{
    // Three-way comparison of two texts by the current culture's collation.
    int CompareByCurrentCulture(std::string_view a, std::string_view b);
} // namespace Korvel::Framework::Core::Extensions::detail
