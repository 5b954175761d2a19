#pragma once

#include "game/Units/IDamageCalculator.h"

namespace Scripts::Runtime::Units
{
    // The stack-kill model and the heal split. The calculators carry no designer fields.
    class DamageCalcualtions : public IDamageCalculator
    {
    public:
        // Works on the stack's total health (Count - 1) x Health + CurrentHealth; a hit
        // deals at least 1. A creature health of 0 makes the whole stack die (and is
        // logged as an error).
        AttackResultPtr CalcResult(IUnit* defender, float damage) override;
        // Without resurrection: at most the top creature's missing health. With it, the
        // rest of the heal brings back lost creatures of the casualty record.
        std::pair<int32_t, int32_t> CalculateHeal(IUnit* target, int32_t healAmount,
                                                  bool canResurrectCasualties) override;
    };
} // namespace Scripts::Runtime::Units
