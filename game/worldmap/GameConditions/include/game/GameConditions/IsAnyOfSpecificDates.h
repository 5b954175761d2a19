/*
 * Tests today's date against a list of full dates that share one tolerance. The clock comes from
 * SetContexts, which must run before IsTrue.
 */
#pragma once

#include "engine/text/DateTime.h"
#include "framework/Commands/Conditions/Condition.h"
#include "framework/Core/ITimeService.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Commands::Conditions
{
    // Today lies within `tolerance` days of one of the dates (their years count).
    class IsAnyOfSpecificDates final : public Korvel::Framework::Conditions::Condition
    {
    public:
        IsAnyOfSpecificDates(std::vector<Engine::DateTime> dates, int32_t tolerance)
            : m_Dates(std::move(dates)), m_Tolerance(tolerance)
        {
        }

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "IsAnyOfSpecificDates"; }

    private:
        std::vector<Engine::DateTime> m_Dates;
        // Counted in days: with 1, the date 10 March 2024 also covers 9 and 11 March 2024, but no
        // day of 2025.
        int32_t m_Tolerance;
        const Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
