/*
 * Shoots twice when a chance roll succeeds and the shooter is not blocked; without a successful
 * roll RangedAttack handles the attack. After a successful roll a blocked shooter lands a single
 * hit, played with AnimateAttack instead of a shot.
 */
#include "game/Units/DoubleRangedAttack.h"

namespace Scripts::Runtime::Units
{
    void DoubleRangedAttack::SetAsAbility(const UnitAbilityStats* abilityValues)
    {
        UnitAttack::SetAsAbility(abilityValues);
        if (abilityValues == nullptr)
            return;
        m_Stats = *abilityValues;
        Chance = abilityValues->Chance / 100.0f;
    }

    Engine::Task<void> DoubleRangedAttack::AttackAsync(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                       AttackResultPtr result, Engine::CancellationToken ct)
    {
        // The order matters: a counterattack goes to RangedAttack without a roll.
        if (result->IsCounter || !RollTrigger(battleContext, myself, m_Stats, Chance))
        {
            co_await RangedAttack::AttackAsync(battleContext, myself, target, result, ct);
            co_return;
        }
        co_await BeforeAttack(battleContext, myself, target, result);
        // The attack uses up the shooter's movement, in the blocked case too.
        myself->SetMovementPoints(0);
        if (IsBlocked(battleContext, myself))
        {
            Engine::Sequence sequence = co_await AnimateAttack(myself, target, result);
            co_await target->Defend(myself, result, ct);
            if (sequence.IsValid() && sequence.IsActive() && !sequence.IsComplete())
                co_await sequence.Completion();
        }
        else
        {
            co_await Shoot(myself, target);
            co_await target->Defend(myself, result, ct);
            // A shooter killed by the first answer (a reflecting defense) does not shoot again.
            if (target->Alive() && myself->Alive())
            {
                co_await Shoot(myself, target);
                // Calculated after the first Defend, so it can take in the losses of the first
                // shot.
                AttackResultPtr second = GetAttackResult(battleContext, myself, target, false);
                co_await target->Defend(myself, second, ct);
            }
        }
        // Reached from both branches, so the hooks see the first result once per attack, even
        // after two shots.
        co_await BeforeAttackHit(battleContext, myself, target, result, ct);
        co_await AfterAttackHit(battleContext, myself, target, result, ct);
        AttackComplete(myself, target);
    }
} // namespace Scripts::Runtime::Units
