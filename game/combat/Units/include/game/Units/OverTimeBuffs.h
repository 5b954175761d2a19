#pragma once

#include "game/Units/BuffBase.h"

namespace Scripts::Runtime::Units
{
    // At the start of each of the unit's turns: a hit of |value| damage that the unit
    // defends against (it may die of it).
    class DamageOverTimeDebuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(DamageOverTimeDebuff, BuffBase)
        bool IsPositive() const override { return false; }
        void Apply(IUnit*) override {}
        void Undo(IUnit*) override {}
        Engine::Task<void> OnUnitTurnStart(IUnit* unit) override;
    };

    // At the start of each of the unit's turns: heals up to the top creature's missing
    // health.
    class HealOverTimeBuff : public BuffBase
    {
    public:
        UNITS_BUFF_CONSTRUCTORS(HealOverTimeBuff, BuffBase)
        bool IsPositive() const override { return m_BuffValue >= 0; }
        void Apply(IUnit*) override {}
        void Undo(IUnit*) override {}
        Engine::Task<void> OnUnitTurnStart(IUnit* unit) override;
    };
} // namespace Scripts::Runtime::Units
