#pragma once

#include "game/Units/BuffBase.h"

namespace Scripts::Runtime::Units
{
    // Debuffs that hold a unit in place or stop its attacks. Ending one switches the
    // attack or the movement back on only when no other debuff still holds it.

    // Attack and movement off.
    class StunDebuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(StunDebuff, BuffBase)
        UnitStatType ModifyStatType() const override { return UnitStatType::Movement; }
        bool IsPositive() const override { return false; }
        void Apply(IUnit* unit) override;
        void Undo(IUnit* unit) override;
    };

    // A stun that ends on the first hit with positive damage.
    class BlindDebuff : public StunDebuff
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(BlindDebuff, StunDebuff)
        void OnUnitDefending(IUnit* defender, IUnit* attacker, AttackResultPtr damage) override;
    };

    // Movement off.
    class EntanglementDebuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(EntanglementDebuff, BuffBase)
        UnitStatType ModifyStatType() const override { return UnitStatType::Movement; }
        bool IsPositive() const override { return false; }
        void Apply(IUnit* unit) override;
        void Undo(IUnit* unit) override;
    };

    // Attack and movement off; attacks on the caged unit roll 0 damage.
    class IceCageDebuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(IceCageDebuff, BuffBase)
        bool IsPositive() const override { return false; }
        void Apply(IUnit* unit) override;
        void Undo(IUnit* unit) override;
    };
} // namespace Scripts::Runtime::Units
