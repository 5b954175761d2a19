#pragma once

#include "engine/reflect/Describe.h"
#include "engine/text/DateTime.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "game/Challenges/Schedulers/TimeSchedulerSettings.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace Scripts::Runtime::Challenges
{
    // A window every WeekInterval-th ISO week (the weeks whose number modulo the interval is
    // WeekNumber), opening on StartDay at Hour:Minute:Second and lasting Lenght.
    class WeekInConstantIntervalTimeSchedulerSettings final : public TimeSchedulerSettings
    {
    public:
        KORVEL_SETTING(WeekInConstantIntervalTimeSchedulerSettings, TimeSchedulerSettings);

        int32_t WeekInterval = 1;
        int32_t WeekNumber = 0;
        Engine::DayOfWeek StartDay = Engine::DayOfWeek::Monday;
        int32_t Hour = 0;
        int32_t Minute = 0;
        int32_t Second = 0;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan Lenght;

        std::unique_ptr<ITimeScheduler> GetScheduler() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = WeekInConstantIntervalTimeSchedulerSettings;
            return Engine::Reflect::Record<T>("WeekInConstantIntervalTimeSchedulerSettings")
                .Base<TimeSchedulerSettings>()
                .Field("WeekInterval", &T::WeekInterval)
                .Field("WeekNumber", &T::WeekNumber)
                .Field("StartDay", &T::StartDay)
                .Field("Hour", &T::Hour)
                .Field("Minute", &T::Minute)
                .Field("Second", &T::Second)
                .Field("Lenght", &T::Lenght);
        }
    };

    // Scheduler state is never saved: after a restart the current window reopens with the same
    // start and end while its week still qualifies.
    class WeekInConstantIntervalTimeScheduler final : public ITimeScheduler
    {
    public:
        // The settings outlive the scheduler (designer data lives for the run).
        explicit WeekInConstantIntervalTimeScheduler(const WeekInConstantIntervalTimeSchedulerSettings& settings)
            : m_Settings(settings)
        {
        }

        bool Running() const override { return m_Running; }
        bool Expired() const override { return m_Expired; }
        const ScheduleDetails& Details() const override { return m_ScheduleDetails; }
        bool TryToSchedule(Engine::DateTime now) override;
        Engine::TimeSpan GetRemainingTime(Engine::DateTime now) const override;
        // Cached for 5 seconds.
        Engine::DateTime GetClosestScheduleTime(Engine::DateTime now) override;

    private:
        Engine::DateTime AtStartTime(Engine::DateTime day) const;

        bool m_Running = false;
        bool m_Expired = false;
        ScheduleDetails m_ScheduleDetails;
        const WeekInConstantIntervalTimeSchedulerSettings& m_Settings;
        std::optional<std::pair<Engine::DateTime, Engine::DateTime>> m_ClosestSchedule;
    };
} // namespace Scripts::Runtime::Challenges
