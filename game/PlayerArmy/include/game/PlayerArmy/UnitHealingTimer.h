#pragma once

#include "engine/core/Event.h"
#include "framework/Core/ITimeService.h"
#include "game/Timers/IManagedTimer.h"
#include "game/Timers/ITimersManager.h"
#include "game/Units/CardUnitStack.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Player
{
    // One healing tick: how many creatures to add now and how far the healing has come.
    struct HealthTimerUpdateParams
    {
        std::shared_ptr<Units::CardUnitStack> Stack;
        int32_t HealAmount = 0;
        float OneCountTimerPortion = 0;
        float FullyHealedPortion = 0;
        Engine::TimeSpan RemainingToNextHeal;
        Engine::TimeSpan Reaminig;
    };

    // Restores one creature of a stack per interval, kept by the timers manager so that healing
    // goes on while the game is closed. Creatures are counted from StartingHealth at StartedTime;
    // whoever listens to OnTimerUpdate adds HealAmount to the stack.
    class UnitHealingTimer final : public Timers::IManagedTimer, public std::enable_shared_from_this<UnitHealingTimer>
    {
    public:
        static constexpr const char* TimerFormat = "Stack_healing{0}";

        UnitHealingTimer(Timers::ITimersManager& manager, Korvel::Framework::Core::ITimeService& clock);

        // Takes over the saved timer of the stack's unit when there is one, else arms a new one;
        // starts it either way.
        void SetUnitToHeal(std::shared_ptr<Units::CardUnitStack> stack, double timeTohealOneCount,
                           float costTohealOnCount);
        // After a pause (a battle): goes on from where it stopped; a stack that lost creatures
        // meanwhile is counted from its new count.
        void ResumeUnitToHeal(std::shared_ptr<Units::CardUnitStack> stack);
        // The stack's count changed from outside: count from it, keeping the progress toward
        // the next creature.
        void UnitCountChanged();

        const std::shared_ptr<Units::CardUnitStack>& UnitToHeal() const { return m_UnitToHeal; }
        int32_t StartingHealth() const { return m_StartingHealth; }
        int32_t HealCost() const;
        static std::string IdentificationOf(const Units::CardUnitStack& stack);

        Engine::Event<std::shared_ptr<Units::CardUnitStack>>& OnHealed() { return m_OnHealed; }
        Engine::Event<UnitHealingTimer&, const HealthTimerUpdateParams&>& OnTimerUpdate() { return m_OnTimerUpdate; }

        int32_t Id() const override { return m_Id; }
        Engine::DateTime Expire() const override { return m_ExpireIn; }
        Engine::DateTime Started() const override { return m_StartedTime; }
        Engine::TimeSpan TimeRemaining() const override { return m_TimeRemaining; }
        bool Running() const override { return m_Manager.IsRunning(*this); }
        Engine::Event<ITimer&, Engine::TimeSpan>& OnTimerExpired() override { return m_OnTimerExpired; }
        Engine::Event<ITimer&, Engine::TimeSpan>& OnRemainingTimeUpdate() override { return m_OnRemainingTimeUpdate; }
        Engine::Event<ITimer&>& OnTimerCanceled() override { return m_OnTimerCanceled; }
        void Restart(Engine::TimeSpan interval) override;
        void Cancel() override { m_Manager.CancelTimer(*this); }
        void Start() override { m_Manager.StartTimer(*this); }
        void Resume() override { m_Manager.ResumeTimer(*this); }

        std::string Identification() const override { return m_Identification; }
        Engine::DateTime ExpireIn() const override { return m_ExpireIn; }
        void SetExpireIn(Engine::DateTime value) override { m_ExpireIn = value; }
        Engine::DateTime StartedTime() const override { return m_StartedTime; }
        void SetStartedTime(Engine::DateTime value) override { m_StartedTime = value; }
        Engine::DateTime LastRefreshed() const override { return m_LastRefreshed; }
        void SetLastRefreshed(Engine::DateTime value) override { m_LastRefreshed = value; }
        bool Paused() const override { return m_Paused; }
        void SetPaused(bool value) override { m_Paused = value; }
        Engine::DateTime PauseTime() const override { return m_PauseTime; }
        void SetPauseTime(Engine::DateTime value) override { m_PauseTime = value; }

        void UpdateRemainingTime(Engine::TimeSpan remaining) override;
        void OnExpired(Engine::TimeSpan timeFromExpired) override;
        void OnPause() override { m_OnTimerPaused.Invoke(*this); }
        void OnResume() override { m_OnTimerResumed.Invoke(*this); }
        void OnCancel() override { m_OnTimerCanceled.Invoke(*this); }

    private:
        Engine::TimeSpan TimeToFull(int32_t fromCount) const;
        int32_t CreaturesDue(Engine::TimeSpan elapsed) const;
        // Counts from the current count at now, keeping the part of a creature already passed.
        void RebaseOnCount(Engine::TimeSpan elapsed);

        Timers::ITimersManager& m_Manager;
        Korvel::Framework::Core::ITimeService& m_Clock;
        std::string m_Identification;
        int32_t m_Id = 0;
        Engine::DateTime m_ExpireIn = Engine::DateTime::MinValue();
        Engine::DateTime m_StartedTime = Engine::DateTime::MinValue();
        Engine::DateTime m_LastRefreshed = Engine::DateTime::MinValue();
        bool m_Paused = false;
        Engine::DateTime m_PauseTime = Engine::DateTime::MinValue();
        Engine::TimeSpan m_TimeRemaining;
        std::shared_ptr<Units::CardUnitStack> m_UnitToHeal;
        double m_TimeTohealOneCount = 0;
        float m_CostTohealOnCount = 0;
        int32_t m_StartingHealth = 0;
        Engine::Event<std::shared_ptr<Units::CardUnitStack>> m_OnHealed;
        Engine::Event<UnitHealingTimer&, const HealthTimerUpdateParams&> m_OnTimerUpdate;
        Engine::Event<ITimer&, Engine::TimeSpan> m_OnTimerExpired;
        Engine::Event<ITimer&, Engine::TimeSpan> m_OnRemainingTimeUpdate;
        Engine::Event<ITimer&> m_OnTimerPaused;
        Engine::Event<ITimer&> m_OnTimerResumed;
        Engine::Event<ITimer&> m_OnTimerCanceled;
    };
} // namespace Scripts::Runtime::Player
