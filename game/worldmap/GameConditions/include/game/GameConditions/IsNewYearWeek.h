/*
 * Fixes the inherited month-and-days test to month 1, days 1 to 7, and adds just its own type
 * name.
 */
#pragma once

#include "game/GameConditions/MonthDaysCondition.h"

namespace Scripts::Runtime::Commands::Conditions
{
    // From 1 to 7 January.
    class IsNewYearWeek final : public MonthDaysCondition
    {
    public:
        IsNewYearWeek() : MonthDaysCondition(1, 1, 7) {}
        std::string_view TypeName() const override { return "IsNewYearWeek"; }
    };
} // namespace Scripts::Runtime::Commands::Conditions
