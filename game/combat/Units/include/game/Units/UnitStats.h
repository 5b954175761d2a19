#pragma once

#include "engine/core/Vector2.h"
#include "framework/MetaCards/GameCardLevelAtributes.h"
#include "game/Units/UnitCardAbilityLink.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Units
{
    class UnitCardAbilityType;

    // The numbers of one card ability at the card's level.
    struct UnitAbilityStats
    {
        // Reads as the ability asset; a card file names it by address.
        UnitCardAbilityLink Ability;
        // A percentage.
        float Chance = 0.0f;
        float Value = 0.0f;
        float Power = 0.0f;
    };

    // The attributes of a unit card at a level (`level` is the level it describes); a battle
    // unit keeps its own clone, which its buffs change.
    class UnitStats : public Korvel::Framework::MetaCards::GameCardLevelAtributes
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
        int32_t ActionPoints = 1;
        int32_t DefensePoints = 1;
        // Multiplies the unit's computed power; 0 or less counts as 1. It is read from the
        // card's own record: a clone does not carry it.
        float PowerModificator = 0.0f;
        std::vector<UnitAbilityStats> Abilities;

        // The first entry whose ability is of the type (types equal by name); none when this
        // level lacks it.
        const UnitAbilityStats* GetAbility(const UnitCardAbilityType* type) const;

        // The battle values with a list of the same ability entries; the clone's level and power
        // modifier are 0.
        UnitStats Clone() const
        {
            UnitStats clone;
            clone.Health = Health;
            clone.Movement = Movement;
            clone.Attack = Attack;
            clone.Defense = Defense;
            clone.Damage = Damage;
            clone.AttackRange = AttackRange;
            clone.ActionPoints = ActionPoints;
            clone.DefensePoints = DefensePoints;
            clone.Abilities = Abilities;
            return clone;
        }
    };
} // namespace Scripts::Runtime::Units
