#pragma once

#include "engine/reflect/Describe.h"
#include "game/Conditions/ConditionDefinition.h"

#include <memory>

namespace Scripts::Runtime::Conditions
{
    // One line of a condition set: the condition and the value it must have.
    struct ConditionEntry
    {
        std::shared_ptr<ConditionDefinition> Condition;
        bool ShouldBe = true;
    };
} // namespace Scripts::Runtime::Conditions

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Conditions::ConditionEntry>()
{
    using T = Scripts::Runtime::Conditions::ConditionEntry;
    return Record<T>("ConditionEntry").Field("Condition", &T::Condition).Field("ShouldBe", &T::ShouldBe);
}
