/*
 * Builds caption text from numbers, flags and patterns, each function working only on its
 * arguments and sharing no state.
 */
#include "TextFormat.h"

#include <charconv>
#include <cmath>

namespace Scripts::Runtime::Units::TextFormat
{
    std::string Float(float value)
    {
        if (std::isnan(value))
            return "NaN";
        if (std::isinf(value))
            return value > 0 ? "\xE2\x88\x9E" : "-\xE2\x88\x9E";
        // Without an exponent the largest float takes 39 digits and the tiniest ones roughly 50
        // characters, so 64 are enough. No terminator is written, hence the string is cut at the
        // returned end pointer.
        char buffer[64];
        const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
        if (written.ec != std::errc{})
            return "0";
        return std::string(buffer, written.ptr);
    }

    std::string Bool(bool value)
    {
        return value ? "True" : "False";
    }

    std::string Format(std::string_view pattern, const std::vector<std::string>& args)
    {
        std::string text;
        text.reserve(pattern.size());
        size_t i = 0;
        while (i < pattern.size())
        {
            if (pattern[i] == '{')
            {
                const size_t close = pattern.find('}', i + 1);
                if (close != std::string_view::npos && close > i + 1)
                {
                    const std::string_view digits = pattern.substr(i + 1, close - i - 1);
                    size_t index = 0;
                    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                    // The number must fill the whole space between the braces, so "{0:F1}" is not
                    // a placeholder. Inserted arguments are not scanned again.
                    if (parsed.ec == std::errc{} && parsed.ptr == digits.data() + digits.size() && index < args.size())
                    {
                        text += args[index];
                        i = close + 1;
                        continue;
                    }
                }
            }
            // Only one character is copied before scanning goes on, so in "{{0}" the first brace
            // stays and the "{0}" after it is still replaced.
            text += pattern[i];
            ++i;
        }
        return text;
    }
} // namespace Scripts::Runtime::Units::TextFormat

namespace Scripts::Runtime::Units::TextFormat
{
    std::string WhiteSpaceFormat(int64_t value)
    {
        const bool negative = value < 0;
        // The magnitude as unsigned, so the smallest value has one too.
        uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        std::string digits = std::to_string(magnitude);
        std::string grouped;
        const size_t length = digits.size();
        for (size_t i = 0; i < length; ++i)
        {
            // A blank goes in where the digits left are a multiple of three: for 1234567 before i
            // = 1 (six left) and i = 4 (three left). The test on i keeps 123456 from starting with
            // a blank.
            if (i > 0 && (length - i) % 3 == 0)
                grouped += ' ';
            grouped += digits[i];
        }
        return negative ? "-" + grouped : grouped;
    }
} // namespace Scripts::Runtime::Units::TextFormat
