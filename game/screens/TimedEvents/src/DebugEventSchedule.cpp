/*
 * Runs the one event whose id is held in TrigerEvent, without looking at the calendar; with no id
 * set, no event is due.
 */
#include "game/TimedEvents/DebugEventSchedule.h"

#include "game/TimedEvents/TimedEventSettings.h"

namespace Scripts::Runtime::TimedEvents
{
    bool DebugEventSchedule::Triggers(const TimedEventSetting& setting) const
    {
        return TrigerEvent.has_value() && *TrigerEvent == setting.Id;
    }

    std::pair<bool, Engine::DateTime> DebugEventSchedule::ShouldRun(const TimedEventSetting& setting,
                                                                    Engine::DateTime now) const
    {
        if (!Triggers(setting))
            return {false, now};
        // The start is today's date at StartTime, so it can lie ahead of now.
        return {true, now.Date() + StartTime.DateTime().TimeOfDay()};
    }

    Engine::TimeSpan DebugEventSchedule::GetRemainingTime(const TimedEventSetting& setting,
                                                          Engine::DateTime scheduledIn, Engine::DateTime now) const
    {
        // Taking the trigger away leaves a running event no time, as does a start in an earlier
        // year.
        if (scheduledIn.Year() < now.Year() || !Triggers(setting))
            return Engine::TimeSpan::Zero();
        return scheduledIn + EventLeght.TimeSpan() - now;
    }
} // namespace Scripts::Runtime::TimedEvents
