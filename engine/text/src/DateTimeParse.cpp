/*
 * Turns date text shaped like yyyy-MM-ddTHH:mm:ss.f+hh:mm into a UTC DateTime, or gives an empty
 * optional when the text does not fit. One cursor, `at`, moves left to right through the helpers,
 * so the parts are read in text order: date, then the optional time, fraction and offset. Only
 * when the whole text has been consumed is the DateTime built and shifted by the offset.
 */
#include "engine/text/DateTimeParse.h"

#include "engine/core/MathCs.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <exception>

namespace Engine::Text
{
    namespace
    {
        // Reads `count` digits at `at`, moving past them.
        bool Digits(std::string_view text, size_t& at, size_t count, int32_t& value)
        {
            // The length test comes first so the loop stays inside `text`. On failure `at` has not
            // moved, but `value` may already hold part of a number.
            if (at + count > text.size())
                return false;
            value = 0;
            for (size_t i = 0; i < count; ++i)
            {
                const char c = text[at + i];
                if (!std::isdigit(static_cast<unsigned char>(c)))
                    return false;
                value = value * 10 + (c - '0');
            }
            at += count;
            return true;
        }

        bool Expect(std::string_view text, size_t& at, char c)
        {
            if (at >= text.size() || text[at] != c)
                return false;
            ++at;
            return true;
        }
    } // namespace

    std::optional<DateTime> ParseUtc(std::string_view text)
    {
        size_t at = 0;
        int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) ||
            !Expect(text, at, '-') || !Digits(text, at, 2, day))
            return std::nullopt;
        if (at < text.size() && (text[at] == 'T' || text[at] == ' '))
        {
            ++at;
            if (!Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute))
                return std::nullopt;
            // Seconds are optional, but a second colon commits to them: the comma operator steps
            // over it before the two digits are read.
            if (at < text.size() && text[at] == ':' && (++at, !Digits(text, at, 2, second)))
                return std::nullopt;
        }
        int64_t fraction = 0;
        if (at < text.size() && text[at] == '.')
        {
            ++at;
            int64_t scale = TimeSpan::TicksPerSecond;
            const size_t start = at;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            {
                // Each digit is worth a tenth of the one before, so ".25" adds 2 tenths and 5
                // hundredths of TicksPerSecond. Once `scale` is down to 1, further digits are
                // consumed but add nothing.
                if (scale > 1)
                {
                    scale /= 10;
                    fraction += (text[at] - '0') * scale;
                }
                ++at;
            }
            if (at == start)
                return std::nullopt;
        }
        std::optional<int64_t> offsetSeconds;
        if (at < text.size() && (text[at] == 'Z' || text[at] == 'z'))
        {
            ++at;
            offsetSeconds = 0;
        }
        else if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        {
            const int sign = text[at] == '-' ? -1 : 1;
            ++at;
            int32_t offsetHours = 0, offsetMinutes = 0;
            if (!Digits(text, at, 2, offsetHours))
                return std::nullopt;
            // The result is ignored because the colon is optional: "+05:30" and "+0530" both give
            // 19800 seconds.
            Expect(text, at, ':');
            if (!Digits(text, at, 2, offsetMinutes))
                return std::nullopt;
            offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
        }
        if (at != text.size())
            return std::nullopt;
        try
        {
            // The local offset below comes from two separate clock reads, so it is rounded to
            // whole seconds to drop the small gap between them.
            const DateTime written = DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
            // Without an offset the text is the device's local time.
            const int64_t offset = offsetSeconds ? *offsetSeconds
                                                 : MathCs::SaturatingCast<int64_t>(std::round(
                                                       (DateTime::Now() - DateTime::UtcNow()).TotalSeconds()));
            // A positive offset is ahead of UTC and is taken away: 10:00 at +02:00, an offset of
            // 7200, becomes 08:00.
            const DateTime utc = written.AddTicks(-offset * TimeSpan::TicksPerSecond);
            return DateTime(utc.Ticks(), DateTimeKind::Utc);
        }
        catch (const std::exception&)
        {
            return std::nullopt;
        }
    }
} // namespace Engine::Text
