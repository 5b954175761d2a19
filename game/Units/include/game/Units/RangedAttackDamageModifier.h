#pragma once

#include "game/Units/IUnitAttackEffect.h"

namespace Scripts::Runtime::Units
{
    // The penalties every ranged attack carries first in its effect list: half damage beyond
    // the attack range, and half again against a unit standing next to the shooter.
    class RangedAttackDamageModifier final : public IUnitAttackEffect
    {
    public:
        float AdjustDamageModificator(BattleContext& battleContext, IUnit* myself, IUnit* target, float modificator,
                                      bool preview) override;
        Engine::Task<void> BeforeAttackHit(BattleContext&, IUnit*, IUnit*, AttackResultPtr, UnitAttack*,
                                           Engine::CancellationToken) override
        {
            return Engine::Task<void>::CompletedTask();
        }
        Engine::Task<void> AfterAttackHit(BattleContext&, IUnit*, IUnit*, AttackResultPtr, UnitAttack*,
                                          Engine::CancellationToken) override
        {
            return Engine::Task<void>::CompletedTask();
        }
        Engine::Task<void> StartToPlay(BattleContext&, IUnit*, Engine::CancellationToken) override
        {
            return Engine::Task<void>::CompletedTask();
        }
        Engine::Task<void> OnUnitEnteredBattle(BattleContext&, IUnit*) override
        {
            return Engine::Task<void>::CompletedTask();
        }
    };
} // namespace Scripts::Runtime::Units
