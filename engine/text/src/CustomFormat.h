#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the custom date and time formats share: the digit layouts and the way a format is
// split into runs of one specifier letter and literal text.
namespace Engine::Text::detail
{
    [[noreturn]] void ThrowBadFormat();

    // Zero-padded to `width` digits, a minus sign ahead of the padding.
    std::string Padded(int64_t value, int width);

    // The first `count` digits of the seven-digit tick fraction; trimmed of trailing zeros
    // for the 'F' form.
    std::string TickFraction(int64_t fractionTicks, int count, bool trim);

    // Quoted text, a backslash escape or the '%' ahead of a lone specifier at `i`: appends the
    // literal text, sets `run` to the characters it took and returns true. False for anything else.
    bool AppendLiteral(std::string_view format, size_t i, size_t& run, std::string& out);

    // Each run of one repeated character that is not literal text goes to
    // `specifier(out, c, run)`, which may take fewer characters by lowering `run`.
    template <typename Specifier> std::string FormatCustomRuns(std::string_view format, Specifier&& specifier)
    {
        std::string out;
        for (size_t i = 0; i < format.size();)
        {
            const char c = format[i];
            size_t run = 1;
            while (i + run < format.size() && format[i + run] == c)
                ++run;
            if (!AppendLiteral(format, i, run, out))
                specifier(out, c, run);
            i += run;
        }
        return out;
    }
} // namespace Engine::Text::detail
