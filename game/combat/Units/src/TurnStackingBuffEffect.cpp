/*
 * Counts stacks over a unit's turns and shows them as a buff that also scales its damage. With
 * m_ResetOnAttack the stacks grow at each start to play and an attack uses them up; otherwise
 * attacks build them and a turn without one loses them. m_Stacks is the shared count, and the buff
 * is replaced after it changes.
 */
#include "game/Units/TurnStackingBuffEffect.h"

#include "game/Units/UnitBuffTemplate.h"

#include "game/Combat/BattleContext.h"

namespace Scripts::Runtime::Units
{
    TurnStackingBuffEffect::TurnStackingBuffEffect(const UnitAbilityStats& abilityValues,
                                                   std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs,
                                                   std::shared_ptr<UnitBuffTemplate> buff, bool resetOnAttack)
        : UnitAbilityAttackEffectBase(abilityValues, std::move(abilityPrefabs)), m_UnitBuffTemplate(std::move(buff)),
          m_ResetOnAttack(resetOnAttack)
    {
    }

    int TurnStackingBuffEffect::CurrentTurn(const BattleContext& battleContext)
    {
        return battleContext.Turn != nullptr ? battleContext.Turn->Number : 0;
    }

    float TurnStackingBuffEffect::AdjustDamageModificator(BattleContext&, IUnit*, IUnit*, float modificator, bool)
    {
        if (m_Stacks < 1)
            return modificator;
        // The value multiplies directly: 1.5 with 2 stacks turns a modificator of 1 into 3. Zero
        // stacks must be handled above, or the damage would become 0.
        return m_AbilityStats.Value * static_cast<float>(m_Stacks) * modificator;
    }

    Engine::Task<void> TurnStackingBuffEffect::StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                                           Engine::CancellationToken)
    {
        if (m_ResetOnAttack)
            ++m_Stacks;
        else if (m_LastTurnUpdate < CurrentTurn(battleContext) - 1)
            m_Stacks = 0;
        RemoveBuff(myselfUnit);
        if (m_Stacks > 0)
            AddBuff(myselfUnit);
        return Engine::Task<void>::CompletedTask();
    }

    Engine::Task<void> TurnStackingBuffEffect::AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit, IUnit*,
                                                              AttackResultPtr, UnitAttack*, Engine::CancellationToken)
    {
        if (m_ResetOnAttack)
        {
            m_Stacks = 0;
            RemoveBuff(ownerUnit);
        }
        else
        {
            ++m_Stacks;
            m_LastTurnUpdate = CurrentTurn(battleContext);
            // The old buff goes first, as AddBuff overwrites the only pointer by which it could be
            // removed.
            RemoveBuff(ownerUnit);
            AddBuff(ownerUnit);
        }
        return Engine::Task<void>::CompletedTask();
    }

    void TurnStackingBuffEffect::AddBuff(IUnit* unit)
    {
        if (unit == nullptr || m_UnitBuffTemplate == nullptr)
            return;
        m_LastAppliedBuff = m_UnitBuffTemplate->CreateBuff(m_Stacks, m_Stacks, -1.0f);
        unit->AddBuff(m_LastAppliedBuff, false);
    }

    void TurnStackingBuffEffect::RemoveBuff(IUnit* unit)
    {
        if (m_LastAppliedBuff == nullptr)
            return;
        if (unit != nullptr)
            unit->RemoveBuff(m_LastAppliedBuff.get());
        // Forgotten even when the unit is null, so a later call does not try to remove it again.
        m_LastAppliedBuff = nullptr;
    }
} // namespace Scripts::Runtime::Units
