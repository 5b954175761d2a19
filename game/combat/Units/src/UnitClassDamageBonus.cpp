/*
 * Raises an attack's damage against targets of one unit type by a percentage, which can be taken
 * from ability stats.
 */
#include "game/Units/UnitClassDamageBonus.h"

#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/UnitStats.h"

#include "game/Combat/IUnit.h"

namespace Scripts::Runtime::Units
{
    void UnitClassDamageBonus::SetAsAbility(const UnitAbilityStats* abilityValues)
    {
        UnitAttack::SetAsAbility(abilityValues);
        // Null stats leave the bonus as it was.
        if (abilityValues != nullptr)
            Bonus = AttackEffectCalculations::WholeAmountTruncated(abilityValues->Value);
    }

    float UnitClassDamageBonus::GetDamageModifier(BattleContext&, IUnit*, IUnit* target, bool)
    {
        // Bonus is in percent: 25 gives a factor of 1.25. A missing target gets the neutral 1.
        if (target != nullptr && Equals(target->UnitType(), Type.Get()))
            return 1.0f + static_cast<float>(Bonus) / 100.0f;
        return 1.0f;
    }
} // namespace Scripts::Runtime::Units
