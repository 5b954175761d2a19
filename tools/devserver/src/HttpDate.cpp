/*
 * Turns epoch seconds into HTTP and ISO 8601 date text, and reads ISO text back into epoch
 * seconds. All conversions work in UTC, whatever the machine's time zone.
 */
#include "tools/devserver/HttpDate.h"

#include <cstdio>

namespace DevServer
{
    std::string FormatHttpDate(std::time_t secondsSinceEpoch)
    {
        // Fixed English names keep the text independent of the locale; the order matches tm_wday,
        // where Sunday is 0.
        static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        std::tm utc{};
        gmtime_r(&secondsSinceEpoch, &utc);
        char text[40];
        std::snprintf(text, sizeof(text), "%s, %02d %s %04d %02d:%02d:%02d GMT", days[utc.tm_wday % 7], utc.tm_mday,
                      months[utc.tm_mon % 12], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
        return text;
    }

    std::string FormatIsoUtc(std::time_t secondsSinceEpoch)
    {
        std::tm utc{};
        gmtime_r(&secondsSinceEpoch, &utc);
        char text[80];
        std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                      utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
        return text;
    }

    std::optional<std::time_t> ParseIsoUtc(const std::string& text)
    {
        std::tm utc{};
        char zone = 0;
        int consumed = 0;
        // %n isn't counted in the result, so a full match returns 6.
        if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                        &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &consumed) != 6)
            return std::nullopt;
        size_t at = static_cast<size_t>(consumed);
        // Skips a fraction: in "2024-03-05T10:20:30.5Z" the index goes from 19 to the Z at 21.
        if (at < text.size() && text[at] == '.')
            while (++at < text.size() && text[at] >= '0' && text[at] <= '9')
            {
            }
        zone = at < text.size() ? text[at] : 0;
        // Z must be the last character; second 60 admits a leap second.
        if (zone != 'Z' || at + 1 != text.size() || utc.tm_mon < 1 || utc.tm_mon > 12 || utc.tm_mday < 1 ||
            utc.tm_mday > 31 || utc.tm_hour > 23 || utc.tm_min > 59 || utc.tm_sec > 60)
            return std::nullopt;
        // tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
        utc.tm_year -= 1900;
        utc.tm_mon -= 1;
        return timegm(&utc);
    }
} // namespace DevServer
