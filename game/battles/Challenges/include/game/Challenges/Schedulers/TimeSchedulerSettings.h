/*
 * Splits a scheduler into a constant settings record and the object that holds its running state:
 * a derived record overrides GetScheduler, and the caller owns the ITimeScheduler it returns.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"
#include "game/Challenges/Schedulers/ITimeScheduler.h"

#include <memory>

namespace Scripts::Runtime::Challenges
{
    // A scheduler record (sub-collection "Schedulers").
    class TimeSchedulerSettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_ABSTRACT_SETTING(TimeSchedulerSettings, Korvel::Framework::Settings::SettingObject);

        // A new scheduler bound to this record.
        virtual std::unique_ptr<ITimeScheduler> GetScheduler() const = 0;

    protected:
        TimeSchedulerSettings() = default;
        // Protected, so outside code cannot copy a record through this base and slice off the
        // derived fields.
        TimeSchedulerSettings(const TimeSchedulerSettings&) = default;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            // Adds no fields of its own, but derived records name this type as their Base, which
            // links them to SettingObject's description.
            return Engine::Reflect::Record<TimeSchedulerSettings>("TimeSchedulerSettings")
                .Base<Korvel::Framework::Settings::SettingObject>();
        }
    };
} // namespace Scripts::Runtime::Challenges
