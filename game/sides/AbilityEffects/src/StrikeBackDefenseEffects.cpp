/*
 * Strikes back at an attacker, either when the unit is hit or when it dies. GetHit and Die check
 * the participants and the range, roll the chance, await the trigger visual and work out a damage
 * figure. Both then hand it to SendToAttacker, which turns it into an attack result and makes the
 * attacker defend against it. The result is marked as a special effect, and GetHit ignores such
 * results, which stops two reflecting units from hitting each other endlessly.
 */
#include "game/AbilityEffects/StrikeBackDefenseEffects.h"
#include "game/Combat/BattleDraws.h"

#include "BattleSides.h"

#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/IDamageCalculator.h"
#include "game/Units/IUnitAttack.h"

#include <algorithm>

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    StrikeBackDefenseEffectBase::StrikeBackDefenseEffectBase(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        Korvel::Framework::Core::Randomization::IRandom* random)
        : UnitAbilityDefenseEffectBase(abilityValues, std::move(abilityEffectService)),
          m_Chance(abilityValues.Chance / 100.0f), m_Random(random)
    {
    }

    // Notifies listeners of the check before drawing. A chance of 40 is stored as 0.4, and a draw
    // of exactly 0.4 still succeeds.
    bool StrikeBackDefenseEffectBase::Rolls(const BattleContext& battle, IUnit* myselfUnit)
    {
        AbilityCheck(myselfUnit);
        return External_Assets::HexCombat::Scripts::Core::BattleDraws::Value(battle, m_Random) <= m_Chance;
    }

    // Callers must pass a non-null attacker, as it is dereferenced at once. The attacker's own
    // calculator builds the result, so an attacker without an attack or a calculator takes no
    // damage and shows no hit visual.
    Engine::Task<void> StrikeBackDefenseEffectBase::SendToAttacker(IUnit* myselfUnit, IUnit* attacker, float damage,
                                                                   Engine::CancellationToken ct)
    {
        IUnitAttack* attack = attacker->Attack();
        IDamageCalculator* calculator = attack != nullptr ? attack->DamageCalculator() : nullptr;
        AttackResultPtr result = calculator != nullptr ? calculator->CalcResult(attacker, damage) : nullptr;
        if (result == nullptr)
            co_return;
        // Both flags must be set before Defend receives the result, because GetHit reads
        // IsSpecialEffect to decide whether to reflect.
        result->CannotRetaliate = true;
        result->IsSpecialEffect = true;
        co_await OnEnemyHitEffect(attacker, ct);
        co_await attacker->Defend(myselfUnit, result, ct);
    }

    DamageOnHitDefenseEffect::DamageOnHitDefenseEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        ReflectDamageType reflectDamageType, bool attackRangeOnly,
        Korvel::Framework::Core::Randomization::IRandom* mRandom)
        : StrikeBackDefenseEffectBase(abilityValues, std::move(abilityEffectService), mRandom),
          m_Value(abilityValues.Value), m_ReflectDamageType(reflectDamageType), m_AttackRangeOnly(attackRangeOnly)
    {
    }

    Engine::Task<void> DamageOnHitDefenseEffect::GetHit(BattleContext& battleContext, IUnit* myselfUnit,
                                                        IUnit* attacker, AttackResultPtr attackResult,
                                                        Engine::CancellationToken ct)
    {
        // Damage made by an effect is never sent back.
        if (attacker == nullptr || myselfUnit == nullptr || attackResult == nullptr || attackResult->IsSpecialEffect ||
            ct.IsCancellationRequested())
            co_return;
        // The range is measured with the defender's own attack from its front cell. It is checked
        // before the roll, so an attacker out of reach uses up no random draw.
        if (m_AttackRangeOnly)
        {
            IUnitAttack* attack = myselfUnit->Attack();
            if (attack == nullptr ||
                !attack->IsInAttackRange(battleContext, myselfUnit, attacker, myselfUnit->FrontCell()))
                co_return;
        }
        if (!Rolls(battleContext, myselfUnit))
            co_return;
        co_await TriggeredAbilityAsync(myselfUnit, ct);
        // Stays 0 if the reflect type matches none of the cases.
        float damage = 0.0f;
        switch (m_ReflectDamageType)
        {
        case ReflectDamageType::Fixed:
            // The value itself is the damage, whatever the size of the stack or of the hit.
            damage = m_Value;
            break;
        case ReflectDamageType::DefenderDamage:
            damage = AttackEffectCalculations::StackScaledValue(m_Value, myselfUnit);
            break;
        case ReflectDamageType::IncomingDamage:
            // Here the value is a fraction of the full incoming damage: 0.5 of a hit of 40 sends
            // back 20.
            damage = attackResult->FullDamage * m_Value;
            break;
        }
        co_await SendToAttacker(myselfUnit, attacker, damage, ct);
    }

    DamageOnDieDefenseEffect::DamageOnDieDefenseEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        bool unitCountBased, Korvel::Framework::Core::Randomization::IRandom* mRandom)
        : StrikeBackDefenseEffectBase(abilityValues, std::move(abilityEffectService), mRandom),
          m_Damage(abilityValues.Value), m_UnitCountBased(unitCountBased)
    {
    }

    // Records the stack's starting count for Die, which needs it when damage depends on the number
    // of units. It is refreshed on each call; with no unit or stack the previous figure stays.
    Engine::Task<void> DamageOnDieDefenseEffect::StartToPlay(BattleContext&, IUnit* myselfUnit,
                                                             Engine::CancellationToken)
    {
        if (myselfUnit != nullptr && myselfUnit->Stack() != nullptr)
            m_UnitsOnFightStart = myselfUnit->Stack()->StartingCount();
        return Engine::Task<void>::CompletedTask();
    }

    Engine::Task<void> DamageOnDieDefenseEffect::Die(BattleContext& battleContext, IUnit* myselfUnit, IUnit* attacker,
                                                     AttackResultPtr, Engine::CancellationToken ct)
    {
        // A dead attacker is not struck, so the effect does nothing when both sides have fallen.
        if (attacker == nullptr || myselfUnit == nullptr || !attacker->Alive() || ct.IsCancellationRequested())
            co_return;
        IUnitAttack* attack = myselfUnit->Attack();
        const CellList& cells = myselfUnit->OccupiedCells();
        const bool inRange =
            attack != nullptr &&
            std::any_of(cells.begin(), cells.end(),
                        [&](Cell* cell) { return attack->IsInAttackRange(battleContext, myselfUnit, attacker, cell); });
        if (!inRange || !Rolls(battleContext, myselfUnit))
            co_return;
        co_await TriggeredAbilityAsync(myselfUnit, ct);
        // When based on unit count, the value is a factor: 0.5 with 10 units and an average damage
        // of 4 gives 20. Otherwise the value is the damage itself. The count comes from
        // StartToPlay, not from the stack as it is at death.
        const float damage = m_UnitCountBased ? m_Damage * static_cast<float>(m_UnitsOnFightStart) *
                                                    BattleSides::AverageDamage(myselfUnit)
                                              : m_Damage;
        co_await SendToAttacker(myselfUnit, attacker, damage, ct);
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
