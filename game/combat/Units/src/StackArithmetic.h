#pragma once

#include "game/Units/CombatTypes.h"

#include <cstdint>
#include <optional>
#include <utility>

// The damage and heal arithmetic on plain numbers; the calculators read the numbers
// from units and buffs and hand them here.
namespace Scripts::Runtime::Units::StackArithmetic
{
    struct StackState
    {
        // Health of one creature.
        float Health = 0.0f;
        int32_t Count = 0;
        // Health of the top creature.
        int32_t CurrentHealth = 0;
    };

    // The attack/defense coefficient, single precision.
    float DamageCoefficient(float attack, float defense);

    // Creatures killed and damage left on the new top creature. `untouchable` is the
    // creature count an untouchable buff protects, when the defender has one. A creature
    // health that is not above 0 makes the whole stack die (the caller reports it).
    AttackResultPtr KillStack(const StackState& stack, float damage, std::optional<int32_t> untouchable);

    struct HealSplit
    {
        int32_t Resurrected = 0;
        int32_t Heal = 0;
    };

    // How a heal divides into a top-up of the top creature and creatures brought back.
    // `lost` is the creatures lost so far by the unit's casualty record, when it has one.
    HealSplit SplitHeal(int32_t maxHealth, int32_t currentHealth, int32_t heal, bool canResurrect,
                        std::optional<int32_t> lost);
} // namespace Scripts::Runtime::Units::StackArithmetic
