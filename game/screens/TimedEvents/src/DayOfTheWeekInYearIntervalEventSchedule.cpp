/*
 * Decides whether a weekly slot, given by day, start time and length, is running now, and finds
 * its nearest slots before and after. WeekMatches picks the ISO weeks that count, AtStartTime puts
 * the start time on a date, and the rest shift that date by whole days. Weeks run Monday to
 * Sunday, so Sunday needs its own handling wherever day numbers are compared.
 */
#include "game/TimedEvents/DayOfTheWeekInYearIntervalEventSchedule.h"

#include "framework/Core/Helpers/DateTimeHelper.h"

namespace Scripts::Runtime::TimedEvents
{
    using Engine::DayOfWeek;
    using Korvel::Framework::Core::Helpers::DateTimeHelper;

    namespace
    {
        int32_t DayNumber(DayOfWeek day)
        {
            return static_cast<int32_t>(day);
        }
    } // namespace

    // Divider 0 names a single week of the year, and testing it first also keeps the modulo below
    // from dividing by zero. Otherwise Divider 2 with WeekModulo 1 takes the odd weeks: 11 % 2 ==
    // 1 matches, 12 does not.
    bool DayOfTheWeekInYearIntervalEventSchedule::WeekMatches(int32_t week) const
    {
        if (Divider == 0)
            return week == WeekModulo;
        if (Divider == -1)
            return WeekModulo == 0;
        return week % Divider == WeekModulo;
    }

    int32_t DayOfTheWeekInYearIntervalEventSchedule::CompareDays(DayOfWeek a, DayOfWeek b)
    {
        if (a == b)
            return 0;
        if (a == DayOfWeek::Sunday || (b != DayOfWeek::Sunday && DayNumber(a) > DayNumber(b)))
            return 1;
        return -1;
    }

    Engine::DateTime DayOfTheWeekInYearIntervalEventSchedule::AtStartTime(Engine::DateTime day) const
    {
        return day.Date() + StartTime.DateTime().TimeOfDay();
    }

    std::pair<bool, Engine::DateTime> DayOfTheWeekInYearIntervalEventSchedule::ShouldRun(const TimedEventSetting&,
                                                                                         Engine::DateTime now) const
    {
        if (!WeekMatches(DateTimeHelper::GetIso8601WeekOfYear(now)))
            return {false, now};
        int32_t today = DayNumber(now.DayOfWeek());
        int32_t slotDay = DayNumber(Day);
        if (now.DayOfWeek() == DayOfWeek::Sunday)
        {
            // The ISO week ends on Sunday: count Monday first.
            today = 6;
            slotDay = Day == DayOfWeek::Sunday ? 6 : slotDay - 1;
        }
        // On a Sunday with a Wednesday slot, today is 6 and slotDay is 3 - 1 = 2, so the start
        // lies four days back.
        const Engine::DateTime start = AtStartTime(now).AddDays(slotDay - today);
        if (slotDay > today)
            return {false, now};
        // The start is inside the slot and the end is outside it.
        if (now < start + Lenght.TimeSpan() && start <= now)
            return {true, start};
        return {false, now};
    }

    // Turns negative once the slot is over.
    Engine::TimeSpan DayOfTheWeekInYearIntervalEventSchedule::GetRemainingTime(const TimedEventSetting&,
                                                                               Engine::DateTime scheduledIn,
                                                                               Engine::DateTime now) const
    {
        return scheduledIn + Lenght.TimeSpan() - now;
    }

    Engine::DateTime DayOfTheWeekInYearIntervalEventSchedule::GetClosestScheduleTime(const TimedEventSetting&,
                                                                                     Engine::DateTime now) const
    {
        const int32_t week = DateTimeHelper::GetIso8601WeekOfYear(now);
        const bool afterWednesday = CompareDays(Day, DayOfWeek::Wednesday) == 1;
        int32_t weeks = 0;
        // Exactly Divider weeks are tried, from this week for a Thursday to Sunday slot and from
        // the next week otherwise. On a Tuesday of week 11 with Divider 2 and WeekModulo 1, Friday
        // gives 5 - 2 = 3 days ahead, while Monday skips to week 13: 1 - 2 + 14 = 13 days.
        for (int32_t i = afterWednesday ? 0 : 1; i <= (afterWednesday ? Divider - 1 : Divider); ++i)
            if (WeekMatches(week + i))
            {
                weeks = i;
                break;
            }
        return AtStartTime(now).AddDays(DayNumber(Day) - DayNumber(now.DayOfWeek()) + 7 * weeks);
    }

    Engine::DateTime DayOfTheWeekInYearIntervalEventSchedule::GetLastTimeScheduled(const TimedEventSetting&,
                                                                                   Engine::DateTime now) const
    {
        const int32_t week = DateTimeHelper::GetIso8601WeekOfYear(now);
        const bool afterWednesday = CompareDays(Day, DayOfWeek::Wednesday) == 1;
        int32_t weeks = 0;
        // The mirror of the search above: early slots may count this week, later ones start a week
        // back. On that same Tuesday, Monday gives -1 day and Friday goes back to week 9: 5 - 2 -
        // 14 = -11 days.
        for (int32_t i = afterWednesday ? 1 : 0; i <= (afterWednesday ? Divider : Divider - 1); ++i)
            if (WeekMatches(week - i))
            {
                weeks = i;
                break;
            }
        return AtStartTime(now).AddDays(DayNumber(Day) - DayNumber(now.DayOfWeek()) - 7 * weeks);
    }
} // namespace Scripts::Runtime::TimedEvents
