#pragma once

#include "engine/reflect/TypeRegistry.h"

#include <string>

namespace Scripts::Runtime::Rewards
{
    // The mark of a reward amount class in the type registry, so designer files can name it.
    struct RewardAmountClass
    {
    };

    // Files every reward amount class of the framework and the game under its class name.
    void RegisterRewardAmountClasses();

    // The registered amount class of that name; empty for another or an unknown name.
    inline Engine::Reflect::TypeRegistry::Filed<RewardAmountClass> FindRewardAmountClass(const std::string& name)
    {
        return Engine::Reflect::TypeRegistry::Find<RewardAmountClass>(name);
    }
} // namespace Scripts::Runtime::Rewards
