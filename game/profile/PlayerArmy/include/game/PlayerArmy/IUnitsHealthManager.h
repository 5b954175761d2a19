#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/PlayerArmy/UnitHealingTimer.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Player
{
    // The healing timers of the army's stacks, matched to their stacks by identity.
    class IUnitsHealthManager : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IUnitsHealthManager, Korvel::Framework::Core::IService);

        using Stack = std::shared_ptr<Units::CardUnitStack>;
        using Stacks = std::vector<Stack>;

        virtual Engine::Event<Stack>& OnHealed() = 0;
        virtual Engine::Event<UnitHealingTimer&, const HealthTimerUpdateParams&>& OnTimerUpdate() = 0;

        // Resumes the stack's paused timer, or starts (or takes over the saved) one.
        virtual std::shared_ptr<UnitHealingTimer> AddUnitToHeal(const Stack& unitToHeal, float healcost,
                                                                double healTime) = 0;
        virtual bool IsHealing(const Stack& stack) const = 0;
        // Also cancels a saved timer of the stack's unit that no healing timer has taken over.
        virtual void CancelTimer(const Stack& stack) = 0;
        virtual void PauseTimer(const Stack& stack) = 0;
        virtual bool IsHealingPaused(const Stack& stack) const = 0;
        // Among the stacks' running timers, the one expiring last, after now; null when none.
        virtual std::shared_ptr<UnitHealingTimer> GetLastToBeHealedUnit(const Stacks& fromUnits) const = 0;
        // The stack's running timer; null when none.
        virtual std::shared_ptr<UnitHealingTimer> GetTimer(const Stack& stack) const = 0;
        // Every paused timer runs again.
        virtual void Resume() = 0;
    };
} // namespace Scripts::Runtime::Player
