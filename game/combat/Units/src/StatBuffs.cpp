/*
 * Changes a unit's stats in Apply and takes the change back in Undo, each buff keeping in its own
 * fields what it needs for that. One buff object therefore serves one Apply followed by one Undo
 * on the same unit. Percentage buffs work from the template's stats or from the unit's stats at
 * the moment of Apply. The health buffs change the maximum before the current health, as
 * Unit::SetHealth clamps to the maximum.
 */
#include "game/Units/StatBuffs.h"

#include "game/Units/UnitStats.h"

#include "engine/core/MathCs.h"

#include <algorithm>

namespace Scripts::Runtime::Units
{
    namespace
    {
        // The change that keeps the stat at 0 or above.
        float FlooredDelta(float stat, int32_t value)
        {
            // With stat 5 and value -8 the sum is -3, so the change becomes -5 and the stat ends
            // at 0. Without a shortfall the value passes through as it is.
            return static_cast<float>(value) - std::min(0.0f, stat + static_cast<float>(value));
        }

        // Nearest whole number, halves to the even neighbour.
        int32_t Nearest(float value)
        {
            return Engine::MathCs::RoundToInt(value);
        }
    } // namespace

    void AttackBuff::Apply(IUnit* unit)
    {
        auto& stats = unit->UnitStats();
        // The change really made is kept, not m_BuffValue, so that Undo gives back 5 and not 8
        // when the floor cut the change short.
        m_StatDelta = FlooredDelta(stats.Attack, m_BuffValue);
        stats.Attack += m_StatDelta;
    }

    void AttackBuff::Undo(IUnit* unit)
    {
        unit->UnitStats().Attack -= m_StatDelta;
    }

    void DefenseBuff::Apply(IUnit* unit)
    {
        auto& stats = unit->UnitStats();
        m_StatDelta = FlooredDelta(stats.Defense, m_BuffValue);
        stats.Defense += m_StatDelta;
    }

    void DefenseBuff::Undo(IUnit* unit)
    {
        unit->UnitStats().Defense -= m_StatDelta;
    }

    void DefenseReductionDebuff::Apply(IUnit* unit)
    {
        auto& stats = unit->UnitStats();
        // Undo works out its share from this snapshot, not from the defense it finds, so changes
        // by other buffs in between stay intact. Defense 40 with value 25 loses 10 and later gets
        // the same 10 back.
        m_OriginalDefense = stats.Defense;
        stats.Defense += m_OriginalDefense * (-static_cast<float>(m_BuffValue) / 100.0f);
    }

    void DefenseReductionDebuff::Undo(IUnit* unit)
    {
        unit->UnitStats().Defense += m_OriginalDefense * (static_cast<float>(m_BuffValue) / 100.0f);
    }

    void DamageIncreaseBuff::Apply(IUnit* unit)
    {
        auto& damage = unit->UnitStats().Damage;
        // Rounding below cannot be reversed by arithmetic, so the whole range is kept and Undo
        // puts it back.
        BaseDamage = damage;
        const auto unitTemplate = unit->Template();
        const Engine::Vector2 templateDamage =
            unitTemplate != nullptr ? unitTemplate->CurrentStats().Damage : Engine::Vector2{};
        const float factor = static_cast<float>(m_BuffValue) / 100.0f + 1.0f;
        // Only the template's share of the increase is added to the present damage. Template 10 to
        // 20, value 25 and present damage 12 to 24 give 14.5 and 29, stored as 14 and 29 because
        // halves go to the even neighbour.
        const float minimum = templateDamage.x * factor - templateDamage.x + damage.x;
        const float maximum = templateDamage.y * factor - templateDamage.y + damage.y;
        damage.x = static_cast<float>(Nearest(minimum));
        damage.y = static_cast<float>(Nearest(maximum));
    }

    void DamageIncreaseBuff::Undo(IUnit* unit)
    {
        unit->UnitStats().Damage = BaseDamage;
    }

    void RetaliationBuff::Apply(IUnit* unit)
    {
        unit->SetDefensePoints(unit->DefensePoints() + m_BuffValue);
    }

