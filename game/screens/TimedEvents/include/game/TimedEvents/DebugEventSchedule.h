#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "game/TimedEvents/TimedEventSchedule.h"

#include <cstdint>
#include <optional>

namespace Scripts::Runtime::TimedEvents
{
    // A schedule for trying an event out: the trigger event is always due, from today at the
    // start time, so it starts again after every finish.
    class DebugEventSchedule final : public TimedEventSchedule
    {
    public:
        ENGINE_DECLARE_BASES(DebugEventSchedule, TimedEventSchedule);

        Korvel::Framework::Core::Serialization::SerializableTimeSpan EventLeght;
        // Only its time of day counts.
        Korvel::Framework::Core::Serialization::SerializableDateTime StartTime;
        // The id of the event the schedule triggers; none triggers nothing.
        std::optional<int32_t> TrigerEvent;

        Engine::TimeSpan EventLenght() const override { return EventLeght.TimeSpan(); }
        std::pair<bool, Engine::DateTime> ShouldRun(const TimedEventSetting& setting,
                                                    Engine::DateTime now) const override;
        Engine::TimeSpan GetRemainingTime(const TimedEventSetting& setting, Engine::DateTime scheduledIn,
                                          Engine::DateTime now) const override;
        Engine::DateTime GetClosestScheduleTime(const TimedEventSetting&, Engine::DateTime now) const override
        {
            return now;
        }
        Engine::DateTime GetLastTimeScheduled(const TimedEventSetting&, Engine::DateTime now) const override
        {
            return now;
        }

    private:
        bool Triggers(const TimedEventSetting& setting) const;
    };
} // namespace Scripts::Runtime::TimedEvents

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::DebugEventSchedule>()
{
    using T = Scripts::Runtime::TimedEvents::DebugEventSchedule;
    return Record<T>("DebugEventSchedule")
        .Field("EventLeght", &T::EventLeght)
        .Field("StartTime", &T::StartTime)
        .Field("TrigerEvent", &T::TrigerEvent);
}
