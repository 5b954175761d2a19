#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Commands/Conditions/Condition.h"
#include "game/Conditions/ConditionDefinition.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <cstdint>
#include <string_view>

namespace Scripts::Runtime::TimedEvents
{
    class ITimedEventsSystem;
}

namespace Scripts::Runtime::Boothstrap
{
    // True while a timed event of the given id runs.
    class TimedEventActiveCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit TimedEventActiveCondition(int32_t eventGameId) : m_EventId(eventGameId) {}

        // Takes the timed events system from the locator (the game context's general locator);
        // a missing one stops with the guard's error.
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "TimedEventActiveCondition"; }

    private:
        int32_t m_EventId;
        TimedEvents::ITimedEventsSystem* m_EventSystem = nullptr;
    };

    // A timed event is running; the running events are the timed events system's.
    class TimedEventActiveConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventActiveConditionDefinition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override
        {
            return std::make_shared<TimedEventActiveCondition>(Event.Id());
        }

        TimedEvents::TimedEventSettingReference Event;
    };
} // namespace Scripts::Runtime::Boothstrap

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::TimedEventActiveConditionDefinition>()
{
    using T = Scripts::Runtime::Boothstrap::TimedEventActiveConditionDefinition;
    return Record<T>("TimedEventActiveConditionDefinition").Field("Event", &T::Event);
}
