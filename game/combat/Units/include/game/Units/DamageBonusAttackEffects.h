#pragma once

#include "engine/core/Vector3.h"
#include "game/Units/UnitAbilityAttackEffectBase.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Scripts::Runtime::Units
{
    class UnitCondition;

    // Adds the ability's Value to the multiplier per enemy standing in its cell pattern, when
    // the engine's global draw fires (previews draw and announce too).
    class DamageBonusBasedOnAdjacentEnemyUnitsAttackEffect final : public UnitAbilityAttackEffectBase
    {
    public:
        DamageBonusBasedOnAdjacentEnemyUnitsAttackEffect(
            const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs);

        void Setup(std::vector<Engine::Vector3> splashTargets) { m_SplashTargets = std::move(splashTargets); }
        float AdjustDamageModificator(BattleContext& battleContext, IUnit* myself, IUnit* target, float modificator,
                                      bool preview) override;
        // Units of another side than `myself` in the pattern, neither `myself` nor `target`.
        int GetSurroundingEnemyUnitsCount(BattleContext& battleContext, IUnit* myself, IUnit* target);

    private:
        std::vector<Engine::Vector3> m_SplashTargets;
        float m_Value = 0.0f;
        float m_Chance = 0.0f;
    };

    // Adds the ability's Value to the multiplier per step of distance beyond the first.
    class DamageBonusBasedOnDistanceAttackEffect final : public UnitAbilityAttackEffectBase
    {
    public:
        DamageBonusBasedOnDistanceAttackEffect(const UnitAbilityStats& abilityValues,
                                               std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs);

        float AdjustDamageModificator(BattleContext& battleContext, IUnit* myself, IUnit* target, float modificator,
                                      bool preview) override;

    private:
        float m_Value = 0.0f;
    };

    // A shooter that fights adjacent units at full damage: the multiplier is exactly 1 next to
    // the target, whatever earlier effects made of it.
    class NoMeleePenaltyRangedAttackDamageModifier final : public UnitAbilityAttackEffectBase
    {
    public:
        using UnitAbilityAttackEffectBase::UnitAbilityAttackEffectBase;

        float AdjustDamageModificator(BattleContext& battleContext, IUnit* myself, IUnit* target, float modificator,
                                      bool preview) override;
    };

    // Raises the multiplier to the ability's Value times, by chance, against units meeting the
    // condition; never in previews.
    class UnitConditionBonusDamage final : public UnitAbilityAttackEffectBase
    {
    public:
        UnitConditionBonusDamage(const UnitAbilityStats& abilityValues,
                                 std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs);

        void Setup(std::shared_ptr<const UnitCondition> condition,
                   Korvel::Framework::Core::Randomization::IRandom* random);
        float AdjustDamageModificator(BattleContext& battleContext, IUnit* myself, IUnit* target, float modificator,
                                      bool preview) override;

    private:
        float m_Chance = 0.0f;
        float m_BonusValue = 0.0f;
        std::shared_ptr<const UnitCondition> m_Condition;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
    };
} // namespace Scripts::Runtime::Units
