#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "game/TimedEvents/TimedEventSchedule.h"

#include <cstdint>

namespace Scripts::Runtime::TimedEvents
{
    // A weekly slot (a day and a time of day, for a length) in every ISO week whose number
    // leaves WeekModulo when divided by Divider. The week runs Monday to Sunday.
    class DayOfTheWeekInYearIntervalEventSchedule final : public TimedEventSchedule
    {
    public:
        ENGINE_DECLARE_BASES(DayOfTheWeekInYearIntervalEventSchedule, TimedEventSchedule);

        int32_t WeekModulo = 0;
        int32_t Divider = 1;
        Engine::DayOfWeek Day = Engine::DayOfWeek::Sunday;
        // Only its time of day counts.
        Korvel::Framework::Core::Serialization::SerializableDateTime StartTime;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan Lenght;

        Engine::TimeSpan EventLenght() const override { return Lenght.TimeSpan(); }
        std::pair<bool, Engine::DateTime> ShouldRun(const TimedEventSetting& setting,
                                                    Engine::DateTime now) const override;
        Engine::TimeSpan GetRemainingTime(const TimedEventSetting& setting, Engine::DateTime scheduledIn,
                                          Engine::DateTime now) const override;
        Engine::DateTime GetClosestScheduleTime(const TimedEventSetting& setting, Engine::DateTime now) const override;
        Engine::DateTime GetLastTimeScheduled(const TimedEventSetting& setting, Engine::DateTime now) const override;

        // Whether the ISO week number is one of the slot's weeks. The remainder truncates, so
        // a negative number never matches a non-negative modulo; Divider 0 compares the number
        // itself, Divider -1 always leaves 0.
        bool WeekMatches(int32_t week) const;
        // 0 when equal; 1 when `a` comes later in a week that runs Monday to Sunday; else -1.
        static int32_t CompareDays(Engine::DayOfWeek a, Engine::DayOfWeek b);

    private:
        Engine::DateTime AtStartTime(Engine::DateTime day) const;
    };
} // namespace Scripts::Runtime::TimedEvents

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::DayOfTheWeekInYearIntervalEventSchedule>()
{
    using T = Scripts::Runtime::TimedEvents::DayOfTheWeekInYearIntervalEventSchedule;
    return Record<T>("DayOfTheWeekInYearIntervalEventSchedule")
        .Field("WeekModulo", &T::WeekModulo)
        .Field("Divider", &T::Divider)
        .Field("Day", &T::Day)
        .Field("StartTime", &T::StartTime)
        .Field("Lenght", &T::Lenght);
}
