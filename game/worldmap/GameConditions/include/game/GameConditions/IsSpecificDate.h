#pragma once

#include "engine/text/DateTime.h"
#include "framework/Commands/Conditions/Condition.h"
#include "framework/Core/ITimeService.h"

#include <cstdint>
#include <optional>

namespace Scripts::Runtime::Commands::Conditions
{
    // Today lies within `tolerance` days of the date (both ends included): of that year only,
    // or, without the year, of its anniversary in any year, so that a window across New Year
    // matches on both sides of it.
    class IsSpecificDate final : public Korvel::Framework::Conditions::Condition
    {
    public:
        IsSpecificDate(Engine::DateTime mDate, bool mAlsoCheckYear, int32_t tolerance)
            : m_Date(mDate), m_AlsoCheckYear(mAlsoCheckYear), m_Tolerance(tolerance)
        {
        }

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "IsSpecificDate"; }

        bool IsWithinTolerance(Engine::DateTime today, Engine::DateTime target) const;
        // The source's month and day in that year (a day past the month's end becomes its last
        // day), at midnight; none for a year outside 1 to 9999.
        static std::optional<Engine::DateTime> BuildDateInYear(Engine::DateTime source, int32_t year);

    private:
        Engine::DateTime m_Date;
        bool m_AlsoCheckYear;
        int32_t m_Tolerance;
        const Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
