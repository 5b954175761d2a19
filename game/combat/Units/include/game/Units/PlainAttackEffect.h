#pragma once

#include "game/Units/IUnitAttackEffect.h"

namespace Scripts::Runtime::Units
{
    // An attack effect whose hooks do nothing: the multiplier passes unchanged and every hook
    // completes at once. Effects override only what they change.
    class PlainAttackEffect : public IUnitAttackEffect
    {
    public:
        float AdjustDamageModificator(BattleContext&, IUnit*, IUnit*, float modificator, bool) override
        {
            return modificator;
        }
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
