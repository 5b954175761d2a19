#pragma once

#include "framework/Currencies/CurrencyChange.h"
#include "game/Units/CardUnitStack.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Player
{
    class UnitHealingTimer;

    // Healing the army's stacks: over time through their timers, at once for a price or free.
    // Costs, times and free checks come from the unit healing settings.
    class IPlayerArmyHealingSubservice
    {
    public:
        using Stack = std::shared_ptr<Units::CardUnitStack>;
        using Stacks = std::vector<Stack>;
        using CurrencyChange = Korvel::Framework::Currencies::CurrencyChange;

        virtual ~IPlayerArmyHealingSubservice() = default;

        // Full strength at once; saves.
        virtual void HealUnitStack(const Stack& stack) = 0;
        // Pays the stack's price first; false, and nothing changed, when the wallet refuses.
        virtual bool TryToHealUnitStack(const Stack& stack) = 0;
        virtual CurrencyChange GetUnitHealCost(const Stack& stack) = 0;
        virtual void HealArmy(const Stacks& units) = 0;
        virtual bool TryToHealArmy(const Stacks& units) = 0;
        virtual CurrencyChange GetArmyHealCost(const Stacks& units) = 0;
        // Starts or resumes a timer for every damaged stack, cancels those of full ones; saves.
        virtual void RefreshArmyHealing(const Stacks& army) = 0;
        // The stack's running timer learns that its count changed.
        virtual void RefreshUnitHealing(const Stack& unit) = 0;
        virtual bool IsHealedForFree(const Stack& unit) = 0;
        virtual bool IsHealedForFree(const Stacks& units) = 0;
        virtual std::shared_ptr<UnitHealingTimer> GetHealingTimer(const Stack& unit) = 0;
        virtual std::shared_ptr<UnitHealingTimer> GetLastToBeHealedTimer(const Stacks& units) = 0;
        // While the stacks fight.
        virtual void PauseHealing(const Stacks& units) = 0;
        virtual void ResumeHealing(const Stacks& units) = 0;
    };
} // namespace Scripts::Runtime::Player
