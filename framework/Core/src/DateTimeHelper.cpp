/*
 * Turns seconds, milliseconds, spans and points in time into short texts, and finds the ISO 8601
 * week of a date. The overloads that take a point in time first turn it into seconds from now,
 * then go through the float overload to Digital or Countdown. The TimeSpan overload builds its own
 * text part by part and adds weeks.
 */
#include "framework/Core/Helpers/DateTimeHelper.h"

#include "engine/text/NumberFormat.h"
#include "framework/Core/TimeService.h"

namespace Korvel::Framework::Core::Helpers
{
    namespace
    {
        using Engine::Text::Format;

        Engine::TimeSpan FromFloatSeconds(float secs)
        {
            return Engine::TimeSpan::FromSeconds(static_cast<double>(secs));
        }

        // Negative once the time has passed. Narrowing to float keeps whole seconds exact only up
        // to 16,777,216, about 194 days; farther off, the result is rounded.
        float SecondsUntil(const Engine::DateTime& time)
        {
            return static_cast<float>((time - TimeService::StaticNow()).TotalSeconds());
        }

        // Picks the form by the largest unit that is at least 1 and keeps zeros below it: 3600
        // seconds give "01:00:00", 45 give "0:45".
        std::string Digital(const Engine::TimeSpan& span)
        {
            const int32_t d = span.Days();
            const int32_t h = span.Hours();
            const int32_t m = span.Minutes();
            const int32_t s = span.Seconds();
            if (d >= 1)
                return Format("{0:00}:{1:00}:{2:00}:{3:00}", {d, h, m, s});
            if (h >= 1)
                return Format("{0:00}:{1:00}:{2:00}", {h, m, s});
            if (m >= 1)
                return Format("{0:00}:{1:00}", {m, s});
            return Format("0:{0:00}", {s});
        }

        std::string Countdown(const Engine::TimeSpan& span)
        {
            const int32_t d = span.Days();
            const int32_t h = span.Hours();
            const int32_t m = span.Minutes();
            const int32_t s = span.Seconds();
            if (d >= 1)
                return Format("{0}d {1}h {2}m {3}s", {d, h, m, s});
            if (h >= 1)
                return Format("{0}h {1}m {2}s", {h, m, s});
            if (m >= 1)
                return Format("{0}m {1}s", {m, s});
            return Format("{0}s", {s});
        }
    } // namespace

    std::string DateTimeHelper::FormatTimeIntervalDigital(float secs)
    {
        return Digital(FromFloatSeconds(secs));
    }

    std::string DateTimeHelper::FormatTimeIntervalDigital(const Engine::DateTime& time)
    {
        return FormatTimeIntervalDigital(SecondsUntil(time));
    }

    std::string DateTimeHelper::FormatTimeIntervalCountdown(float secs)
    {
        return Countdown(FromFloatSeconds(secs));
    }

    std::string DateTimeHelper::FormatTimeIntervalCountDown(const Engine::DateTime& endTime)
    {
        return FormatTimeIntervalCountdown(SecondsUntil(endTime));
    }

    std::string DateTimeHelper::FormatTimeIntervalCountdown(const Engine::TimeSpan& interval, bool withSeconds,
                                                            bool hideSeconds)
    {
        std::string text;
        const int32_t days = interval.Days();
        int32_t weeks = 0;
        if (days > 6)
        {
            // Nine days give 9 / 7 = 1 week, and the days part below shows the remaining 2.
            weeks = days / 7;
            text += Format("{0}W ", {weeks});
        }
        if (days > 0)
            text += Format("{0}d ", {days - 7 * weeks});
        if (interval.Hours() > 0)
            text += Format("{0}h ", {interval.Hours()});
        if (interval.Minutes() > 0)
            text += Format("{0}m ", {interval.Minutes()});
        // Wins over withSeconds. The text keeps the space after its last part, and is empty when
        // the span is under a minute.
        if (hideSeconds)
            return text;
        if (withSeconds || interval.Seconds() >= 1)
            text += Format("{0}s", {interval.Seconds()});
        return text;
    }

    std::string DateTimeHelper::FormatTimeIntervalCountdownMiliseconds(double milliseconds)
    {
        const Engine::TimeSpan span = Engine::TimeSpan::FromMilliseconds(milliseconds);
        if (span.Minutes() != 0 || (span.Seconds() < 1 && span.Milliseconds() < 1))
            return Format("{0}s", {span.Seconds()});
        return Format("{0:F1}s", {span.TotalMilliseconds() / 1000.0});
    }

    int32_t DateTimeHelper::GetIso8601WeekOfYear(const Engine::DateTime& time)
    {
        Engine::DateTime day = time;
        const Engine::DayOfWeek weekday = day.DayOfWeek();
        // Moves these days to Thursday to Saturday of the same week, so that late December days
        // already in week 1 take the next year: Monday 30 December 2024 becomes 2 January 2025,
        // three days after that year's first week starts, and 3 / 7 + 1 = 1.
        if (weekday >= Engine::DayOfWeek::Monday && weekday <= Engine::DayOfWeek::Wednesday)
            day = day.AddDays(3);

        // The first week of a year is the first Monday-based week with at least four days
        // in that year; a day before it belongs to the last week of the year before.
        const auto firstWeekStart = [](int32_t year)
        {
            const Engine::DateTime january1(year, 1, 1);
            // Renumbers the days from Sunday = 0 to Monday = 0. Up to Thursday (3), week 1 starts
            // on or before 1 January; from Friday on, it starts the Monday after.
            const int mondayBased = (static_cast<int>(january1.DayOfWeek()) + 6) % 7;
            const int64_t startDay =
                january1.Ticks() / Engine::TimeSpan::TicksPerDay + (mondayBased <= 3 ? -mondayBased : 7 - mondayBased);
            return startDay;
        };
        const int64_t dayNumber = day.Ticks() / Engine::TimeSpan::TicksPerDay;
        int64_t start = firstWeekStart(day.Year());
        // Sunday 3 January 2021 lies before 4 January, the start for 2021, so it counts from 30
        // December 2019: 370 / 7 + 1 = 53.
        if (dayNumber < start)
            start = firstWeekStart(day.Year() - 1);
        return static_cast<int32_t>((dayNumber - start) / 7 + 1);
    }
} // namespace Korvel::Framework::Core::Helpers
