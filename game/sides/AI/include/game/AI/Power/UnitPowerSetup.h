/*
 * Holds the tunable coefficients that a StatBasedPowerCalculator can be built from, with their
 * defaults, and describes each one by name for the engine's reflection.
 */
#pragma once

namespace Scripts::AI::Power
{
    // The designer's coefficients of the stat-based power formula.
    struct UnitPowerSetup
    {
        float AttackDefenseCoefficient = 0.01f;
        float SpeedCoefficient = 0.05f;
        float RangedUnitCoefficient = 0.25f;
        float FlyingUnitCoefficient = 1.0f;
    };
} // namespace Scripts::AI::Power

#include "engine/reflect/Describe.h"

// A coefficient added to the struct needs its own Field entry here, or the description leaves it
// out.
template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Power::UnitPowerSetup>()
{
    using T = Scripts::AI::Power::UnitPowerSetup;
    return Record<T>("UnitPowerSetup")
        .Field("AttackDefenseCoefficient", &T::AttackDefenseCoefficient)
        .Field("SpeedCoefficient", &T::SpeedCoefficient)
        .Field("RangedUnitCoefficient", &T::RangedUnitCoefficient)
        .Field("FlyingUnitCoefficient", &T::FlyingUnitCoefficient);
}
