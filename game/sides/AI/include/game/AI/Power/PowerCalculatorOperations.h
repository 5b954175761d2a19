#pragma once

#include "engine/log/Logger.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/AI/Power/StatBasedPowerCalculator.h"

namespace Scripts::AI::Power
{
    // The power calculator service's operations over one stat-based calculator; the opponent
    // generator service answers the service interface with them.
    class PowerCalculatorOperations
    {
    public:
        explicit PowerCalculatorOperations(const UnitPowerSetup& setup);

        const StatBasedPowerCalculator& Calculator() const { return m_Calculator; }

        float ComputeUnitScore(const HexCore::IUnitTemplate* unit, int level) const;
        float ComputeUnitScore(const HexCore::IUnitStack* unit, int level) const;
        float ComputeUnitScore(const HexCore::IUnitTemplate* unit, int stackCount, int level) const;
        float ComputeUnitScore(const HexCore::IUnitTemplate* unit, int stackCount, int level,
                               const BuffList* buffs) const;
        float ComputeUnitScore(const HexCore::IUnitTemplate* unit, int stackCount, int level,
                               const CombatModificationList* combatModifications) const;
        // Sums in 64 bits; an overflow logs and gives the largest value.
        int64_t ComputeHeroArmyScore(HexCore::IPlayerHero* player) const;
        int64_t ComputeHeroSpellBookScore(HexCore::IGamePlayHero* player) const;
        StackScores ComputeArmyScore(const Scripts::Runtime::Units::UnitArmy& army) const;

        // Adds one stack's score to a running army total; false (total unchanged) on overflow.
        static bool AddScore(int64_t& total, float score);

    private:
        StatBasedPowerCalculator m_Calculator;
        Engine::Logger m_Log;
    };
} // namespace Scripts::AI::Power
