#pragma once

#include "game/Units/IBattleUnitEffect.h"

#include <vector>

namespace Scripts::Runtime::Units
{
    class UnitAttack;

    // An attack-side ability effect; the attack calls each hook in list order and awaits it
    // before the next.
    class IUnitAttackEffect : public IBattleUnitEffect
    {
    public:
        // The damage multiplier after this effect; `preview` for previews and AI estimates.
        virtual float AdjustDamageModificator(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                              float modificator, bool preview) = 0;
        // Between the start of the animation and the hit; may change the result.
        virtual Engine::Task<void> BeforeAttackHit(BattleContext& battleContext, IUnit* unit, IUnit* target,
                                                   AttackResultPtr attackResult, UnitAttack* unitAttack,
                                                   Engine::CancellationToken ct) = 0;
        // After the hit and any counter, only while the attacker lives.
        virtual Engine::Task<void> AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit, IUnit* target,
                                                  AttackResultPtr attackResult, UnitAttack* unitAttack,
                                                  Engine::CancellationToken ct) = 0;
        virtual Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                               Engine::CancellationToken ct) = 0;
    };

    using UnitAttackEffectPtr = std::shared_ptr<IUnitAttackEffect>;

    // An attack that holds ability effects; factories and hero abilities append to it.
    class IHaveAttackEffects
    {
    public:
        virtual ~IHaveAttackEffects() = default;
        virtual std::vector<UnitAttackEffectPtr>& Effects() = 0;
        virtual void AddEffect(UnitAttackEffectPtr effect) = 0;
    };
} // namespace Scripts::Runtime::Units
