#pragma once

#include "engine/core/Vector2.h"
#include "game/Units/BuffBase.h"

namespace Scripts::Runtime::Units
{
    // Adds the value to Attack; Attack never goes below 0, and Undo takes back exactly
    // what was added.
    class AttackBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(AttackBuff, BuffBase)
        UnitStatType ModifyStatType() const override { return UnitStatType::Attack; }
        bool IsPositive() const override { return m_BuffValue >= 0; }
        void Apply(IUnit* unit) override;
        void Undo(IUnit* unit) override;

    private:
        float m_StatDelta = 0.0f;
    };

    // The same on Defense.
    class DefenseBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(DefenseBuff, BuffBase)
        UnitStatType ModifyStatType() const override { return UnitStatType::Defense; }
        bool IsPositive() const override { return m_BuffValue >= 0; }
        void Apply(IUnit* unit) override;
        void Undo(IUnit* unit) override;

    private:
        float m_StatDelta = 0.0f;
    };

    // Lowers Defense by the value in percent of the defense at apply time.
    class DefenseReductionDebuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(DefenseReductionDebuff, BuffBase)
        UnitStatType ModifyStatType() const override { return UnitStatType::Defense; }
        bool IsPositive() const override { return m_BuffValue < 0; }
        void Apply(IUnit* unit) override;
        void Undo(IUnit* unit) override;

    private:
        float m_OriginalDefense = 0.0f;
    };

    // Raises both damage bounds by the value in percent of the template's damage.
    class DamageIncreaseBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(DamageIncreaseBuff, BuffBase)
        UnitStatType ModifyStatType() const override { return UnitStatType::Damage; }
        bool IsPositive() const override { return m_BuffValue >= 0; }
        void Apply(IUnit* unit) override;
        void Undo(IUnit* unit) override;

        // The damage bounds before the buff.
        Engine::Vector2 BaseDamage{};
    };

    // Adds the value to the defense points (retaliations per turn).
    class RetaliationBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(RetaliationBuff, BuffBase)
        bool IsPositive() const override { return m_BuffValue >= 0; }
        void Apply(IUnit* unit) override;
        void Undo(IUnit* unit) override;
    };

    // Changes Movement and the movement points left, keeping Movement within 1..30; an
    // immobile unit stays immobile.
    class MovementBuff : public BuffBase
    {
    public:
        static constexpr int32_t MinimumMove = 1;
        static constexpr int32_t MaximumMove = 30;

        UNITS_BUFF_CONSTRUCTORS(MovementBuff, BuffBase)
        UnitStatType ModifyStatType() const override { return UnitStatType::Movement; }
        bool IsPositive() const override { return m_BuffValue >= 0; }
        void Apply(IUnit* unit) override;
        // Takes the change back and gives a full movement allowance.
        void Undo(IUnit* unit) override;

    private:
        int32_t m_AppliedValue = 0;
    };

    // Raises creature health by the value in percent of the template's creature health.
    class HealthIncreaseBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(HealthIncreaseBuff, BuffBase)
        bool IsPositive() const override { return m_BuffValue >= 0; }
        void Apply(IUnit* unit) override;
        void Undo(IUnit* unit) override;
        virtual float GetHealthModification(float originalMaxHealth, float decreasePercentage) const;

    private:
        float m_OriginalMaxHealthIncrease = 0.0f;
    };

    // Lowers creature health by the value in percent and scales the top creature with it.
    class HealthReductionDebuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(HealthReductionDebuff, BuffBase)
        bool IsPositive() const override { return false; }
        void Apply(IUnit* unit) override;
        // Scales the top creature back by the stored ratio; when the reduced top health
        // was 0 (no ratio), gives back the top health the unit had before, clamped.
        void Undo(IUnit* unit) override;
        virtual float GetHealthModification(float originalMaxHealth, float decreasePercentage) const;

        float HealthReturnPercentage() const { return m_HealthReturnPercentage; }

    private:
        float m_OriginalMaxHealthDecrease = 0.0f;
        float m_HealthReturnPercentage = 0.0f;
        int32_t m_HealthBefore = 0;
        bool m_HasRatio = false;
    };
} // namespace Scripts::Runtime::Units
