/*
 * Declares the core of a slot row: a vector of slots, each joining a held object's id to a state
 * and a timer. An object goes in through FillSlot, runs under ProcessSlot and leaves through
 * EmptySlot. The slot operations are final, so a subclass such as the chest service builds on them
 * and can replace only the start-up step. Slots are handed out read-only, which keeps changes to
 * them inside this class.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Persistence/DataStorage/IDataStorage.h"
#include "game/ChestSlots/ChestSlots.h"
#include "game/ChestSlots/ITimedSlotSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Timers
{
    class ITimer;
    class ITimersManager;
} // namespace Scripts::Runtime::Timers

namespace Scripts::Runtime::ChestSlots
{
    using ChestSlotsStorage = Korvel::Framework::Persistence::DataStorage::IDataStorage<std::shared_ptr<ChestSlots>>;

    // The slot row over the timers manager: each slot's timer is "ChestSlot_{index}", so
    // processing goes on while the game is closed. Every change is saved at once through the
    // owner's storage. It raises no events: views poll it.
    class TimedSlotSystem : public virtual ITimedSlotSystem
    {
    public:
        ENGINE_DECLARE_BASES(TimedSlotSystem, ITimedSlotSystem);

        struct Slot
        {
            // Slot views also use -1 for nothing shown, so a real object with that id would never
            // be drawn.
            int32_t FilledObject = -1;
            SlotState State = SlotState::Empty;
            std::shared_ptr<Timers::ITimer> Progress;
            int32_t SkipsUsed = 0;
        };

        TimedSlotSystem(int32_t size, Timers::ITimersManager* timersManager,
                        std::shared_ptr<ChestSlotsStorage> dataStorage, int32_t concurrentProcessSize);
        ~TimedSlotSystem() override;

        // Slot 2 gives "ChestSlot_2". The older chest bar relies on the same names, so a new
        // format here would part the two.
        static std::string TimerIdentification(int32_t slotIndex);

        const std::vector<Slot>& Slots() const { return m_Slots; }
        int32_t ConcurrentProcessSize() const { return m_ConcurrentProcessSize; }
        Timers::ITimersManager* TimersManager() const { return m_TimersManager; }
        // Dereferences the pointer, so the storage given at construction must not be null.
        ChestSlotsStorage& DataStorage() const { return *m_DataStorage; }

        // Loads the saved slots; restored processing slots take up their saved timers.
        void OnStart() override;

        // ITimedSlotSystem is a virtual base, so a class that also derives from
        // IZelvanChestSlotsService has one copy of it, and these final methods serve both sides.
        int32_t SlotsCount() const final;
        bool HaveEmptySlot() const final;
        int32_t Processing() const final;
        bool FillSlot(int32_t fillObjectId) final;
        bool EmptySlot(int32_t slotIndex) final;
        bool ProcessSlot(int32_t slotIndex, Engine::TimeSpan processingTime) final;
        bool SkipProcessing(int32_t slotIndex) final;
        bool SkipTimeFromProcessingSlot(int32_t slotIndex, Engine::TimeSpan timeToSkip) final;
        SlotState GetSlotState(int32_t slotIndex) const final;
        int32_t GetFilledObjectId(int32_t slotIndex) const final;
        bool IsSlotFilled(int32_t slotIndex) const final;
        bool IsSlotProcessing(int32_t slotIndex) const final;
        int32_t GetSkipsUsedOnSlot(int32_t slotIndex) const final;
        // Slot views ask this before CanOpenSlot and IsSlotProcessing, so true here hides the
        // other two.
        bool CanProcessSlot(int32_t slotIndex) const final;
        bool CanOpenSlot(int32_t slotIndex) const final;
        // Slot views dereference the result once IsSlotProcessing is true, so the two must agree.
        std::optional<ProcessingTime> GetSlotProcessing(int32_t slotIndex) const final;

    private:
        bool InRange(int32_t slotIndex) const;
        const Slot& Checked(int32_t slotIndex) const;
        void LoadState(const ChestSlots& data);
        void OnSlotExpired(Timers::ITimer& timer, Engine::TimeSpan sinceExpiry);
        void Complete(Slot& slot);
        void Release(Slot& slot);
        void Save();

        std::vector<Slot> m_Slots;
        int32_t m_ConcurrentProcessSize;
        // A raw pointer that is not owned, so the manager has to outlive its use here.
        Timers::ITimersManager* m_TimersManager;
        std::shared_ptr<ChestSlotsStorage> m_DataStorage;
    };
} // namespace Scripts::Runtime::ChestSlots
