#pragma once

#include "game/Units/PlainAttackEffect.h"

#include <vector>

namespace Scripts::Runtime::Utils
{
    class RotatedEffect;
}

namespace Scripts::Runtime::Units
{
    // The strike also reaches the unit in the cell just behind the target on the line of the
    // attack, of either side; that unit takes a full strike with the attack's other effects
    // and cannot strike back. The side strike is started, not awaited.
    class TwoHexAttackEffect final : public PlainAttackEffect
    {
    public:
        Engine::Task<void> BeforeAttackHit(BattleContext& battleContext, IUnit* unit, IUnit* target,
                                           AttackResultPtr attackResult, UnitAttack* unitAttack,
                                           Engine::CancellationToken ct) override;
        // The unit's cell nearest the other on the line of the attack: the front-most occupied
        // column in the direction the unit strikes.
        static Cell* GetFrontCell(IUnit* unit, IUnit* target);
        // The side strike: the attack's other effects around the hit unit's defense.
        static Engine::Task<void> HitTarget(BattleContext& battleContext, IUnit* attacker, Engine::CancellationToken ct,
                                            IUnit* splashedUnit, AttackResultPtr damage,
                                            std::vector<UnitAttackEffectPtr> sideEffects, UnitAttack* unitAttack);

    private:
        Utils::RotatedEffect* m_AttackEffect = nullptr;
    };
} // namespace Scripts::Runtime::Units
