#pragma once

#include "engine/core/TypeInfo.h"
#include "game/Units/CombatTypes.h"
#include "game/Units/UnitStatType.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;

    // What every buff class shares: duration, value, chance and the template it was made
    // from. A class that fixes the stat it marks overrides ModifyStatType.
    class BuffBase : public IUnitBuff
    {
    public:
        ENGINE_DECLARE_BASES(BuffBase);

        BuffBase(int32_t duration, int32_t value, float chance, UnitBuffTemplate* buffTemplate);
        // Chance -1: the class does not roll.
        BuffBase(int32_t duration, int32_t value, UnitBuffTemplate* buffTemplate);

        int Duration() const override { return m_Duration; }
        void SetDuration(int duration) override { m_Duration = duration; }
        int BuffValue() const override { return m_BuffValue; }
        void SetBuffValue(int value) override { m_BuffValue = value; }
        float Chance() const override { return m_Chance; }
        void SetChance(float chance) override { m_Chance = chance; }

        // The template's caption of the value and description of this buff; empty
        // without a template.
        std::string Description() const override;
        std::string Caption() const override;
        UnitBuffTemplate* Template() const override { return m_BuffTemplate; }
        UnitStatType ModifyStatType() const override;

        Engine::Task<void> OnUnitTurnStart(IUnit* unit) override;
        void OnUnitDefending(IUnit* defender, IUnit* attacker, AttackResultPtr damage) override;

    protected:
        int32_t m_Duration;
        int32_t m_BuffValue;
        float m_Chance;
        UnitBuffTemplate* m_BuffTemplate;
    };

    // Gives a buff class its base constructors and the type it is registered under.
#define UNITS_BUFF_CONSTRUCTORS(Self, Base)                                                                            \
    ENGINE_DECLARE_BASES(Self, Base);                                                                                  \
    Self(int32_t duration, int32_t value, float chance, UnitBuffTemplate* buffTemplate)                                \
        : Base(duration, value, chance, buffTemplate)                                                                  \
    {                                                                                                                  \
    }
} // namespace Scripts::Runtime::Units
