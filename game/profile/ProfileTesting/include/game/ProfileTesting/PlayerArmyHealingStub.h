/*
 * Gives each healing query a fixed answer and ignores each command, so a test can construct the
 * object with no setup. It holds no state: calls may come in any order, and none changes what a
 * later one returns.
 */
#pragma once

#include "game/PlayerArmy/IPlayerArmyHealingSubservice.h"
#include "game/PlayerArmy/UnitHealingTimer.h"

#include <memory>

namespace Scripts::Testing
{
    // Army healing that heals nothing, costs nothing and has no timers. A test derives from it
    // and answers only what it looks at.
    class PlayerArmyHealingStub : public Scripts::Runtime::Player::IPlayerArmyHealingSubservice
    {
    public:
        void HealUnitStack(const Stack&) override {}
        // Reports failure whatever the stack, so code under test takes its failure branch until a
        // test overrides this.
        bool TryToHealUnitStack(const Stack&) override { return false; }
        CurrencyChange GetUnitHealCost(const Stack&) override { return {}; }
        void HealArmy(const Stacks&) override {}
        bool TryToHealArmy(const Stacks&) override { return false; }
        CurrencyChange GetArmyHealCost(const Stacks&) override { return {}; }
        void RefreshArmyHealing(const Stacks&) override {}
        void RefreshUnitHealing(const Stack&) override {}
        // Not derived from GetUnitHealCost: the cost is a default CurrencyChange, yet healing does
        // not count as free. A test of free healing overrides this itself.
        bool IsHealedForFree(const Stack&) override { return false; }
        bool IsHealedForFree(const Stacks&) override { return false; }
        // Null for any stack, so a caller must check the pointer before using it.
        std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> GetHealingTimer(const Stack&) override
        {
            return nullptr;
        }
        std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> GetLastToBeHealedTimer(const Stacks&) override
        {
            return nullptr;
        }
        void PauseHealing(const Stacks&) override {}
        void ResumeHealing(const Stacks&) override {}
    };
} // namespace Scripts::Testing
