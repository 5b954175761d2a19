/*
 * Moves a configured date window by whole years and answers from the moved dates whether an event
 * runs, when it starts and how long it has left. No state is kept between calls.
 */
#include "game/TimedEvents/DateIntervalEventSchedule.h"

namespace Scripts::Runtime::TimedEvents
{
    // Zero up to and including EndDate, so a window still ahead is not moved. For 1 to 10 June
    // 2023, 5 June 2025 gives 2.
    int32_t DateIntervalEventSchedule::YearShift(Engine::DateTime moment) const
    {
        return moment > EndDate.DateTime() ? moment.Year() - StartDate.DateTime().Year() : 0;
    }

    Engine::TimeSpan DateIntervalEventSchedule::EventLenght() const
    {
        return EndDate.DateTime() - StartDate.DateTime();
    }

    std::pair<bool, Engine::DateTime> DateIntervalEventSchedule::ShouldRun(const TimedEventSetting&,
                                                                           Engine::DateTime now) const
    {
        const int32_t shift = YearShift(now);
        const Engine::DateTime start = StartDate.DateTime().AddYears(shift);
        const Engine::DateTime end = EndDate.DateTime().AddYears(shift);
        // The start is inclusive and the end exclusive.
        return {start <= now && now < end, start};
    }

    Engine::TimeSpan DateIntervalEventSchedule::GetRemainingTime(const TimedEventSetting&, Engine::DateTime scheduledIn,
                                                                 Engine::DateTime now) const
    {
        // Measured from the year the run began in, so a run over new year keeps its end.
        return EndDate.DateTime().AddYears(YearShift(scheduledIn.Date())) - now;
    }

    Engine::DateTime DateIntervalEventSchedule::GetClosestScheduleTime(const TimedEventSetting&,
                                                                       Engine::DateTime now) const
    {
        // Can lie before now: for that June window, 1 August 2025 still gives 1 June 2025.
        return StartDate.DateTime().AddYears(YearShift(now));
    }

    Engine::DateTime DateIntervalEventSchedule::GetLastTimeScheduled(const TimedEventSetting&,
                                                                     Engine::DateTime now) const
    {
        return StartDate.DateTime().AddYears(YearShift(now) - 1);
    }
} // namespace Scripts::Runtime::TimedEvents
