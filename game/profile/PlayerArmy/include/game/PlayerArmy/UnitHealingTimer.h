#pragma once

#include "engine/core/Event.h"
#include "framework/Core/ITimeService.h"
#include "game/Timers/BasicManagedTimer.h"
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
    // whoever listens to OnTimerUpdate adds HealAmount to the stack. Its countdown is
    // OnTimerUpdate: OnRemainingTimeUpdate is never raised.
    class UnitHealingTimer final : public Timers::BasicManagedTimer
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

        void UpdateRemainingTime(Engine::TimeSpan remaining) override;
        // The expiry listeners, then the healed ones; the manager then drops the timer.
        void OnExpired(Engine::TimeSpan timeFromExpired) override;

    private:
        Engine::TimeSpan TimeToFull(int32_t fromCount) const;
        int32_t CreaturesDue(Engine::TimeSpan elapsed) const;
        // Counts from the current count at now, keeping the part of a creature already passed.
        void RebaseOnCount(Engine::TimeSpan elapsed);

        Korvel::Framework::Core::ITimeService& m_Clock;
        std::shared_ptr<Units::CardUnitStack> m_UnitToHeal;
        double m_TimeTohealOneCount = 0;
        float m_CostTohealOnCount = 0;
        int32_t m_StartingHealth = 0;
        Engine::Event<std::shared_ptr<Units::CardUnitStack>> m_OnHealed;
        Engine::Event<UnitHealingTimer&, const HealthTimerUpdateParams&> m_OnTimerUpdate;
    };
} // namespace Scripts::Runtime::Player
