#pragma once

#include "engine/core/Vector3.h"
#include "game/Units/CombatTypes.h"

#include <cstdint>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Scripts::Runtime::Units
{
    class UnitAttack;
}

// The small sums the attack effect families share.
namespace Scripts::Runtime::Units::AttackEffectCalculations
{
    // A draw of the source at most Chance / 100 (a draw equal to it fires).
    bool RollChance(Korvel::Framework::Core::Randomization::IRandom& random, float chancePercent);
    // Value x Count x the middle of the owner's damage range.
    float StackScaledValue(float value, IUnit* owner);
    // Rounded to the nearest, halves to even; at or above 2^31 the error
    // "OVERFLOW WARNING AddBuffAttackEffect" and the largest int.
    int32_t WholeAmountRounded(float amount);
    // Truncated toward zero; at or above 2^31 the largest int.
    int32_t WholeAmountTruncated(float amount);
    // The cells of a splash pattern (cube offsets drawn for an attack to the right) for a
    // strike of `attacker` on `target`: around the target's front cell for a ranged attack,
    // around the attacker's own otherwise, mirrored when the target stands to the left.
    // Offsets off the grid give nothing.
    CellList ResolveSplashCells(BattleContext& battleContext, IUnit* attacker, IUnit* target,
                                const std::vector<Engine::Vector3>& pattern);
    // The units with at least one cell among the resolved ones, in battle order.
    std::vector<IUnit*> UnitsInPattern(BattleContext& battleContext, const CellList& cells);
    // A draw at most the probability (0 to 1), from the source or, without one, from the
    // engine's global generator.
    bool Fires(Korvel::Framework::Core::Randomization::IRandom* random, float probability);
    // A strike of the attack on a unit beside its target: the full damage arithmetic with the
    // attack's multiplier for that unit, never critical, and no counter. None without an
    // attack.
    AttackResultPtr SideStrike(BattleContext& battleContext, UnitAttack* attack, IUnit* attacker, IUnit* struck);
    // Hex steps between the two units' front cells; 0 when either has none.
    int FrontDistance(const IUnit* from, const IUnit* to);
} // namespace Scripts::Runtime::Units::AttackEffectCalculations
