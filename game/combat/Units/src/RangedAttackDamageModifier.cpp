/*
 * Lowers the damage factor of a ranged attack by distance: half beyond AttackRange and half again
 * next to the target.
 */
#include "game/Units/RangedAttackDamageModifier.h"

#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/UnitStats.h"

#include "game/Combat/IUnit.h"

namespace Scripts::Runtime::Units
{
    float RangedAttackDamageModifier::AdjustDamageModificator(BattleContext&, IUnit* myself, IUnit* target,
                                                              float modificator, bool)
    {
        if (myself == nullptr || target == nullptr)
            return modificator;
        const int distance = AttackEffectCalculations::FrontDistance(myself, target);
        if (myself->UnitStats().AttackRange < distance)
            modificator *= 0.5f;
        // Separate from the test above, so both can apply: with range 0 and distance 1, a factor
        // of 1 ends at 0.25. With range 5, distance 1 and distance 6 each give 0.5.
        if (distance < 2)
            modificator *= 0.5f;
        return modificator;
    }
} // namespace Scripts::Runtime::Units
