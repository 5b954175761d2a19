#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace DevServer
{
    // The IMF-fixdate form of an HTTP Date header ("Sun, 06 Nov 1994 08:49:37 GMT"),
    // independent of the process locale.
    std::string FormatHttpDate(std::time_t secondsSinceEpoch);
    // "2026-03-01T12:00:00Z".
    std::string FormatIsoUtc(std::time_t secondsSinceEpoch);
    // The inverse of FormatIsoUtc (a fraction is ignored); none for any other text.
    std::optional<std::time_t> ParseIsoUtc(const std::string& text);
} // namespace DevServer
