/*
 * Tests the current date from the time service against the first days of January. The service is
 * fetched in SetContexts, which has to come before the first IsTrue.
 */
#pragma once

#include "framework/Commands/Conditions/Condition.h"
#include "framework/Core/ITimeService.h"
#include "game/Commands/Conditions/RequiredService.h"

namespace Scripts::Runtime::Commands::Conditions
{
    // From 1 to 7 January of the local calendar.
    class IsNewYearWeek final : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            // Keeps only a pointer; the service has to outlive this condition's use of it.
            m_time = &RequiredService<Korvel::Framework::Core::ITimeService>(locator, TypeName());
        }
        bool IsTrue() override
        {
            const Engine::DateTime today = m_time->Now();
            // The year plays no part: 1 and 7 January pass in any year, 8 January does not.
            return today.Month() == 1 && today.Day() > 0 && today.Day() < 8;
        }
        std::string_view TypeName() const override { return "IsNewYearWeek"; }

    private:
        const Korvel::Framework::Core::ITimeService* m_time = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
