/*
 * Computes spell damage and its preview as the card's value times a modifier, passed with the
 * target through CalcResult. The preview ignores the override that CalculateDamage accepts.
 */
#include "game/Units/SpellsCalculation.h"

namespace Scripts::Runtime::Units
{
    float SpellsCalculation::SpellDamage(const ::Scripts::Cards::Spells::SpellCardStats& spell, float modifier) const
    {
        return spell.Value * modifier;
    }

    AttackResultPtr SpellsCalculation::CalculateDamage(const ::Scripts::Cards::Spells::SpellCardStats& spell,
                                                       const Spells::SpellTarget& target, float modifier,
                                                       float damageOverride)
    {
        // A positive override replaces value and modifier together: 40 at 1.5 gives 60, but an
        // override of 25 gives 25. Zero or less means no override, so it cannot be used to force
        // zero damage.
        const float damage = damageOverride > 0.0f ? damageOverride : spell.Value * modifier;
        return CalcResult(target.Target, damage);
    }

    AttackPreview SpellsCalculation::CalcualtePrewiev(const ::Scripts::Cards::Spells::SpellCardStats& spell,
                                                      const Spells::SpellTarget& target, float modifier)
    {
        AttackPreview preview;
        preview.Minimum = CalcResult(target.Target, spell.Value * modifier);
        // A spell has no damage spread, so one result serves as both ends.
        preview.Maximum = preview.Minimum;
        preview.Resistance = target.Resistance;
        return preview;
    }
} // namespace Scripts::Runtime::Units
