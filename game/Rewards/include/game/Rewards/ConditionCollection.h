#pragma once

#include "engine/reflect/Describe.h"

namespace Scripts::Runtime::Rewards
{
    // A set of conditions that decides when something applies (an adventure map pool). Its
    // conditions come with the adventures; a stored one reads as an empty set.
    struct ConditionCollection
    {
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ConditionCollection>()
{
    return Record<Scripts::Runtime::Rewards::ConditionCollection>("ConditionCollection");
}
