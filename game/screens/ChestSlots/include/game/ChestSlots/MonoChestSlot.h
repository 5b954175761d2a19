/*
 * Ties a chest view to one unlock timer and turns taps, timer callbacks and calls from the owner
 * into state changes. SetIndex has to come before Initialize, which binds the timer under that
 * index and hooks the view's events. On the usual path Fill locks the slot, Refresh makes it
 * ready, UnlockChest starts the timer, expiry unlocks it and OnCollected empties it. These changes
 * go through SetState, so a subclass can draw from the OnChangeState hook, while taps and
 * collecting reach it through ChestClick and ChestCollected.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/text/TimeSpan.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/ChestSlots/ChestSlotTimer.h"
#include "game/ChestSlots/ChestSlots.h"
#include "game/ChestSlots/MonoChest.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::ChestSlots
{
    // One slot of the older chest bar: it holds a chest view, keeps its own state (empty, locked,
    // ready to unlock, unlocking, unlocked) and drives its unlock timer "ChestSlot_{index}", the
    // one the slot system uses for the same slot.
    template <typename T> class MonoChestSlot : public Engine::Component
    {
    public:
        using RewardChest = Korvel::Framework::MetaRewards::RewardChest::RewardChest;

        // Designer fields: the chest view inside the slot, and a state a template may start in.
        Engine::ObjectRef<T> Chest;
        // Writing this directly skips OnChangeState, so changes at run time go through SetState.
        ChestSlotState slotState = ChestSlotState::NotDefined;

        int32_t Index() const { return *m_Index; }
        void SetIndex(int32_t index) { *m_Index = index; }
        int32_t SpeedUpCost() const { return *m_SpeedUpCost; }
        Engine::TimeSpan OpeningTime() const { return *m_OpeningTime; }
        const std::shared_ptr<Timers::ITimer>& Timer() const { return m_timer->Get(); }
        // (slot, its chest view).
        Engine::Event<MonoChestSlot&, T&>& OnClick() { return *m_OnClick; }
        Engine::Event<MonoChestSlot&, T&>& OnExpire() { return *m_OnExpire; }

        // Anything but Empty counts, so a slot still NotDefined or already Unlocked is filled too.
        bool Filled() const { return slotState != ChestSlotState::Empty; }
        bool Active() const { return slotState == ChestSlotState::Unlocking; }
        bool Unlocked() const { return slotState == ChestSlotState::Unlocked; }
        ChestSlotState State() const { return slotState; }

        virtual void Initialize(Timers::ITimersManager& timerManager)
        {
            Chest->OnChestClick().Add({this, &MonoChestSlot::ChestViewClicked});
            Chest->OnChestOpened().Add({this, &MonoChestSlot::ChestViewOpened});
            // Both callbacks are virtual members, so the timer reaches a subclass's overrides of
            // them.
            m_timer->Bind(timerManager, Index(), {this, &MonoChestSlot::UpdateRemainingTime},
                          {this, &MonoChestSlot::OnExpired});
        }
        void DeInitialize() { m_timer->Unbind(); }

        virtual void Fill(const RewardChest& chest, Engine::TimeSpan openTime)
        {
            Chest->Init(chest);
            Chest->Owner()->SetActive(true);
            SetState(ChestSlotState::Locked);
            *m_OpeningTime = openTime;
        }
        virtual void Empty()
        {
            SetState(ChestSlotState::Empty);
            Chest->Owner()->SetActive(false);
        }
        virtual void Lock() { SetState(ChestSlotState::Locked); }
        virtual void Unlock() { SetState(ChestSlotState::Unlocked); }
        virtual void UnlockChest()
        {
            SetState(ChestSlotState::Unlocking);
            // Runs for the time stored by Fill, so Fill has to come first.
            m_timer->Restart(*m_OpeningTime);
        }
        // Runs for the given duration and leaves OpeningTime as it was. The timer restarts before
        // the state changes, the reverse of UnlockChest, where OnChangeState runs first.
        void Unlocking(Engine::TimeSpan duration)
        {
            m_timer->Restart(duration);
            SetState(ChestSlotState::Unlocking);
        }
        // Back to unlocking on the timer as it was saved, with the time it has left.
        bool HasSavedUnlock() const { return m_timer->HasRun(); }
        void ContinueUnlocking()
        {
            m_timer->Start();
            SetState(ChestSlotState::Unlocking);
        }
        virtual void SetState(ChestSlotState state)
        {
            // Repeating the current state does not run the hook again. After OnCollected has set
            // Empty, for example, a call to Empty() only hides the view.
            if (state == slotState)
                return;
            const ChestSlotState from = slotState;
            // Stored before the hook runs, so an override that reads State() sees the new state
            // and gets the old one as its argument.
            slotState = state;
            OnChangeState(from, state);
        }
        virtual void Refresh(bool chestCanBeUnlocked)
        {
            // Only Locked and ReadyForUnlock react to the flag. A Locked slot given true becomes
            // ReadyForUnlock, and a later false takes it back to Locked; an Unlocking slot stays
            // as it is either way.
            if (slotState == ChestSlotState::Locked && chestCanBeUnlocked)
                SetState(ChestSlotState::ReadyForUnlock);
            if (slotState == ChestSlotState::ReadyForUnlock && !chestCanBeUnlocked)
                SetState(ChestSlotState::Locked);
        }
        virtual void OnCollected()
        {
            // The slot already counts as empty when ChestCollected runs. The view is not hidden
            // here; that happens in Empty, which also runs when the view reports its opening.
            SetState(ChestSlotState::Empty);
            ChestCollected(*Chest);
        }
        // Sets no state itself, so a caller that wants the slot locked again also calls Lock.
        virtual void Cancel() { m_timer->Cancel(); }
        virtual void SetUnlockPrice(const Korvel::Framework::Currencies::GameCurrency* currency, int32_t cost)
        {
            (void)currency;
            // Only the amount is passed on. SpeedUpCost follows it only if an UpdateCost override
            // calls SetSpeedUpCost.
            UpdateCost(cost);
        }

    protected:
        virtual void OnExpired(Timers::ITimer& sender, Engine::TimeSpan timeFromExpired)
        {
            (void)sender;
            (void)timeFromExpired;
            // Runs before the event, so with the default hook listeners already find the slot
            // Unlocked.
            OnChestExpired(*Chest);
            m_OnExpire->Invoke(*this, *Chest);
        }
        virtual void OnChangeState(ChestSlotState from, ChestSlotState to)
        {
            (void)from;
            (void)to;
        }
        // An override that neither calls this nor Unlock leaves the slot in Unlocking after its
        // timer has ended.
        virtual void OnChestExpired(T& chest)
        {
            (void)chest;
            Unlock();
        }
        virtual void UpdateRemainingTime(Timers::ITimer& timer, Engine::TimeSpan remaining) = 0;
        virtual void UpdateCost(int32_t cost) { (void)cost; }
        virtual void ChestClick(T& chest) = 0;
        virtual void ChestCollected(T& chest) = 0;

        void SetSpeedUpCost(int32_t cost) { *m_SpeedUpCost = cost; }

    private:
        void ChestViewClicked(MonoChest& chest)
        {
            (void)chest;
            // Passes the slot's own typed view, since the event carries only the MonoChest base.
            // The subclass reacts before outside listeners do.
            ChestClick(*Chest);
            m_OnClick->Invoke(*this, *Chest);
        }
        void ChestViewOpened(MonoChest& chest, const RewardChest& opened)
        {
            (void)chest;
            (void)opened;
            Empty();
        }

        Engine::Transient<int32_t> m_Index;
        Engine::Transient<int32_t> m_SpeedUpCost;
        Engine::Transient<Engine::TimeSpan> m_OpeningTime;
        Engine::Transient<ChestSlotTimer> m_timer;
        Engine::Transient<Engine::Event<MonoChestSlot&, T&>> m_OnClick;
        Engine::Transient<Engine::Event<MonoChestSlot&, T&>> m_OnExpire;
    };
} // namespace Scripts::Runtime::ChestSlots
