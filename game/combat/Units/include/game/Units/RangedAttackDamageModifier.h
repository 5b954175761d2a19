#pragma once

#include "game/Units/PlainAttackEffect.h"

namespace Scripts::Runtime::Units
{
    // The penalties every ranged attack carries first in its effect list: half damage beyond
    // the attack range, and half again against a unit standing next to the shooter.
    class RangedAttackDamageModifier final : public PlainAttackEffect
    {
    public:
        float AdjustDamageModificator(BattleContext& battleContext, IUnit* myself, IUnit* target, float modificator,
                                      bool preview) override;
    };
} // namespace Scripts::Runtime::Units
