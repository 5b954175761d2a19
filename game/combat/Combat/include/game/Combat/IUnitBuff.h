#pragma once

#include "game/Combat/AttackResult.h"
#include "game/Combat/ForeignTypes.h"

#include <string>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;

    // A buff or debuff on a unit.
    class IUnitBuff
    {
    public:
        virtual ~IUnitBuff() = default;
        // Turns left; counted down at the end of the unit's turn, removed at 0 (-1 never ends).
        virtual int Duration() const = 0;
        virtual void SetDuration(int duration) = 0;
        virtual int BuffValue() const = 0;
        virtual void SetBuffValue(int value) = 0;
        // Chance that the effect triggers, for buffs that roll.
        virtual float Chance() const = 0;
        virtual void SetChance(float chance) = 0;
        virtual std::string Description() const = 0;
        // The combat text shown when the buff is added.
        virtual std::string Caption() const = 0;
        virtual ::Scripts::Runtime::Units::UnitBuffTemplate* Template() const = 0;
        virtual ::Scripts::Runtime::Units::UnitStatType ModifyStatType() const = 0;
        virtual void Apply(IUnit* unit) = 0;
        virtual void Undo(IUnit* unit) = 0;
        // Per-turn effect at the start of the unit's play.
        virtual Engine::Task<void> OnUnitTurnStart(IUnit* unit) = 0;
        virtual bool IsPositive() const = 0;
        // Lets the buff change an incoming attack's result.
        virtual void OnUnitDefending(IUnit* defender, IUnit* attacker, AttackResultPtr damage) = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
