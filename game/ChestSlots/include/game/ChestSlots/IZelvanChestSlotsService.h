#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>

namespace Scripts::Runtime::ChestSlots
{
    // The timed chest slots as a battle's chest reward asks them.
    class IZelvanChestSlotsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanChestSlotsService, Korvel::Framework::Core::IService);

        // Whether a slot is free for a chest.
        virtual bool HaveEmptySlot() const = 0;
        // The slot holds a chest (waiting, unlocking or ready); std::invalid_argument for an index
        // outside the slots.
        virtual bool IsSlotFilled(int32_t slotIndex) const = 0;
    };
} // namespace Scripts::Runtime::ChestSlots
