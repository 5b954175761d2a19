#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/text/TimeSpan.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "game/ChestSlots/ChestSlots.h"

#include <cstdint>
#include <optional>

namespace Scripts::Runtime::ChestSlots
{
    // Where a processing slot stands: the time left and how far the current timer run has got
    // (0 at its start, 1 at its end).
    struct ProcessingTime
    {
        Engine::TimeSpan TimeRemaining;
        float Progress = 0;
    };

    // A fixed row of slots that each hold one object id; a filled slot is processed on a
    // persistent timer (a limited number at a time) before it can be opened and emptied.
    class ITimedSlotSystem : public Korvel::Framework::Core::IService, public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(ITimedSlotSystem, Korvel::Framework::Core::IService, Korvel::Framework::Core::IStarteable);

        virtual int32_t SlotsCount() const = 0;
        virtual bool HaveEmptySlot() const = 0;
        // How many slots are processing now.
        virtual int32_t Processing() const = 0;
        // The first empty slot takes the object; false when none is empty.
        virtual bool FillSlot(int32_t fillObjectId) = 0;
        virtual bool EmptySlot(int32_t slotIndex) = 0;
        virtual bool ProcessSlot(int32_t slotIndex, Engine::TimeSpan processingTime) = 0;
        // A filled or processing slot becomes processed at once; std::invalid_argument for an
        // index outside the slots.
        virtual bool SkipProcessing(int32_t slotIndex) = 0;
        // True when the skip finished the processing.
        virtual bool SkipTimeFromProcessingSlot(int32_t slotIndex, Engine::TimeSpan timeToSkip) = 0;
        // The four state queries: std::invalid_argument for an index outside the slots.
        virtual SlotState GetSlotState(int32_t slotIndex) const = 0;
        virtual int32_t GetFilledObjectId(int32_t slotIndex) const = 0;
        virtual bool IsSlotFilled(int32_t slotIndex) const = 0;
        virtual bool IsSlotProcessing(int32_t slotIndex) const = 0;
        virtual int32_t GetSkipsUsedOnSlot(int32_t slotIndex) const = 0;
        virtual bool CanProcessSlot(int32_t slotIndex) const = 0;
        virtual bool CanOpenSlot(int32_t slotIndex) const = 0;
        // None unless the slot is processing.
        virtual std::optional<ProcessingTime> GetSlotProcessing(int32_t slotIndex) const = 0;
    };
} // namespace Scripts::Runtime::ChestSlots
