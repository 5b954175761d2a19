/*
 * Strikes twice in melee when a chance roll succeeds, and otherwise hands over to BasicAttack.
 * SetAsAbility supplies the chance and stats for that roll. In a double strike the before and
 * after hooks run once around both hits, with the first result.
 */
#include "game/Units/DoubleMeleeAttack.h"

namespace Scripts::Runtime::Units
{
    void DoubleMeleeAttack::SetAsAbility(const UnitAbilityStats* abilityValues)
    {
        UnitAttack::SetAsAbility(abilityValues);
        if (abilityValues == nullptr)
            return;
        m_Stats = *abilityValues;
        Chance = abilityValues->Chance / 100.0f;
    }

    Engine::Task<void> DoubleMeleeAttack::AttackAsync(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                      AttackResultPtr result, Engine::CancellationToken ct)
    {
        // A counterattack is caught before RollTrigger, so it goes to BasicAttack without a roll.
        if (result->IsCounter || !RollTrigger(battleContext, myself, m_Stats, Chance))
        {
            co_await BasicAttack::AttackAsync(battleContext, myself, target, result, ct);
            co_return;
        }
        co_await BeforeAttack(battleContext, myself, target, result);
        Engine::Sequence sequence = co_await AnimateAttack(myself, target, result);
        co_await BeforeAttackHit(battleContext, myself, target, result, ct);
        co_await target->Defend(myself, result, ct);
        if (target->Alive() && myself->Alive())
        {
            sequence = co_await AnimateAttack(myself, target, result);
            // Calculated after the first hit, so it can take in the losses that hit caused.
            AttackResultPtr second = GetAttackResult(battleContext, myself, target, false);
            co_await target->Defend(myself, second, ct);
        }
        co_await AfterAttackHit(battleContext, myself, target, result, ct);
        // The last animation finishes before AttackComplete is called.
        if (sequence.IsValid() && sequence.IsActive() && !sequence.IsComplete())
            co_await sequence.Completion();
        AttackComplete(myself, target);
    }
} // namespace Scripts::Runtime::Units
