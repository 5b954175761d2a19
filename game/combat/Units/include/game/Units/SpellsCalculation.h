#pragma once

#include "game/Spells/SpellCardStats.h"
#include "game/Spells/SpellTarget.h"
#include "game/Units/DamageCalcualtions.h"

namespace Scripts::Runtime::Units
{
    // Spell damage: no roll, no coefficient, no critical hit; resistances come in through
    // the modifier the spell passes.
    class SpellsCalculation : public DamageCalcualtions
    {
    public:
        // A positive override replaces Value x modifier.
        AttackResultPtr CalculateDamage(const ::Scripts::Cards::Spells::SpellCardStats& spell,
                                        const Spells::SpellTarget& target, float modifier, float damageOverride);
        float SpellDamage(const ::Scripts::Cards::Spells::SpellCardStats& spell, float modifier) const;
        // Minimum and maximum alike; an override is not shown.
        AttackPreview CalcualtePrewiev(const ::Scripts::Cards::Spells::SpellCardStats& spell,
                                       const Spells::SpellTarget& target, float modifier);
    };
} // namespace Scripts::Runtime::Units
