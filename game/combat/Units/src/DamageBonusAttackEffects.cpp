/*
 * Raises or resets the damage modificator of a strike. Each AdjustDamageModificator takes the
 * value passed in and returns the new one, so the effects can be chained. Bonuses are added to the
 * incoming value and do not multiply it; the melee penalty modifier is the exception and replaces
 * it. Where a chance applies, a draw above it returns the incoming value unchanged.
 */
#include "game/Units/DamageBonusAttackEffects.h"

#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/UnitConditions.h"

#include "engine/core/Random.h"
#include "game/Combat/BattleDraws.h"
#include "game/Combat/IUnit.h"

#include <algorithm>

namespace Scripts::Runtime::Units
{
    DamageBonusBasedOnAdjacentEnemyUnitsAttackEffect::DamageBonusBasedOnAdjacentEnemyUnitsAttackEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs)
        : UnitAbilityAttackEffectBase(abilityValues, std::move(abilityPrefabs)), m_Value(abilityValues.Value),
          m_Chance(abilityValues.Chance / 100.0f)
    {
    }

    float DamageBonusBasedOnAdjacentEnemyUnitsAttackEffect::AdjustDamageModificator(BattleContext& battleContext,
                                                                                    IUnit* myself, IUnit* target,
                                                                                    float modificator, bool preview)
    {
        // A preview rolls too, but off the battle's stream: looking at a strike must not change
        // what the strikes draw.
        const float draw = preview ? Engine::Random::Value() : HexCore::BattleDraws::Value(battleContext);
        if (draw > m_Chance)
            return modificator;
        TriggeredAbility(myself);
        // With m_Value 0.2, three surrounding enemies and an incoming 1.0 the result is 0.2 * 3 +
        // 1.0 = 1.6.
        return m_Value * static_cast<float>(GetSurroundingEnemyUnitsCount(battleContext, myself, target)) + modificator;
    }

    int DamageBonusBasedOnAdjacentEnemyUnitsAttackEffect::GetSurroundingEnemyUnitsCount(BattleContext& battleContext,
                                                                                        IUnit* myself, IUnit* target)
    {
        if (myself == nullptr)
            return 0;
        const CellList cells =
            AttackEffectCalculations::ResolveSplashCells(battleContext, myself, target, m_SplashTargets);
        const std::vector<IUnit*> units = AttackEffectCalculations::UnitsInPattern(battleContext, cells);
        // The struck unit is left out, so a target standing alone gives a count of 0 and no bonus.
        return static_cast<int>(std::count_if(units.begin(), units.end(),
                                              [&](IUnit* unit) {
                                                  return unit != myself && unit != target &&
                                                         unit->PlayerNumber() != myself->PlayerNumber();
                                              }));
    }

    DamageBonusBasedOnDistanceAttackEffect::DamageBonusBasedOnDistanceAttackEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs)
        : UnitAbilityAttackEffectBase(abilityValues, std::move(abilityPrefabs)), m_Value(abilityValues.Value)
    {
    }

    float DamageBonusBasedOnDistanceAttackEffect::AdjustDamageModificator(BattleContext&, IUnit* myself, IUnit* target,
                                                                          float modificator, bool)
    {
        const int distance = AttackEffectCalculations::FrontDistance(myself, target);
        // The first step of distance is free: with m_Value 0.1 a target at distance 4 adds 0.3,
        // one at distance 1 adds nothing. Distance 0 would turn that bonus negative, which max
        // cuts to 0.
        return std::max(m_Value * static_cast<float>(distance - 1), 0.0f) + modificator;
    }

    float NoMeleePenaltyRangedAttackDamageModifier::AdjustDamageModificator(BattleContext&, IUnit* myself,
                                                                            IUnit* target, float modificator, bool)
    {
        // At distance 0 or 1 the incoming modificator is dropped altogether, bonuses as well as
        // penalties, so the place of this effect among the others matters.
        return AttackEffectCalculations::FrontDistance(myself, target) < 2 ? 1.0f : modificator;
    }

    UnitConditionBonusDamage::UnitConditionBonusDamage(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs)
        : UnitAbilityAttackEffectBase(abilityValues, std::move(abilityPrefabs)),
          m_Chance(abilityValues.Chance / 100.0f), m_BonusValue(abilityValues.Value)
    {
    }

    // Without a condition the effect stays inert. The generator is not owned and must outlive it.
    void UnitConditionBonusDamage::Setup(std::shared_ptr<const UnitCondition> condition,
                                         Korvel::Framework::Core::Randomization::IRandom* random)
    {
        m_Condition = std::move(condition);
        m_Random = random;
    }

    float UnitConditionBonusDamage::AdjustDamageModificator(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                            float modificator, bool preview)
    {
        // The condition is tested before the draw, so a preview or an unmet condition takes
        // nothing from the battle's random stream.
        if (preview || m_Condition == nullptr || !m_Condition->IsConditionMet(target))
            return modificator;
        AbilityCheck(myself);
        if (HexCore::BattleDraws::Value(battleContext, m_Random) > m_Chance)
            return modificator;
        TriggeredAbility(myself);
        // m_BonusValue is a factor such as 1.5, of which the part above 1 is added: 1.5 on an
        // incoming 1.2 gives 1.7.
        return (m_BonusValue - 1.0f) + modificator;
    }
} // namespace Scripts::Runtime::Units
