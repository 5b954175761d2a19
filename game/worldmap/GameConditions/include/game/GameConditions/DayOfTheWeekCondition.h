/*
 * Compares the weekday of the time service's current time with a fixed day. SetContexts stores the
 * service's address without owning it, so the service must outlive the condition, and IsTrue reads
 * the clock anew on each call.
 */
#pragma once

#include "engine/text/DateTime.h"
#include "framework/Commands/Conditions/Condition.h"
#include "framework/Core/ITimeService.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"

namespace Scripts::Runtime::Commands::Conditions
{
    // Today (local calendar) is that day of the week.
    class DayOfTheWeekCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit DayOfTheWeekCondition(Engine::DayOfWeek mDay) : m_Day(mDay) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            m_TimeService = &RequiredService<Korvel::Framework::Core::ITimeService>(locator, TypeName());
        }
        bool IsTrue() override
        {
            // The unset check must stay on the left: when it reports true, && skips the call
            // through m_TimeService and the result is false.
            return !ContextUnset(m_TimeService, TypeName()) && m_TimeService->Now().DayOfWeek() == m_Day;
        }
        std::string_view TypeName() const override { return "DayOfTheWeekCondition"; }

    private:
        Engine::DayOfWeek m_Day;
        const Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
