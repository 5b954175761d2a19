#pragma once

#include "engine/reflect/Describe.h"
#include "game/Rewards/ChooseOneRewardsDefinitionCollection.h"

#include <string>

namespace Scripts::Runtime::Rewards
{
    // A named group of a chest's rank entry from which one weighted definition is rolled.
    struct ChooseOneRewardGroup
    {
        std::string GroupName;
        ChooseOneRewardsDefinitionCollection RewardDefinitions;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ChooseOneRewardGroup>()
{
    using T = Scripts::Runtime::Rewards::ChooseOneRewardGroup;
    return Record<T>("ChooseOneRewardGroup")
        .Field("GroupName", &T::GroupName)
        .Field("RewardDefinitions", &T::RewardDefinitions);
}
