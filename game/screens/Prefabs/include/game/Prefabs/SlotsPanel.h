/*
 * Runs a row of card slots as one unit, so an owner can listen to the panel instead of to each
 * slot. Initialize hands each slot the shared card view and its list index and subscribes to four
 * of its events; DeInitialize takes those subscriptions back. A slot's event passes through a
 * private handler to Raise, which invokes the panel's matching event with the slot cast back to T.
 * Init sets only the locks; cards are placed, found and removed through the other calls. A null
 * entry in the list is skipped but still takes up its index.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Prefabs/CardSlot.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Scripts::UI::Prefabs
{
    // An ordered row of card slots (T, each a CardSlot of P views and C cards): the lock
    // layout, free-slot and card lookups, and the slots' notifications raised again with the
    // panel as sender and the slot as argument.
    template <typename T, typename P, typename C>
    class SlotsPanel : public Engine::Component, public Runtime::Boothstrap::IInitializableContext
    {
        // The handlers receive a CardSlot pointer and Raise casts it down to T, so T has to derive
        // from exactly this CardSlot.
        static_assert(std::is_base_of_v<CardSlot<P, C>, T>, "the panel's slots hold its card views");

    public:
        ENGINE_DECLARE_BASES(SlotsPanel, Runtime::Boothstrap::IInitializableContext);

        using Slot = CardSlot<P, C>;
        using Notification = Engine::Event<SlotsPanel*, T*>;

        Engine::ObjectRef<P> CardPrefab;
        // List order is slot order and numbering.
        std::vector<Engine::ObjectRef<T>> Slots;

        Notification OnSlotClick;
        Notification OnEmptySlotClick;
        Notification OnSlotFilled;
        Notification OnEmptied;

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override
        {
            (void)context;
            // The position in the list is the index, so a null entry leaves a gap: with slots only
            // at 0 and 2, the second one gets index 2, not 1.
            for (size_t i = 0; i < Slots.size(); ++i)
            {
                T* slot = Slots[i].Get();
                if (slot == nullptr)
                    continue;
                slot->Initialize(CardPrefab.Get());
                slot->SetIndex(static_cast<int>(i));
                slot->OnSlotClick.Add(Relay(&SlotsPanel::OnSlotClicked));
                slot->OnEmptied.Add(Relay(&SlotsPanel::SlotEmtied));
                slot->OnSlotFilled.Add(Relay(&SlotsPanel::SlotFilled));
                slot->OnEmptySlotClick.Add(Relay(&SlotsPanel::OnEmptySlotClicked));
            }
        }

        void DeInitialize() override
        {
            for (const auto& entry : Slots)
            {
                T* slot = entry.Get();
                if (slot == nullptr)
                    continue;
                // Relay builds a new delegate here, so each removal has to name the same method as
                // the matching Add in Initialize, or that handler would stay subscribed.
                slot->OnSlotClick.Remove(Relay(&SlotsPanel::OnSlotClicked));
                slot->OnEmptied.Remove(Relay(&SlotsPanel::SlotEmtied));
                slot->OnSlotFilled.Remove(Relay(&SlotsPanel::SlotFilled));
                slot->OnEmptySlotClick.Remove(Relay(&SlotsPanel::OnEmptySlotClicked));
            }
        }

        // Slots before `unlockedSlots` open; the others lock with the value their index gives.
        void Init(int unlockedSlots, const std::function<int(int)>& unlockValueFromIndex)
        {
            for (size_t i = 0; i < Slots.size(); ++i)
            {
                T* slot = Slots[i].Get();
                if (slot == nullptr)
                    continue;
                const int index = static_cast<int>(i);
                // With 3 unlocked of 5 slots, indexes 0 to 2 open, while 3 and 4 lock with the
                // values given for 3 and 4. Without a function the value is 0, which leaves the
                // lock text as it was. Cards already in the slots are not touched.
                if (index < unlockedSlots)
                    UnlockSlot(slot);
                else
                    LockSlot(slot, unlockValueFromIndex ? unlockValueFromIndex(index) : 0);
            }
        }

        // Empties every slot without a notification.
        void Clear()
        {
            for (const auto& entry : Slots)
                if (T* slot = entry.Get())
                    slot->Clear();
        }

        // Does not clear the lock text; a later LockSlot overwrites it only with a positive value.
        void UnlockSlot(T* slot)
        {
            if (slot == nullptr)
                return;
            slot->Locked = false;
            ShowLockedBackground(*slot, false);
        }

        // The value is written only when positive and the slot has a lock text.
        void LockSlot(T* slot, int unlockValue)
        {
            if (slot == nullptr)
                return;
            slot->Locked = true;
            ShowLockedBackground(*slot, true);
            if (unlockValue > 0)
                if (auto* text = slot->LockedText.Get())
                    text->SetText(std::to_string(unlockValue));
        }

        // The card is taken by value and moved on to the slot; with a null slot it is dropped.
        void FillSlot(T* slot, C card)
        {
            if (slot != nullptr)
                slot->FillSlot(std::move(card));
        }

        // The first slot that is neither locked nor filled; null when there is none.
        T* GetFreeSlot() const
        {
            for (const auto& entry : Slots)
                if (T* slot = entry.Get(); slot != nullptr && !slot->Locked && !slot->Filled)
                    return slot;
            return nullptr;
        }

        bool HasFreeSlot() const { return GetFreeSlot() != nullptr; }

        // Null for an index outside the list.
        T* GetSlot(int index) const
        {
            if (index < 0 || static_cast<size_t>(index) >= Slots.size())
                return nullptr;
            return Slots[static_cast<size_t>(index)].Get();
        }

        // The first filled slot that holds the card.
        T* GetSlot(const C& card) const
        {
            // Filled is tested before the comparison, so a card value still lying in an unfilled
            // slot does not count as a match.
            for (const auto& entry : Slots)
                if (T* slot = entry.Get(); slot != nullptr && slot->Filled && slot->card == card)
                    return slot;
            return nullptr;
        }

        // std::out_of_range for an index outside the list.
        void EmptyFilledSlot(int index)
        {
            // The sign is tested before the cast, since a negative index would turn into a huge
            // size_t.
            if (index < 0 || static_cast<size_t>(index) >= Slots.size())
                throw std::out_of_range("EmptyFilledSlot: slot " + std::to_string(index) + " is outside the " +
                                        std::to_string(Slots.size()) + " slots of the panel");
            // A null entry inside the range is not an error: nothing happens.
            if (T* slot = Slots[static_cast<size_t>(index)].Get())
                slot->EmptySlot();
        }

    protected:
        SlotsPanel() = default;
        SlotsPanel(const SlotsPanel&) = default;

    private:
        using RelayMethod = void (SlotsPanel::*)(Slot*, P*);

        Engine::Delegate<void(Slot*, P*)> Relay(RelayMethod method) { return {this, method}; }

        void Raise(const Notification& notification, Slot* sender)
        {
            if (Slots.empty())
                return;
            // The handlers are added only to slots of type T, so the cast finds that T again;
            // dynamic_cast would give null for another kind of sender.
            notification.Invoke(this, dynamic_cast<T*>(sender));
        }

        void OnSlotClicked(Slot* sender, P*) { Raise(OnSlotClick, sender); }
        void SlotEmtied(Slot* sender, P*) { Raise(OnEmptied, sender); }
        void SlotFilled(Slot* sender, P*) { Raise(OnSlotFilled, sender); }
        void OnEmptySlotClicked(Slot* sender, P*) { Raise(OnEmptySlotClick, sender); }

        static void ShowLockedBackground(T& slot, bool shown)
        {
            if (auto* background = slot.LockedBackground.Get())
                background->Owner()->SetActive(shown);
        }
    };
} // namespace Scripts::UI::Prefabs
