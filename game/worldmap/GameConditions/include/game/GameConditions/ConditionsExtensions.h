#pragma once

#include "framework/Commands/Conditions/ConditionCompare.h"

#include <cstdint>

namespace Scripts::Runtime::Commands::Conditions
{
    // The comparison rule of the game's conditions: the value read from the game against the
    // condition's constant; an unknown comparison is false.
    inline bool Compare(Korvel::Framework::Conditions::ConditionCompare cond, int32_t value, int32_t compareValue)
    {
        using Korvel::Framework::Conditions::ConditionCompare;
        switch (cond)
        {
        case ConditionCompare::GREAT:
            return value > compareValue;
        case ConditionCompare::LESS:
            return value < compareValue;
        case ConditionCompare::EQUALS:
            return value == compareValue;
        case ConditionCompare::GREAT_EQUALS:
            return value >= compareValue;
        case ConditionCompare::LESS_EQUALS:
            return value <= compareValue;
        }
        return false;
    }
} // namespace Scripts::Runtime::Commands::Conditions
