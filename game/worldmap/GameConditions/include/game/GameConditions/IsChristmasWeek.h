/*
 * Fixes the inherited month-and-days test to month 12, days 24 to 31, and adds just its own type
 * name.
 */
#pragma once

#include "game/GameConditions/MonthDaysCondition.h"

namespace Scripts::Runtime::Commands::Conditions
{
    // From 24 to 31 December.
    class IsChristmasWeek final : public MonthDaysCondition
    {
    public:
        IsChristmasWeek() : MonthDaysCondition(12, 24, 31) {}
        std::string_view TypeName() const override { return "IsChristmasWeek"; }
    };
} // namespace Scripts::Runtime::Commands::Conditions
