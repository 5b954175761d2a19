#pragma once

#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Screens::Popups
{
    // What the chest-reward popup shows and grants.
    struct ChestRewardScreenData
    {
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> Rewards;
        // The chest whose picture goes with the rewards; none for rewards without a chest.
        const Korvel::Framework::MetaRewards::RewardChest::RewardChestType* RewardGraphic = nullptr;
        bool DoubleRewardsAvailable = false;
        std::string LocalisedMessage;
        // Already granted elsewhere: the popup only shows them.
        bool Claimed = false;
    };
} // namespace Scripts::Runtime::Screens::Popups
