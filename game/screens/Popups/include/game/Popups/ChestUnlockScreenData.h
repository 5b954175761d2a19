#pragma once

#include "framework/Currencies/CurrencyChange.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Screens::Popups
{
    // What the chest-unlock popup offers: the chest of a slot and the price to finish its
    // unlock now.
    struct ChestUnlockScreenData
    {
        int32_t SlotIndex = 0;
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardChest::RewardChest> Chest;
        Korvel::Framework::Currencies::CurrencyChange Price;
    };
} // namespace Scripts::Runtime::Screens::Popups
