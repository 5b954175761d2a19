/*
 * Applies buffs that act at the start of a unit's turn, one dealing damage and one healing. Both
 * put their value through the unit's own damage calculator, announce the effect with the buff's
 * caption and colour, and then change the unit. The damage goes through Defend, whose task is
 * handed to the caller, while the heal is done before its method returns.
 */
#include "game/Units/OverTimeBuffs.h"

#include "game/Units/DamageCalcualtions.h"
#include "game/Units/IUnitAttack.h"
#include "game/Units/UnitBuffTemplate.h"

#include <cstdlib>

namespace Scripts::Runtime::Units
{
    namespace
    {
        // The unit's own damage calculator; the plain arithmetic when its attack has none.
        IDamageCalculator* CalculatorOf(IUnit* unit)
        {
            // One instance serves all units whose attack brings no calculator, and it lives until
            // the program ends, so the returned pointer must not be deleted.
            static DamageCalcualtions plain;
            auto* attack = unit->Attack();
            auto* calculator = attack != nullptr ? attack->DamageCalculator() : nullptr;
            return calculator != nullptr ? calculator : &plain;
        }

        Engine::Color ColorOf(const UnitBuffTemplate* buffTemplate)
        {
            return buffTemplate != nullptr ? buffTemplate->Color : Engine::Color{};
        }
    } // namespace

    Engine::Task<void> DamageOverTimeDebuff::OnUnitTurnStart(IUnit* unit)
    {
        // The sign is dropped, so -12 and 12 both deal 12. Widening to 64 bits first keeps abs
        // defined for the lowest 32-bit value.
        const float damage = static_cast<float>(std::abs(static_cast<int64_t>(m_BuffValue)));
        auto result = CalculatorOf(unit)->CalcResult(unit, damage);
        unit->OnUnitCombatEffect(Caption(), ColorOf(m_BuffTemplate));
        // There is no attacker behind this damage, hence the null. The caller has to await the
        // returned task to see the defence finished.
        return unit->Defend(nullptr, std::move(result), Engine::CancellationToken::None());
    }

    Engine::Task<void> HealOverTimeBuff::OnUnitTurnStart(IUnit* unit)
    {
        const auto [resurrected, heal] = CalculatorOf(unit)->CalculateHeal(unit, m_BuffValue, false);
        (void)resurrected;
        unit->OnUnitCombatEffect(Caption(), ColorOf(m_BuffTemplate));
        unit->Heal(heal);
        return Engine::Task<void>::CompletedTask();
    }
} // namespace Scripts::Runtime::Units
