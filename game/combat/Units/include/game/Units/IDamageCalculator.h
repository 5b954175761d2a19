#pragma once

#include "game/Units/CombatTypes.h"

#include <cstdint>
#include <utility>

namespace Scripts::Runtime::Units
{
    // Resolves damage and healing on a stack; attacks expose theirs, and damage and heal
    // over time, defense effects and heal spells use it.
    class IDamageCalculator
    {
    public:
        virtual ~IDamageCalculator() = default;

        // Creatures killed and damage left on the new top creature.
        virtual AttackResultPtr CalcResult(IUnit* defender, float damage) = 0;
        // (creatures brought back, health for the top creature).
        virtual std::pair<int32_t, int32_t> CalculateHeal(IUnit* target, int32_t healAmount,
                                                          bool canResurrectCasualties) = 0;
    };
} // namespace Scripts::Runtime::Units
