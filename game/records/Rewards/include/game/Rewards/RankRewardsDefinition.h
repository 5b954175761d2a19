#pragma once

#include "engine/reflect/Describe.h"
#include "game/Rewards/CardPropability.h"
#include "game/Rewards/ChestDropConfiguration.h"
#include "game/Rewards/ChestRewardsDefinitionCollection.h"
#include "game/Rewards/ChooseOneRewardGroup.h"
#include "game/Rewards/CurrencyRange.h"
#include "game/Rewards/PerkRewardDefinition.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // What a chest holds at and above one arena rank. Designer data; the chest roll reads it.
    struct RankRewardsDefinition
    {
        // The first arena rank this entry applies to.
        int32_t Rank = 0;
        std::vector<CardPropability> CardRarityRewards;
        std::vector<CurrencyRange> CurrencyRewards;
        ChestRewardsDefinitionCollection RewardsDefinitions;
        std::vector<ChooseOneRewardGroup> ChooseOneRewardGroups;
        std::vector<PerkRewardDefinition> PerkRewards;
        // Written by every rank lookup.
        float RewardScaling = 1;
        ::Scripts::Runtime::Rewards::ChestDropConfiguration ChestDropConfiguration;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::RankRewardsDefinition>()
{
    using T = Scripts::Runtime::Rewards::RankRewardsDefinition;
    return Record<T>("RankRewardsDefinition")
        .Field("Rank", &T::Rank)
        .Field("CardRarityRewards", &T::CardRarityRewards)
        .Field("CurrencyRewards", &T::CurrencyRewards)
        .Field("RewardsDefinitions", &T::RewardsDefinitions)
        .Field("ChooseOneRewardGroups", &T::ChooseOneRewardGroups)
        .Field("PerkRewards", &T::PerkRewards)
        .Field("RewardScaling", &T::RewardScaling)
        .Field("ChestDropConfiguration", &T::ChestDropConfiguration);
}