    void RetaliationBuff::Undo(IUnit* unit)
    {
        unit->SetDefensePoints(unit->DefensePoints() - m_BuffValue);
    }

    void MovementBuff::Apply(IUnit* unit)
    {
        auto& stats = unit->UnitStats();
        const int32_t movement = stats.Movement;
        int32_t applied = 0;
        // A unit whose movement is 0 stays at 0, whatever the buff's sign.
        if (movement != 0)
        {
            // The sum is 64-bit so that a large buff value cannot overflow before the limits are
            // tested. When a limit is passed, applied shrinks to the distance to that limit, and
            // Undo takes back just this amount.
            const int64_t wanted = static_cast<int64_t>(movement) + m_BuffValue;
            applied = m_BuffValue;
            if (wanted < MinimumMove)
                applied = MinimumMove - movement;
            if (wanted > MaximumMove)
                applied = MaximumMove - movement;
        }
        stats.Movement += applied;
        unit->SetMovementPoints(unit->MovementPoints() + applied);
        m_AppliedValue = applied;
    }

    void MovementBuff::Undo(IUnit* unit)
    {
        auto& stats = unit->UnitStats();
        stats.Movement -= m_AppliedValue;
        unit->SetMovementPoints(stats.Movement);
    }

    float HealthIncreaseBuff::GetHealthModification(float originalMaxHealth, float decreasePercentage) const
    {
        return originalMaxHealth * decreasePercentage;
    }

    void HealthIncreaseBuff::Apply(IUnit* unit)
    {
        const auto unitTemplate = unit->Template();
        const float templateHealth = unitTemplate != nullptr ? unitTemplate->CurrentStats().Health : 0.0f;
        m_OriginalMaxHealthIncrease = templateHealth * static_cast<float>(m_BuffValue) / 100.0f;
        // The maximum goes up first; otherwise SetHealth would cut the raised current health at
        // the old maximum. Template health 80 and value 25 add 20 to both, so 50 of 80 becomes 70
        // of 100.
        unit->UnitStats().Health += m_OriginalMaxHealthIncrease;
        unit->SetHealth(Nearest(static_cast<float>(unit->CurrentHealth()) + m_OriginalMaxHealthIncrease));
    }

    void HealthIncreaseBuff::Undo(IUnit* unit)
    {
        unit->UnitStats().Health -= m_OriginalMaxHealthIncrease;
        unit->SetHealth(Nearest(static_cast<float>(unit->CurrentHealth()) - m_OriginalMaxHealthIncrease));
    }

    float HealthReductionDebuff::GetHealthModification(float originalMaxHealth, float decreasePercentage) const
    {
        return originalMaxHealth * decreasePercentage;
    }

    void HealthReductionDebuff::Apply(IUnit* unit)
    {
        const float percentage = static_cast<float>(m_BuffValue) / 100.0f;
        auto& stats = unit->UnitStats();
        m_OriginalMaxHealthDecrease = GetHealthModification(stats.Health, percentage);
        stats.Health -= m_OriginalMaxHealthDecrease;

        const int32_t current = unit->CurrentHealth();
        const int32_t reduced = Nearest((1.0f - percentage) * static_cast<float>(current));
        m_HealthBefore = current;
        // Current health 50 with value 25 becomes 37.5, rounded to 38, and the kept ratio 50/38
        // leads back to 50. If the result rounds to 0 there is no ratio to divide by, and Undo
        // uses m_HealthBefore instead.
        m_HasRatio = reduced != 0;
        m_HealthReturnPercentage = m_HasRatio ? static_cast<float>(current) / static_cast<float>(reduced) : 0.0f;
        unit->SetHealth(reduced);
    }

    void HealthReductionDebuff::Undo(IUnit* unit)
    {
        // The maximum must be restored before the ratio is applied, or the scaled health would be
        // clamped to the reduced maximum.
        unit->UnitStats().Health += m_OriginalMaxHealthDecrease;
        if (m_HasRatio)
            unit->SetHealth(Nearest(m_HealthReturnPercentage * static_cast<float>(unit->CurrentHealth())));
        else
            unit->SetHealth(m_HealthBefore);
    }
} // namespace Scripts::Runtime::Units
