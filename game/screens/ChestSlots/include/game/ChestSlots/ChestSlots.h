#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::ChestSlots
{
    // The slot states of the old chest-slot record ("Chest_Slots").
    enum class ChestSlotState : int32_t
    {
        NotDefined = 0,
        Empty = 1,
        Locked = 2,
        ReadyForUnlock = 3,
        Unlocking = 4,
        Unlocked = 5,
    };

    // The slot states of the slot system's record ("Chest_Slots_System").
    enum class SlotState : int32_t
    {
        Empty = 0,
        Filled = 1,
        Processing = 2,
        Processed = 3,
    };

    // One slot; its state is kept as a number so both numberings read into it. ChestId is -1
    // (the slot system) or 0 (the older bar) for an empty slot.
    struct ChestSlotData
    {
        int32_t SlotIndex = 0;
        int32_t ChestId = 0;
        int32_t State = 0;
        int32_t SkipsUsed = 0;
    };

    // The saved chest slots, in slot order.
    struct ChestSlots
    {
        std::vector<ChestSlotData> SlotData;
    };
} // namespace Scripts::Runtime::ChestSlots

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ChestSlots::ChestSlotData>()
{
    using T = Scripts::Runtime::ChestSlots::ChestSlotData;
    return Record<T>("ChestSlotData")
        .Field("SlotIndex", &T::SlotIndex)
        .Field("ChestId", &T::ChestId)
        .Field("State", &T::State)
        .Field("SkipsUsed", &T::SkipsUsed);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ChestSlots::ChestSlots>()
{
    using T = Scripts::Runtime::ChestSlots::ChestSlots;
    return Record<T>("ChestSlots").Field("SlotData", &T::SlotData);
}
