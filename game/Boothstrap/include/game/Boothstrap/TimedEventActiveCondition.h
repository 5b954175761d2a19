#pragma once

#include "framework/Commands/Conditions/Condition.h"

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
} // namespace Scripts::Runtime::Boothstrap
