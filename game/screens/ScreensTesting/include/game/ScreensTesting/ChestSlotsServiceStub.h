/*
 * Answers each chest-slot query with a constant and does nothing on commands, so code that needs a
 * slots service runs without storage, timers or chests. No state is held: calls that would change
 * a slot return false, and later queries answer as before. The answers are not computed from one
 * another, so overriding one leaves the rest as they are.
 */
#pragma once

#include "game/ChestSlots/IZelvanChestSlotsService.h"

namespace Scripts::Testing
{
    // Chest slots that are all empty and never change; tests override what they ask.
    class ChestSlotsServiceStub : public Scripts::Runtime::ChestSlots::IZelvanChestSlotsService
    {
    public:
        ENGINE_DECLARE_BASES(ChestSlotsServiceStub, IZelvanChestSlotsService);
        using SlotState = Scripts::Runtime::ChestSlots::SlotState;
        using ProcessingTime = Scripts::Runtime::ChestSlots::ProcessingTime;

        void OnStart() override {}
        // Slots 0 to 3. The other methods ignore the index they are given, so -1 or 4 gets the
        // same answer as 0.
        int32_t SlotsCount() const override { return 4; }
        bool HaveEmptySlot() const override { return true; }
        int32_t Processing() const override { return 0; }
        bool FillSlot(int32_t) override { return false; }
        bool EmptySlot(int32_t) override { return false; }
        bool ProcessSlot(int32_t, Engine::TimeSpan) override { return false; }
        bool SkipProcessing(int32_t) override { return false; }
        bool SkipTimeFromProcessingSlot(int32_t, Engine::TimeSpan) override { return false; }
        SlotState GetSlotState(int32_t) const override { return SlotState::Empty; }
        int32_t GetFilledObjectId(int32_t) const override { return -1; }
        bool IsSlotFilled(int32_t) const override { return false; }
        bool IsSlotProcessing(int32_t) const override { return false; }
        int32_t GetSkipsUsedOnSlot(int32_t) const override { return 0; }
        bool CanProcessSlot(int32_t) const override { return false; }
        bool CanOpenSlot(int32_t) const override { return false; }
        std::optional<ProcessingTime> GetSlotProcessing(int32_t) const override { return std::nullopt; }
        void OnSlotClicked(int32_t) override {}
        Korvel::Framework::Currencies::CurrencyChange GetUnlockCost(int32_t) const override { return {}; }
        // Null here goes with the empty slot state. A test that overrides GetSlotState to report a
        // chest must also override this and Get if its caller reads that chest.
        const Scripts::Runtime::Rewards::ZelvanRewardChestReference* GetReference(int32_t) const override
        {
            return nullptr;
        }
        const Korvel::Framework::MetaRewards::RewardChest::RewardChest* Get(int32_t) const override { return nullptr; }
    };
} // namespace Scripts::Testing
