#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <string>

namespace Korvel::Framework::Core::Helpers
{
    // Short texts for timers and countdowns. Seconds and milliseconds become a span of
    // whole milliseconds first (halves away from zero). Numbers follow the current culture.
    class DateTimeHelper
    {
    public:
        // "dd:hh:mm:ss", "hh:mm:ss", "mm:ss" or "0:ss", by the largest non-zero component.
        static std::string FormatTimeIntervalDigital(float secs);
        // The same for the time from the local now to `time`.
        static std::string FormatTimeIntervalDigital(const Engine::DateTime& time);

        // "1d 2h 3m 4s", "2h 3m 4s", "3m 4s" or "4s".
        static std::string FormatTimeIntervalCountdown(float secs);
        static std::string FormatTimeIntervalCountDown(const Engine::DateTime& endTime);

        // Weeks, days, hours and minutes as "1W 2d 3h 4m ", then the seconds as "5s" when
        // asked for or at least 1, unless they are hidden.
        static std::string FormatTimeIntervalCountdown(const Engine::TimeSpan& interval, bool withSeconds,
                                                       bool hideSeconds);

        // "5s", or "1.5s" below a minute when there is a fraction.
        static std::string FormatTimeIntervalCountdownMiliseconds(double milliseconds);

        // The ISO 8601 week number.
        static int32_t GetIso8601WeekOfYear(const Engine::DateTime& time);
    };
} // namespace Korvel::Framework::Core::Helpers
