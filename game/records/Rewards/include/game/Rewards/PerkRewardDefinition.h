#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // A perk draw of a chest's rank entry.
    struct PerkRewardDefinition
    {
        int32_t Count = 1;
        // In percent.
        float Chance = 100;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::PerkRewardDefinition>()
{
    using T = Scripts::Runtime::Rewards::PerkRewardDefinition;
    return Record<T>("PerkRewardDefinition").Field("Count", &T::Count).Field("Chance", &T::Chance);
}
