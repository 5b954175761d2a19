/*
 * Tests the time service's present date against a stretch of days within one month. The
 * constructor is protected, so a derived class supplies the month and the days, while getting the
 * service and making the test happen here. The year is not looked at, so the condition comes true
 * again every year.
 */
#pragma once

#include "framework/Commands/Conditions/Condition.h"
#include "framework/Core/ITimeService.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"

#include <cstdint>

namespace Scripts::Runtime::Commands::Conditions
{
    // Today (local calendar) is one of the days, first to last inclusive, of the month.
    class MonthDaysCondition : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            m_time = &RequiredService<Korvel::Framework::Core::ITimeService>(locator, TypeName());
        }
        bool IsTrue() override
        {
            if (ContextUnset(m_time, TypeName()))
                return false;
            const Engine::DateTime today = m_time->Now();
            // With month 12 and days 24 to 26, December 26 passes and December 27 does not.
            return today.Month() == m_Month && today.Day() >= m_FirstDay && today.Day() <= m_LastDay;
        }

    protected:
        MonthDaysCondition(int32_t month, int32_t firstDay, int32_t lastDay)
            : m_Month(month), m_FirstDay(firstDay), m_LastDay(lastDay)
        {
        }

    private:
        int32_t m_Month;
        int32_t m_FirstDay;
        int32_t m_LastDay;
        const Korvel::Framework::Core::ITimeService* m_time = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
