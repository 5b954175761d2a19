/*
 * Implements the pieces that FormatCustomRuns and the date and time formatters build on:
 * zero-padding, the tick fraction and literal text within a format.
 */
#include "CustomFormat.h"

#include <stdexcept>

namespace Engine::Text::detail
{
    void ThrowBadFormat()
    {
        throw std::invalid_argument("Input string was not in a correct format.");
    }

    std::string Padded(int64_t value, int width)
    {
        std::string text = std::to_string(value < 0 ? -value : value);
        // Width is a minimum: 7 at width 2 gives "07", while 2024 stays whole.
        if (static_cast<int>(text.size()) < width)
            text.insert(0, static_cast<size_t>(width) - text.size(), '0');
        return value < 0 ? "-" + text : text;
    }

    std::string TickFraction(int64_t fractionTicks, int count, bool trim)
    {
        // Digits are cut, not rounded: 9999999 at count 3 gives "999".
        std::string digits = Padded(fractionTicks, 7).substr(0, static_cast<size_t>(count));
        if (trim)
        {
            // 1230000 at count 5 gives "12300", trimmed to "123"; zero gives an empty string.
            const size_t last = digits.find_last_not_of('0');
            digits = last == std::string::npos ? std::string() : digits.substr(0, last + 1);
        }
        return digits;
    }

    // On false, run keeps the length the caller measured.
    bool AppendLiteral(std::string_view format, size_t i, size_t& run, std::string& out)
    {
        const char c = format[i];
        switch (c)
        {
        case '\'':
        case '"':
        {
            const size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos)
                ThrowBadFormat();
            out.append(format.substr(i + 1, close - i - 1));
            // Counts both quotes: 'T' takes 3 characters.
            run = close - i + 1;
            return true;
        }
        case '\\':
            if (i + 1 >= format.size())
                ThrowBadFormat();
            out.push_back(format[i + 1]);
            run = 2;
            return true;
        case '%':
            // "%d": one specifier on its own.
            if (i + 1 >= format.size() || format[i + 1] == '%')
                ThrowBadFormat();
            // Takes only the percent sign, so the specifier behind it starts its own run.
            run = 1;
            return true;
        default:
            return false;
        }
    }
} // namespace Engine::Text::detail
