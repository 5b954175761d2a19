/*
 * Tests whether today lies within a number of days of one configured date or of several. Today is
 * taken from the time service on each call, without its time of day. Both conditions end in
 * WithinDays; IsSpecificDate can also ignore the year, and then tries its date in the years around
 * today through BuildDateInYear.
 */
#include "game/GameConditions/IsSpecificDate.h"

#include "game/GameConditions/IsAnyOfSpecificDates.h"

#include "engine/text/TimeSpan.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"

#include <algorithm>

namespace Scripts::Runtime::Commands::Conditions
{
    void IsSpecificDate::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_TimeService = &RequiredService<Korvel::Framework::Core::ITimeService>(locator, TypeName());
    }

    bool IsSpecificDate::IsTrue()
    {
        if (ContextUnset(m_TimeService, TypeName()))
            return false;
        const Engine::DateTime today = m_TimeService->Now().Date();
        if (m_AlsoCheckYear)
            return IsWithinTolerance(today, m_Date.Date());
        // The window can cross New Year, so the years on both sides are tried. For 31 December
        // with tolerance 2 and today 1 January 2025, the targets in 2025 and 2026 miss, but the
        // one in 2024 is a day away.
        for (int32_t offset : {-1, 0, 1})
        {
            const auto target = BuildDateInYear(m_Date, today.Year() + offset);
            if (target.has_value() && IsWithinTolerance(today, *target))
                return true;
        }
        return false;
    }

    namespace
    {
        // Compared in days, so a window at either end of the calendar needs no date outside it.
        bool WithinDays(Engine::DateTime today, Engine::DateTime target, int32_t tolerance)
        {
            // Whole division drops the time of day. Both ends are included: tolerance 1 accepts
            // the day before, the day itself and the day after, while a negative tolerance accepts
            // nothing.
            const int64_t day = today.Ticks() / Engine::TimeSpan::TicksPerDay;
            const int64_t targetDay = target.Ticks() / Engine::TimeSpan::TicksPerDay;
            return targetDay - tolerance <= day && day <= targetDay + tolerance;
        }
    } // namespace

    bool IsSpecificDate::IsWithinTolerance(Engine::DateTime today, Engine::DateTime target) const
    {
        return WithinDays(today, target, m_Tolerance);
    }

    void IsAnyOfSpecificDates::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_TimeService = &RequiredService<Korvel::Framework::Core::ITimeService>(locator, TypeName());
    }

    bool IsAnyOfSpecificDates::IsTrue()
    {
        if (ContextUnset(m_TimeService, TypeName()))
            return false;
        const Engine::DateTime today = m_TimeService->Now().Date();
        // The year counts here, unlike in IsSpecificDate without its year check. An empty list
        // answers false.
        for (const Engine::DateTime& date : m_Dates)
            if (WithinDays(today, date.Date(), m_Tolerance))
                return true;
        return false;
    }

    std::optional<Engine::DateTime> IsSpecificDate::BuildDateInYear(Engine::DateTime source, int32_t year)
    {
        // Today in year 1 leads to a request for year 0; the empty result makes IsTrue skip that
        // target.
        if (year < 1 || year > 9999)
            return std::nullopt;
        // 29 February becomes 28 February in a year such as 2023, where the day would otherwise
        // not exist.
        const int32_t day = std::min(source.Day(), Engine::DateTime::DaysInMonth(year, source.Month()));
        return Engine::DateTime(year, source.Month(), day);
    }
} // namespace Scripts::Runtime::Commands::Conditions
