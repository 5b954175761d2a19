#pragma once

#include "engine/text/DateTime.h"

#include <optional>
#include <string_view>

namespace Engine::Text
{
    // A date-time text as servers write it ("2026-03-01T12:00:00Z", with fractions, with an
    // offset such as "+02:00", or local time without one) in universal time; none when it is no
    // date-time.
    std::optional<DateTime> ParseUtc(std::string_view text);
} // namespace Engine::Text
