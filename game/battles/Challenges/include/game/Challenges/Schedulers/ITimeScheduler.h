#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace Scripts::Runtime::Challenges
{
    // The current window of a scheduler.
    struct ScheduleDetails
    {
        Engine::DateTime Started;
        Engine::DateTime EndIn;
        Engine::TimeSpan Lenght;
    };

    // Decides when a challenge's window is open, in the device's local time.
    class ITimeScheduler
    {
    public:
        virtual ~ITimeScheduler() = default;

        virtual bool Running() const = 0;
        virtual bool Expired() const = 0;
        virtual const ScheduleDetails& Details() const = 0;
        // Opens a window that covers now, or closes the running one once it is over; true while
        // a window is open.
        virtual bool TryToSchedule(Engine::DateTime now) = 0;
        // Zero when not running.
        virtual Engine::TimeSpan GetRemainingTime(Engine::DateTime now) const = 0;
        // The start of the current or next window (it may lie in the past on the start day).
        virtual Engine::DateTime GetClosestScheduleTime(Engine::DateTime now) = 0;
    };
} // namespace Scripts::Runtime::Challenges
