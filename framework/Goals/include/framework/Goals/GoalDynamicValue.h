#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>

namespace Korvel::Framework::Goals
{
    // The player's progress on one goal, at run time and in the timed goal sets' saved data.
    struct GoalDynamicValue
    {
        int32_t Id = 0;
        // The baseline of an interval goal has been taken.
        bool _initialised = false;
        int32_t _baseValue = 0;
        // Not clamped: it may pass the target or fall below zero.
        int32_t Value = 0;
        bool IsFinished = false;
        bool IsClaimed = false;

        static GoalDynamicValue Fresh(int32_t id)
        {
            GoalDynamicValue value;
            value.Id = id;
            return value;
        }
    };
} // namespace Korvel::Framework::Goals

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Goals::GoalDynamicValue>()
{
    using T = Korvel::Framework::Goals::GoalDynamicValue;
    return Record<T>("GoalDynamicValue")
        .Field("Id", &T::Id)
        .Field("_initialised", &T::_initialised)
        .Field("_baseValue", &T::_baseValue)
        .Field("Value", &T::Value)
        .Field("IsFinished", &T::IsFinished)
        .Field("IsClaimed", &T::IsClaimed);
}
