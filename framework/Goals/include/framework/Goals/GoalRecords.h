#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Goals/GoalDynamicValue.h"

#include <cstdint>
#include <vector>

namespace Korvel::Framework::Goals
{
    // A goal's progress as the chain, the multiple-goals board and the daily goals save it:
    // the same content as GoalDynamicValue under other names.
    struct GoalData
    {
        int32_t Id = 0;
        bool Initialised = false;
        bool Finished = false;
        int32_t BaseValue = 0;
        int32_t Value = 0;
        bool IsClaimed = false;

        static GoalData From(const GoalDynamicValue& value)
        {
            return {value.Id, value._initialised, value.IsFinished, value._baseValue, value.Value, value.IsClaimed};
        }
        GoalDynamicValue ToDynamicValue() const
        {
            GoalDynamicValue value;
            value.Id = Id;
            value._initialised = Initialised;
            value.IsFinished = Finished;
            value._baseValue = BaseValue;
            value.Value = Value;
            value.IsClaimed = IsClaimed;
            return value;
        }
    };

    struct GoalSystem
    {
        int32_t ActiveGoalId = 0;
        std::vector<GoalData> Data;
    };

    struct DailyGoalsData
    {
        std::vector<GoalData> Data;
    };

    enum class GoalCreationState : int32_t
    {
        None = 0,
        NotCreated = 1,
        Created = 2,
    };

    // A timed goal set's period start, whether its list was built, and its progress.
    struct TimedGoalData
    {
        Core::Serialization::SerializableDateTime LastCompleted;
        GoalCreationState CreationState = GoalCreationState::None;
        std::vector<GoalDynamicValue> GoalValues;
    };
} // namespace Korvel::Framework::Goals

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Goals::GoalData>()
{
    using T = Korvel::Framework::Goals::GoalData;
    return Record<T>("GoalData")
        .Field("Id", &T::Id)
        .Field("Initialised", &T::Initialised)
        .Field("Finished", &T::Finished)
        .Field("BaseValue", &T::BaseValue)
        .Field("Value", &T::Value)
        .Field("IsClaimed", &T::IsClaimed);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Goals::GoalSystem>()
{
    using T = Korvel::Framework::Goals::GoalSystem;
    return Record<T>("GoalSystem").Field("ActiveGoalId", &T::ActiveGoalId).Field("Data", &T::Data);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Goals::DailyGoalsData>()
{
    using T = Korvel::Framework::Goals::DailyGoalsData;
    return Record<T>("DailyGoalsData").Field("Data", &T::Data);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Goals::TimedGoalData>()
{
    using T = Korvel::Framework::Goals::TimedGoalData;
    return Record<T>("TimedGoalData")
        .Field("LastCompleted", &T::LastCompleted)
        .Field("CreationState", &T::CreationState)
        .Field("GoalValues", &T::GoalValues);
}
