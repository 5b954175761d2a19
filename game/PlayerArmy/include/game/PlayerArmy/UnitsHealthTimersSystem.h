#pragma once

#include "framework/Core/ITimeService.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/Timers/ITimersManager.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Player
{
    // The healing timers of the army's stacks, matched to their stacks by identity: running ones
    // and ones paused while their stacks fight.
    class UnitsHealthTimersSystem
    {
    public:
        using Stack = std::shared_ptr<Units::CardUnitStack>;
        using Stacks = std::vector<Stack>;

        UnitsHealthTimersSystem(Timers::ITimersManager& manager, Korvel::Framework::Core::ITimeService& clock);

        Engine::Event<Stack>& OnHealed() { return m_OnHealed; }
        Engine::Event<UnitHealingTimer&, const HealthTimerUpdateParams&>& OnTimerUpdate() { return m_OnTimerUpdate; }

        // Resumes the stack's paused timer, or starts (or takes over the saved) one.
        std::shared_ptr<UnitHealingTimer> AddUnitToHeal(const Stack& unitToHeal, float healcost, double healTime);
        bool IsHealing(const Stack& stack) const { return GetTimer(stack) != nullptr; }
        bool IsHealingPaused(const Stack& stack) const { return Find(m_PausedTimers, stack) != nullptr; }
        // Also cancels a saved timer of the stack's unit that no healing timer has taken over.
        void CancelTimer(const Stack& stack);
        void PauseTimer(const Stack& stack);
        // Every paused timer runs again.
        void Resume();
        std::shared_ptr<UnitHealingTimer> GetTimer(const Stack& stack) const { return Find(m_RunningTimers, stack); }
        // Among the stacks' running timers, the one expiring last, after now; null when none.
        std::shared_ptr<UnitHealingTimer> GetLastToBeHealedUnit(const Stacks& fromUnits) const;

    private:
        using Timers_ = std::vector<std::shared_ptr<UnitHealingTimer>>;
        static std::shared_ptr<UnitHealingTimer> Find(const Timers_& timers, const Stack& stack);
        static void Erase(Timers_& timers, const UnitHealingTimer* timer);
        void Healed(const Stack& stack);

        Timers::ITimersManager& m_Manager;
        Korvel::Framework::Core::ITimeService& m_Clock;
        Timers_ m_RunningTimers;
        Timers_ m_PausedTimers;
        // The last finished timer, kept alive past its own finishing call.
        std::shared_ptr<UnitHealingTimer> m_Finished;
        Engine::Event<Stack> m_OnHealed;
        Engine::Event<UnitHealingTimer&, const HealthTimerUpdateParams&> m_OnTimerUpdate;
    };
} // namespace Scripts::Runtime::Player
