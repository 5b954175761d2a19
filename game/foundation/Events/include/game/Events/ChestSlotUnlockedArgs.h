#pragma once

#include "game/Events/ChannelTypes.h"
#include "game/Events/StaticArgs.h"

#include <cstdint>

namespace Scripts::Runtime::Events
{
    // A chest slot was unlocked, by paying or by watching an ad.
    class ChestSlotUnlockedArgs : public StaticArgs<ChestSlotUnlockedArgs>
    {
    public:
        int32_t SlotIndex = 0;
        Korvel::Framework::MetaRewards::RewardChest::RewardChest* Chest = nullptr;
        // The slot's unlock price as the unlock popup showed it (also when an ad skipped the time).
        Korvel::Framework::Currencies::CurrencyChange* Cost = nullptr;

        static ChestSlotUnlockedArgs* Create(int32_t slotIndex,
                                             Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest,
                                             Korvel::Framework::Currencies::CurrencyChange* cost);
    };
} // namespace Scripts::Runtime::Events
