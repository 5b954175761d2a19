/*
 * Keeps a row of slot views in step with a saved record. Initialize finds the timers, registers
 * with persistence and builds the views; OnStart must follow, as it loads the record into those
 * views and then refreshes them. After that, clicks and timer expiries reach the panel through the
 * handlers attached in CreateSlots. The slot views hold the live state and the panel asks them for
 * it each time, keeping no copy. Adding, starting, collecting and expiring each refresh the row
 * and then save it.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/MathCs.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "framework/Core/Guard.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentObject.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/ChestSlots/ChestSlots.h"
#include "game/ChestSlots/MonoChestSlot.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::ChestSlots
{
    // The older chest bar: a fixed row of slot views, arriving chests in the first free one, one
    // chest unlocking at a time, a chest opened when clicked once unlocked (or while finishing it
    // is free), and the whole bar saved under its own key. T is the slot view, C its chest view.
    template <typename T, typename C>
    class ChestSlotPanel
        : public Engine::Component,
          public virtual Korvel::Framework::Persistence::IPersistentDataObject<std::shared_ptr<ChestSlots>>
    {
    public:
        using RewardChest = Korvel::Framework::MetaRewards::RewardChest::RewardChest;
        using RewardChestType = Korvel::Framework::MetaRewards::RewardChest::RewardChestType;
        using RewardList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>;
        using Slot = MonoChestSlot<C>;

        // Designer fields.
        int32_t Slots = 0;
        Engine::ObjectRef<T> SlotPrefab;
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> ChestUnlockCurrency;

        const std::vector<T*>& SlotViews() const { return *m_Slots; }

        // The slot views ask the timers manager for their timers: it must have loaded them.
        void Initialize(Boothstrap::IZelvanGameContext& context)
        {
            auto& locator = context.ServiceLocator();
            auto* persistence = locator.template Get<Korvel::Framework::Persistence::IPersistenceManager>();
            // A missing persistence manager stops the setup here, before anything is registered or
            // any view exists.
            Korvel::Framework::Core::Guard::ThrowIfNull(persistence);
            *m_timersManager = &ChestSlotTimer::RequireTimers(context);
            RegisterToManager(*persistence);
            // Needs m_timersManager to be set, since each new view is handed the manager by
            // reference.
            CreateSlots();
        }
        void DeInitialize() {}

        virtual void OnStart()
        {
            // The views must exist by now: loading restores no more entries than there are views,
            // so an empty row would take nothing from the record.
            this->Load();
            RefreshSlots();
        }

        virtual void AddChest(const RewardChest& newChest)
        {
            // A full bar drops the chest; it is saved again all the same.
            if (T* free = GetFree())
                FillSlot(*free, newChest);
            RefreshSlots();
            this->Save();
        }

        virtual T* GetSlot(int32_t index)
        {
            // With four views, 0 to 3 give a view, while -1 and 4 give null.
            return index >= 0 && static_cast<size_t>(index) < m_Slots->size() ? (*m_Slots)[static_cast<size_t>(index)]
                                                                              : nullptr;
        }

        // Waiting chests show as ready exactly when nothing unlocks.
        virtual void RefreshSlots()
        {
            // Asked once before the loop, so all views are refreshed with the same answer even if
            // a refresh changes a slot.
            const bool canUnlock = CanChestBeUnlocked();
            for (T* slot : *m_Slots)
                slot->Refresh(canUnlock);
        }

        virtual bool CanChestBeUnlocked()
        {
            for (T* slot : *m_Slots)
                if (slot->State() == ChestSlotState::Unlocking)
                    return false;
            return true;
        }

        // One unit of the unlock currency per full ten minutes, plus one.
        virtual int32_t GetChestUnlockPrice(const RewardChestType* type)
        {
            // The fraction is dropped: 25 minutes gives 2 + 1 = 3, and 4 hours gives 24 + 1 = 25.
            // A null type or a zero time still costs 1.
            const double minutes = type != nullptr ? type->UnlockTime.TimeSpan().TotalMinutes() : 0.0;
            return Engine::MathCs::TruncToInt(minutes / 10.0) + 1;
        }

        virtual Engine::TimeSpan GetChestOpenTime(const RewardChest& newChest)
        {
            const RewardChestType* type = newChest.Type.Get();
            return type != nullptr ? type->UnlockTime.TimeSpan() : Engine::TimeSpan::Zero();
        }

        void OnLoadSuccessful(std::shared_ptr<ChestSlots> loadedData) override
        {
            // Without data the views stay empty, as CreateSlots left them.
            if (loadedData == nullptr)
                return;
            // By position in the list, not by the saved index.
            const size_t count = std::min(loadedData->SlotData.size(), m_Slots->size());
            // The shorter side sets the limit. Six saved entries on four views restore the first
            // four; two saved entries leave the last two views empty.
            for (size_t position = 0; position < count; ++position)
                SetupSlotData(*(*m_Slots)[position], loadedData->SlotData[position],
                              static_cast<ChestSlotState>(loadedData->SlotData[position].State));
        }
        void OnLoadUnSuccessful() override {}
        std::shared_ptr<ChestSlots> OnSave() override
        {
            auto data = std::make_shared<ChestSlots>();
            for (size_t index = 0; index < m_Slots->size(); ++index)
            {
                // Entries are written in view order, which loading relies on. A slot without a
                // chest gets id 0, and the state is stored as its enum number, so renumbering
                // ChestSlotState would change the meaning of existing records.
                T* slot = (*m_Slots)[index];
                const RewardChest* chest = slot->Chest->Chest();
                data->SlotData.push_back({static_cast<int32_t>(index),
                                          slot->Filled() && chest != nullptr ? chest->Id : 0,
                                          static_cast<int32_t>(slot->State()), 0});
            }
            return data;
        }

    protected:
        virtual void CreateSlots()
        {
            // Appends to m_Slots, so it is meant to run once. A count of zero or less creates no
            // views.
            for (int32_t index = 0; index < Slots; ++index)
            {
                T* slot = Engine::Instantiate(SlotPrefab.Get(), this->Owner());
                slot->Owner()->SetActive(true);
                // The index comes before Initialize, because slot timers are named by slot index.
                slot->SetIndex(index);
                slot->OnClick().Add({this, &ChestSlotPanel::OnChestClick});
                slot->OnExpire().Add({this, &ChestSlotPanel::OnChestExpire});
                slot->Initialize(**m_timersManager);
                slot->Empty();
                m_Slots->push_back(slot);
            }
        }

        virtual void FillSlot(T& freeSlot, const RewardChest& newChest)
        {
            // Shared by new chests and restored ones. It neither refreshes nor saves, which leaves
            // both to the callers and keeps a restore from writing the record while it is still
            // being read.
            freeSlot.Fill(newChest, GetChestOpenTime(newChest));
            freeSlot.SetUnlockPrice(ChestUnlockCurrency.Get(), GetChestUnlockPrice(newChest.Type.Get()));
        }

        virtual void OnChestClick(Slot& sender, C& chest)
        {
            // The cast holds because CreateSlots attaches this handler only to views of type T.
            T& slot = static_cast<T&>(sender);
            // Read once, so the branch is chosen by the state at the time of the click, even
            // though the actions below change it.
            const ChestSlotState state = slot.State();
            if (state == ChestSlotState::ReadyForUnlock)
            {
                UnlockChest(slot);
                RefreshSlots();
            }
            else if (state == ChestSlotState::Unlocked ||
                     (state == ChestSlotState::Unlocking && slot.SpeedUpCost() < 1))
            {
                // An unlocking chest with a speed-up cost of 0 is collected here; at a cost of 1
                // or more it goes to the prompt, as does a click in any remaining state, such as
                // Locked.
                CollectChest(chest, slot);
                RefreshSlots();
            }
            else
                PromtForUnlock(slot);
        }

        virtual void UnlockChest(T& slot)
        {
            slot.UnlockChest();
            const RewardChest* chest = slot.Chest->Chest();
            // The price is set again after the unlock starts. A slot with no chest passes a null
            // type, which gives the minimum price of 1.
            slot.SetUnlockPrice(ChestUnlockCurrency.Get(),
                                GetChestUnlockPrice(chest != nullptr ? chest->Type.Get() : nullptr));
            RefreshSlots();
            this->Save();
        }

        virtual void CollectChest(C& chest, T& slot)
        {
            slot.OnCollected();
            ClaimRewards(chest);
            // Runs after the claim, so that waiting chests are judged, and the record written,
            // with this slot already emptied.
            RefreshSlots();
            this->Save();
        }

        // The chest view reports itself opened, which empties its slot too.
        virtual void ClaimRewards(C& chest) { chest.OnOpened(); }

        virtual void OnChestExpire(Slot& sender, C& chest)
        {
            (void)sender;
            (void)chest;
            // The panel changes no slot itself here. Re-reading the states lets waiting chests
            // become ready once no slot reports Unlocking.
            RefreshSlots();
            this->Save();
        }

        virtual T* GetFree()
        {
            // The lowest index wins; null means that the row is full or has no views.
            for (T* slot : *m_Slots)
                if (!slot->Filled())
                    return slot;
            return nullptr;
        }

        virtual void SetupSlotData(T& slot, const ChestSlotData& data, ChestSlotState state)
        {
            // An empty state skips the lookup, so whatever id was saved with it does not matter.
            const RewardChest* chest = state == ChestSlotState::Empty ? nullptr : GetChestFromId(data.ChestId);
            if (chest == nullptr)
            {
                slot.Empty();
                return;
            }
            FillSlot(slot, *chest);
            if (state == ChestSlotState::Unlocking)
            {
                // Keeps to one unlock at a time even if the record holds several. With slots 0 and
                // 2 both saved as unlocking, slot 0 is restored first and runs on, and slot 2 then
                // finds it unlocking and is locked.
                if (CanChestBeUnlocked())
                {
                    // The saved timer keeps the time the unlock had left; only a lost one starts
                    // the full time again.
                    if (slot.HasSavedUnlock())
                        slot.ContinueUnlocking();
                    else
                        slot.Unlocking(GetChestOpenTime(*chest));
                    OnSlotTimerSet(slot);
                }
                else
                    slot.Lock();
            }
            else if (state == ChestSlotState::Unlocked)
                slot.Unlock();
        }

        // A hook for subclasses, called when a restored slot goes on unlocking but not when a
        // click starts an unlock.
        virtual void OnSlotTimerSet(T& slot) { (void)slot; }
        virtual void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override = 0;
        virtual void PromtForUnlock(T& slot) = 0;
        virtual RewardList GetChestRewards(const RewardChest& chest) = 0;
        // None for an id the game does not know: the slot is then restored empty.
        virtual const RewardChest* GetChestFromId(int32_t chestId) = 0;

        // Plain pointers to views instantiated under the panel's owner; a position here equals the
        // index given to the view.
        Engine::Transient<std::vector<T*>> m_Slots;
        Engine::Transient<Timers::ITimersManager*> m_timersManager;
    };
} // namespace Scripts::Runtime::ChestSlots
