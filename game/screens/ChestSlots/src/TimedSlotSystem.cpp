/*
 * Runs a fixed row of slots that each take an object id, hold it while a timer runs and then mark
 * it as ready. A slot normally goes from Empty to Filled, Processing and Processed, and EmptySlot
 * takes it back to Empty. The vector of slots is the shared state: the public calls and the
 * timer's expiry handler both change it, and such changes end in Save, which writes the whole row.
 * On start LoadState rebuilds the row from storage and picks up running timers again by name.
 */
#include "game/ChestSlots/TimedSlotSystem.h"

#include "game/Timers/ITimer.h"
#include "game/Timers/ITimersManager.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::ChestSlots
{
    // A negative size gives a row with no slots, so FillSlot then returns false. The timers
    // manager is a raw pointer that ProcessSlot and LoadState use without a null test, so it has
    // to stay valid for as long as they may be called.
    TimedSlotSystem::TimedSlotSystem(int32_t size, Timers::ITimersManager* timersManager,
                                     std::shared_ptr<ChestSlotsStorage> dataStorage, int32_t concurrentProcessSize)
        : m_Slots(static_cast<size_t>(std::max(size, 0))), m_ConcurrentProcessSize(concurrentProcessSize),
          m_TimersManager(timersManager), m_DataStorage(std::move(dataStorage))
    {
    }

    TimedSlotSystem::~TimedSlotSystem()
    {
        // The expiry handlers hold a raw this, so they come off here: a timer that outlives this
        // object must not call it. The timers themselves are not cancelled.
        for (Slot& slot : m_Slots)
            Release(slot);
    }

    // The name is the link between a saved slot and its timer; slot 2 uses ChestSlot_2.
    // ProcessSlot creates the timer and LoadState looks it up under this name. If the two ever
    // differed, a slot saved as running would be completed on load.
    std::string TimedSlotSystem::TimerIdentification(int32_t slotIndex)
    {
        return "ChestSlot_" + std::to_string(slotIndex);
    }

    void TimedSlotSystem::OnStart()
    {
        std::shared_ptr<ChestSlots> data;
        if (m_DataStorage != nullptr && m_DataStorage->TryLoadData(data) && data != nullptr)
            LoadState(*data);
    }

    int32_t TimedSlotSystem::SlotsCount() const
    {
        return static_cast<int32_t>(m_Slots.size());
    }

    bool TimedSlotSystem::HaveEmptySlot() const
    {
        return std::any_of(m_Slots.begin(), m_Slots.end(),
                           [](const Slot& slot) { return slot.State == SlotState::Empty; });
    }

    int32_t TimedSlotSystem::Processing() const
    {
        return static_cast<int32_t>(std::count_if(
            m_Slots.begin(), m_Slots.end(), [](const Slot& slot) { return slot.State == SlotState::Processing; }));
    }

    // The empty slot with the lowest index takes the object. False means that the row was full and
    // nothing was saved.
    bool TimedSlotSystem::FillSlot(int32_t fillObjectId)
    {
        for (Slot& slot : m_Slots)
            if (slot.State == SlotState::Empty)
            {
                slot.FilledObject = fillObjectId;
                slot.State = SlotState::Filled;
                Save();
                return true;
            }
        return false;
    }

    bool TimedSlotSystem::EmptySlot(int32_t slotIndex)
    {
        if (!InRange(slotIndex))
            return false;
        Slot& slot = m_Slots[static_cast<size_t>(slotIndex)];
        // From here GetFilledObjectId reports -1 for the slot until it is filled again.
        slot.FilledObject = -1;
        slot.State = SlotState::Empty;
        slot.SkipsUsed = 0;
        Save();
        return true;
    }

    bool TimedSlotSystem::ProcessSlot(int32_t slotIndex, Engine::TimeSpan processingTime)
    {
        if (!CanProcessSlot(slotIndex))
            return false;
        Slot& slot = m_Slots[static_cast<size_t>(slotIndex)];
        slot.State = SlotState::Processing;
        slot.Progress = m_TimersManager->CreateTimer(TimerIdentification(slotIndex), processingTime);
        // The handler is added before Start, so even an expiry raised at once would reach it.
        slot.Progress->OnTimerExpired().Add({this, &TimedSlotSystem::OnSlotExpired});
        slot.Progress->Start();
        Save();
        return true;
    }

    // Finishes a slot at once, from Processing or straight from Filled without a timer. An Empty
    // or Processed slot gives false, while a bad index throws from Checked.
    bool TimedSlotSystem::SkipProcessing(int32_t slotIndex)
    {
        Checked(slotIndex);
        Slot& slot = m_Slots[static_cast<size_t>(slotIndex)];
        if (slot.State == SlotState::Processing)
        {
            // Release clears slot.Progress, so this copy is what Cancel is called on. With the
            // handler already removed, cancelling cannot come back to this slot through
            // OnSlotExpired.
            std::shared_ptr<Timers::ITimer> timer = slot.Progress;
            Release(slot);
            if (timer != nullptr)
                timer->Cancel();
        }
        else if (slot.State != SlotState::Filled)
            return false;
        slot.State = SlotState::Processed;
        Save();
        return true;
    }

    // True means that the skip finished the slot; false covers both a refused call and a timer
    // that was only shortened. With 30 minutes left, skipping 10 restarts the timer at 20 and
    // returns false, while skipping 30 or more completes the slot.
    bool TimedSlotSystem::SkipTimeFromProcessingSlot(int32_t slotIndex, Engine::TimeSpan timeToSkip)
    {
        if (!InRange(slotIndex))
            return false;
        Slot& slot = m_Slots[static_cast<size_t>(slotIndex)];
        if (slot.State != SlotState::Processing || slot.Progress == nullptr)
            return false;
        ++slot.SkipsUsed;
        const Engine::TimeSpan rest = slot.Progress->TimeRemaining() - timeToSkip;
        if (rest <= Engine::TimeSpan::Zero())
        {
            std::shared_ptr<Timers::ITimer> timer = slot.Progress;
            timer->Cancel();
            Complete(slot);
            return true;
        }
        slot.Progress->Restart(rest);
        Save();
        return false;
    }

    SlotState TimedSlotSystem::GetSlotState(int32_t slotIndex) const
    {
        return Checked(slotIndex).State;
    }

    int32_t TimedSlotSystem::GetFilledObjectId(int32_t slotIndex) const
    {
        return Checked(slotIndex).FilledObject;
    }

    bool TimedSlotSystem::IsSlotFilled(int32_t slotIndex) const
    {
        return Checked(slotIndex).State != SlotState::Empty;
    }

    bool TimedSlotSystem::IsSlotProcessing(int32_t slotIndex) const
    {
        return Checked(slotIndex).State == SlotState::Processing;
    }

    // Outside Processing the answer is 0, even though SkipProcessing leaves the stored count as it
    // was. A bad index also gives 0 instead of throwing.
    int32_t TimedSlotSystem::GetSkipsUsedOnSlot(int32_t slotIndex) const
    {
        if (!InRange(slotIndex))
            return 0;
        const Slot& slot = m_Slots[static_cast<size_t>(slotIndex)];
        return slot.State == SlotState::Processing ? slot.SkipsUsed : 0;
    }

    // With a limit of 1, a second Filled slot is refused while the first is Processing; a limit of
    // 0 refuses them all.
    bool TimedSlotSystem::CanProcessSlot(int32_t slotIndex) const
    {
        return InRange(slotIndex) && m_Slots[static_cast<size_t>(slotIndex)].State == SlotState::Filled &&
               Processing() < m_ConcurrentProcessSize;
    }

    bool TimedSlotSystem::CanOpenSlot(int32_t slotIndex) const
    {
        return InRange(slotIndex) && m_Slots[static_cast<size_t>(slotIndex)].State == SlotState::Processed;
    }

    std::optional<ProcessingTime> TimedSlotSystem::GetSlotProcessing(int32_t slotIndex) const
    {
        if (!InRange(slotIndex))
            return std::nullopt;
        const Slot& slot = m_Slots[static_cast<size_t>(slotIndex)];
        if (slot.State != SlotState::Processing || slot.Progress == nullptr)
            return std::nullopt;
        ProcessingTime time;
        time.TimeRemaining = slot.Progress->TimeRemaining();
        const auto length = static_cast<float>((slot.Progress->Expire() - slot.Progress->Started()).TotalSeconds());
        const auto remaining = static_cast<float>(time.TimeRemaining.TotalSeconds());
        // A 600 second timer with 150 seconds left gives 1 - 150 / 600 = 0.75.
        time.Progress = 1.0f - remaining / length;
        return time;
    }

    bool TimedSlotSystem::InRange(int32_t slotIndex) const
    {
        return slotIndex >= 0 && slotIndex < SlotsCount();
    }

    const TimedSlotSystem::Slot& TimedSlotSystem::Checked(int32_t slotIndex) const
    {
        if (!InRange(slotIndex))
            throw std::invalid_argument("Incorrect slot index " + std::to_string(slotIndex) + " slots count " +
                                        std::to_string(SlotsCount()));
        return m_Slots[static_cast<size_t>(slotIndex)];
    }

    void TimedSlotSystem::LoadState(const ChestSlots& data)
    {
        // The data is const, so a copy is sorted. Entries with equal indexes keep their saved
        // order, and saved indexes 0, 2 and 5 land in slots 0, 1 and 2.
        std::vector<ChestSlotData> entries = data.SlotData;
        std::stable_sort(entries.begin(), entries.end(),
                         [](const ChestSlotData& left, const ChestSlotData& right)
                         { return left.SlotIndex < right.SlotIndex; });
        // The position decides the slot, not the saved index.
        const size_t count = std::min(entries.size(), m_Slots.size());
        for (size_t position = 0; position < count; ++position)
        {
            Slot& slot = m_Slots[position];
            Release(slot);
            slot.FilledObject = entries[position].ChestId;
            slot.State = static_cast<SlotState>(entries[position].State);
            slot.SkipsUsed = entries[position].SkipsUsed;
            if (slot.State != SlotState::Processing)
                continue;
            slot.Progress = m_TimersManager->GetTimer(TimerIdentification(static_cast<int32_t>(position)));
            // With no timer under that name there is nothing left to wait for, so the slot counts
            // as finished.
            if (slot.Progress == nullptr)
            {
                Complete(slot);
                continue;
            }
            slot.Progress->OnTimerExpired().Add({this, &TimedSlotSystem::OnSlotExpired});
            // A timer that ran out while the game was closed expires at the next tick.
            slot.Progress->Start();
        }
    }

    void TimedSlotSystem::OnSlotExpired(Timers::ITimer& timer, Engine::TimeSpan sinceExpiry)
    {
        (void)sinceExpiry;
        // The timer is matched by address; a slot without one holds null and does not match.
        for (Slot& slot : m_Slots)
            if (slot.Progress.get() == &timer)
                Complete(slot);
    }

    void TimedSlotSystem::Complete(Slot& slot)
    {
        // The handler goes first, so one timer completes its slot once.
        Release(slot);
        slot.State = SlotState::Processed;
        slot.SkipsUsed = 0;
        Save();
    }

    // Does nothing to the events of a slot without a timer, so callers need not test first. Remove
    // has to name the same object and method as Add did.
    void TimedSlotSystem::Release(Slot& slot)
    {
        if (slot.Progress != nullptr)
            slot.Progress->OnTimerExpired().Remove({this, &TimedSlotSystem::OnSlotExpired});
        slot.Progress = nullptr;
    }

    // Writes a full snapshot each time. The time left is not part of it, and the states go out as
    // plain numbers, so reordering SlotState would change what older saves mean.
    void TimedSlotSystem::Save()
    {
        if (m_DataStorage == nullptr)
            return;
        auto data = std::make_shared<ChestSlots>();
        for (size_t index = 0; index < m_Slots.size(); ++index)
        {
            const Slot& slot = m_Slots[index];
            data->SlotData.push_back(
                {static_cast<int32_t>(index), slot.FilledObject, static_cast<int32_t>(slot.State), slot.SkipsUsed});
        }
        m_DataStorage->SaveData(std::move(data));
    }
} // namespace Scripts::Runtime::ChestSlots
