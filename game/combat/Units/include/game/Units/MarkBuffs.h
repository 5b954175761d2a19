#pragma once

#include "game/Units/BuffBase.h"

#include <memory>

namespace Scripts::Runtime::Units
{
    class ISpellResistance;

    // Buffs whose Apply and Undo do nothing: the damage arithmetic looks for them.

    // Damage taken is multiplied by 1 - value / 100.
    class DamageReductionBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(DamageReductionBuff, BuffBase)
        bool IsPositive() const override { return m_BuffValue >= 0; }
        void Apply(IUnit*) override {}
        void Undo(IUnit*) override {}
    };

    // The reduction applies when a roll in 0..1 is at most Chance.
    class ChanceDamageReductionBuff : public DamageReductionBuff
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(ChanceDamageReductionBuff, DamageReductionBuff)
    };

    class MinimumDamageDebuff;

    // Attacks roll their maximum damage; a minimum-damage debuff and this buff cancel out.
    class MaximumDamageBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(MaximumDamageBuff, BuffBase)
        UnitStatType ModifyStatType() const override { return UnitStatType::Damage; }
        bool IsPositive() const override { return true; }
        void Apply(IUnit* unit) override;
        void Undo(IUnit*) override {}
    };

    // Attacks roll their minimum damage; it wins over a maximum-damage buff.
    class MinimumDamageDebuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(MinimumDamageDebuff, BuffBase)
        UnitStatType ModifyStatType() const override { return UnitStatType::Damage; }
        bool IsPositive() const override { return false; }
        void Apply(IUnit* unit) override;
        void Undo(IUnit*) override {}
    };

    // value / 100 is added to the attacker's critical chance.
    class CriticalChanceIncreaseBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(CriticalChanceIncreaseBuff, BuffBase)
        bool IsPositive() const override { return m_BuffValue >= 0; }
        void Apply(IUnit*) override {}
        void Undo(IUnit*) override {}
    };

    // value / 100 is added to the attacker's critical damage modifier.
    class CriticalModifierIncreaseBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(CriticalModifierIncreaseBuff, BuffBase)
        bool IsPositive() const override { return m_BuffValue >= 0; }
        void Apply(IUnit*) override {}
        void Undo(IUnit*) override {}
    };

    // The unit's damage counts its stack's starting count.
    class PowerOfFallenBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(PowerOfFallenBuff, BuffBase)
        PowerOfFallenBuff(int32_t duration, int32_t value, UnitBuffTemplate* buffTemplate)
            : BuffBase(duration, value, buffTemplate)
        {
        }
        bool IsPositive() const override { return true; }
        void Apply(IUnit*) override {}
        void Undo(IUnit*) override {}
    };

    // A hit leaves at least value creatures standing (the top one keeping its health).
    class UntouchableBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(UntouchableBuff, BuffBase)
        bool IsPositive() const override { return true; }
        void Apply(IUnit*) override {}
        void Undo(IUnit*) override {}
    };

    // Acts exactly as UntouchableBuff; its chance is not consulted.
    class ChanceUntouchableBuff : public UntouchableBuff
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(ChanceUntouchableBuff, UntouchableBuff)
    };

    // Shows its caption and icon; found by template queries.
    class EmptyBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(EmptyBuff, BuffBase)
        bool IsPositive() const override { return m_BuffValue >= 0; }
        void Apply(IUnit*) override {}
        void Undo(IUnit*) override {}
    };

    // A spell resistance of 100 against every spell, through the unit's defense.
    class SpellImmunityBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(SpellImmunityBuff, BuffBase)
        bool IsPositive() const override { return true; }
        // Nothing when the defense holds no defense effects.
        void Apply(IUnit* unit) override;
        void Undo(IUnit* unit) override;

    private:
        std::shared_ptr<ISpellResistance> m_SpellResistanceDefenseEffect;
    };
} // namespace Scripts::Runtime::Units
