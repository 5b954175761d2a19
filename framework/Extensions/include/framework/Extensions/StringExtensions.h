#pragma once

#include "engine/core/Vector2Int.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Korvel::Framework::Core::Extensions::StringExtensions
{
    // Every run of decimal digits, joined without separators and read as a number: signs,
    // points and group separators are dropped ("-4.5" gives 45). 0 when there are no
    // digits or the number does not fit.
    int32_t ExtractNumber(std::string_view text);
    int64_t ExtractBigNumber(std::string_view text);
    float ExtractDecimalNumber(std::string_view text);

    // Composite formatting ("{0}", "{1,-8}", "{{") with strings. Throws FormatError for a
    // malformed pattern or a placeholder beyond the arguments.
    std::string Format(std::string_view pattern, std::span<const std::string> args);

    // "4" when x equals y, otherwise "3 - 5" (with the separator between blanks).
    std::string AsText(const Engine::Vector2Int& vector, std::string_view separator = "-");

    // The first character lowered by the culture-independent rule; null or empty as given.
    std::string FirstCharToLower(std::string_view str);

    bool IsNullOrWhiteSpace(std::string_view str);
    bool IsNullOrWhiteSpace(const std::string* str);
    bool IsNullOrEmpty(std::string_view str);
    bool IsNullOrEmpty(const std::string* str);
} // namespace Korvel::Framework::Core::Extensions::StringExtensions
