#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "game/TimedEvents/TimedEventSchedule.h"

#include <cstdint>

namespace Scripts::Runtime::TimedEvents
{
    // One designer interval of dates, repeated every year. Once a year's interval is over, the
    // interval moves to the year of the moment asked about.
    class DateIntervalEventSchedule final : public TimedEventSchedule
    {
    public:
        ENGINE_DECLARE_BASES(DateIntervalEventSchedule, TimedEventSchedule);

        Korvel::Framework::Core::Serialization::SerializableDateTime StartDate;
        Korvel::Framework::Core::Serialization::SerializableDateTime EndDate;

        Engine::TimeSpan EventLenght() const override;
        std::pair<bool, Engine::DateTime> ShouldRun(const TimedEventSetting& setting,
                                                    Engine::DateTime now) const override;
        Engine::TimeSpan GetRemainingTime(const TimedEventSetting& setting, Engine::DateTime scheduledIn,
                                          Engine::DateTime now) const override;
        Engine::DateTime GetClosestScheduleTime(const TimedEventSetting& setting, Engine::DateTime now) const override;
        Engine::DateTime GetLastTimeScheduled(const TimedEventSetting& setting, Engine::DateTime now) const override;

        // The years the authored interval is moved by for the moment.
        int32_t YearShift(Engine::DateTime moment) const;
    };
} // namespace Scripts::Runtime::TimedEvents

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::DateIntervalEventSchedule>()
{
    using T = Scripts::Runtime::TimedEvents::DateIntervalEventSchedule;
    return Record<T>("DateIntervalEventSchedule").Field("StartDate", &T::StartDate).Field("EndDate", &T::EndDate);
}
