#pragma once

#include "engine/core/Vector2.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Units
{
    class UnitCardAbility;

    // The numbers of one card ability at the card's level.
    struct UnitAbilityStats
    {
        const UnitCardAbility* Ability = nullptr;
        // A percentage.
        float Chance = 0.0f;
        float Value = 0.0f;
        float Power = 0.0f;
    };

    // The attributes of a unit card at a level; a battle unit keeps its own copy, which
    // its buffs change.
    class UnitStats
    {
    public:
        // Health of one creature.
        float Health = 0.0f;
        // Cells per turn; also the unit's initiative.
        int32_t Movement = 0;
        float Attack = 0.0f;
        float Defense = 0.0f;
        // Damage of one creature: x the minimum, y the maximum.
        Engine::Vector2 Damage{};
        // Hex steps.
        int32_t AttackRange = 0;
        int32_t ActionPoints = 0;
        int32_t DefensePoints = 1;
        float PowerModificator = 0.0f;
        std::vector<UnitAbilityStats> Abilities;

        UnitStats Clone() const { return *this; }
    };
} // namespace Scripts::Runtime::Units
