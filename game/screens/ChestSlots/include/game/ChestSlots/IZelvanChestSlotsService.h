#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/ChestSlots/IRepository.h"
#include "game/ChestSlots/ITimedSlotSystem.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChestReference;
}

namespace Scripts::Runtime::ChestSlots
{
    // The game's chest slots: the slot row holding chest ids, what a tap on a slot does, the
    // price of finishing an unlock now, and the chests by id.
    class IZelvanChestSlotsService : public virtual ITimedSlotSystem,
                                     public IRepository<Korvel::Framework::MetaRewards::RewardChest::RewardChest>
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanChestSlotsService, ITimedSlotSystem);

        // Opens a processed slot, starts a filled one (or offers to pay when another unlocks)
        // and offers to pay for a processing one.
        virtual void OnSlotClicked(int32_t slotIndex) = 0;
        // In gems: one per ten unscaled minutes left, nothing in the last fifteen minutes.
        virtual Korvel::Framework::Currencies::CurrencyChange GetUnlockCost(int32_t slotIndex) const = 0;
        // None for an id the chest catalogue does not hold.
        virtual const Rewards::ZelvanRewardChestReference* GetReference(int32_t id) const = 0;
    };
} // namespace Scripts::Runtime::ChestSlots
