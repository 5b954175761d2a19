/*
 * Tests the ISO week of the time service's current time against a modulo and divider. IsTrue reads
 * the clock at every ask and leaves the arithmetic to the static WeekMatches, which needs no
 * service.
 */
#include "game/Conditions/WeekOfYearModuloConditionDefinition.h"

#include "framework/Commands/RequiredService.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Core/ITimeService.h"

namespace Scripts::Runtime::Conditions
{
    bool WeekOfYearModuloCondition::WeekMatches(int32_t week, int32_t modulo, int32_t divider)
    {
        if (divider == 0)
            return week == modulo;
        // Answered outright: the remainder by -1 is 0, but the lowest int by -1 overflows.
        const int32_t remainder = divider == -1 ? 0 : week % divider;
        // Week 53 with divider 2 leaves 1, so it meets modulo 1 and not 0. Modulo 2 with divider 2
        // is never met.
        return remainder == modulo;
    }

    void WeekOfYearModuloCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_TimeService =
            &Korvel::Framework::Commands::RequiredService<Korvel::Framework::Core::ITimeService>(locator, TypeName());
    }

    bool WeekOfYearModuloCondition::IsTrue()
    {
        using Korvel::Framework::Core::Helpers::DateTimeHelper;
        // Needs the service pointer that SetContexts stores.
        return WeekMatches(DateTimeHelper::GetIso8601WeekOfYear(m_TimeService->Now()), Modulo, Divider);
    }
} // namespace Scripts::Runtime::Conditions
