#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <utility>

namespace Scripts::Runtime::TimedEvents
{
    class TimedEventSetting;

    // When a timed event runs: whether a run is open now and from when, how long a run has
    // left, and the starts around now for the calendar. Times are the clock's local ones. Each
    // kind names its class in "$type" inside the setting.
    class TimedEventSchedule
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventSchedule);

        virtual ~TimedEventSchedule() = default;

        // The nominal length of one run.
        virtual Engine::TimeSpan EventLenght() const = 0;
        // Whether a run is open at `now`, and its start.
        virtual std::pair<bool, Engine::DateTime> ShouldRun(const TimedEventSetting& setting,
                                                            Engine::DateTime now) const = 0;
        // What is left of the run begun at `scheduledIn`; zero or less when it is over.
        virtual Engine::TimeSpan GetRemainingTime(const TimedEventSetting& setting, Engine::DateTime scheduledIn,
                                                  Engine::DateTime now) const = 0;
        // The next (or current) start.
        virtual Engine::DateTime GetClosestScheduleTime(const TimedEventSetting& setting,
                                                        Engine::DateTime now) const = 0;
        // The previous start.
        virtual Engine::DateTime GetLastTimeScheduled(const TimedEventSetting& setting, Engine::DateTime now) const = 0;
    };
} // namespace Scripts::Runtime::TimedEvents
