#pragma once

#include "game/AbilityEffects/BuffDefinition.h"
#include "game/AbilityEffects/UnitAbilityDefenseEffectBase.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    class GameCardRarity;
}

namespace Scripts::Runtime::Heroes
{
    class Fraction;
}

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;
    class UnitType;
} // namespace Scripts::Runtime::Units

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    using BuffTemplates = std::vector<std::shared_ptr<UnitBuffTemplate>>;

    // The ability's value as a whole percentage: Value x 100 in single precision, halves to
    // the even neighbour (0.15 gives 15, 0.125 gives 12).
    int32_t PercentOf(float value);

    // Once per battle, by chance, at its first turn start the unit gives itself the buffs,
    // lasting the battle, with the ability's value in percent.
    class BuffUnitDefenseEffect final : public UnitAbilityDefenseTriggerEffectBase
    {
    public:
        BuffUnitDefenseEffect(const UnitAbilityStats& abilityValues,
                              std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                              BuffTemplates buffs, Korvel::Framework::Core::Randomization::IRandom* mRandom);

        Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                       Engine::CancellationToken ct) override;

    private:
        BuffTemplates m_Buffs;
        int32_t m_BuffValue = 0;
    };

    // Once per battle: the earliest stack of this card among the allies of the bonus factions
    // buffs every one of those allies, for the battle. Later stacks of the card hand out
    // nothing; a stack outside the factions has no leader.
    class BonusForFactionDefenseEffect final : public UnitAbilityDefenseTriggerEffectBase
    {
    public:
        BonusForFactionDefenseEffect(const UnitAbilityStats& abilityValues,
                                     std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                     std::vector<std::shared_ptr<Heroes::Fraction>> bonusFactions,
                                     std::vector<BuffDefinition> buffs,
                                     Korvel::Framework::Core::Randomization::IRandom* mRandom);

        Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                       Engine::CancellationToken ct) override;

    private:
        bool InBonusFaction(const IUnit* unit) const;

        std::vector<std::shared_ptr<Heroes::Fraction>> m_BonusFactions;
        std::vector<BuffDefinition> m_Buffs;
        int32_t m_BuffValue = 0;
    };

    // What the two mass effects share: by their own draw (no check notification) the fired
    // feedback, then the buffs on every target, each with its hit visual, all visuals
    // started before any is waited for.
    class MassBuffDefenseEffectBase : public UnitAbilityDefenseTriggerEffectBase
    {
    public:
        // Usable only after it.
        void Setup(BuffTemplates buffs, int duration, bool powerOverride);
        Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                       Engine::CancellationToken ct) override;

    protected:
        MassBuffDefenseEffectBase(const UnitAbilityStats& abilityValues,
                                  std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                  bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* mRandom);

        Engine::Task<void> Cast(BattleContext& battleContext, IUnit* myselfUnit, Engine::CancellationToken ct);
        // The units to buff, in the battle's order as they stand now.
        virtual std::vector<IUnit*> Targets(BattleContext& battleContext, IUnit* myselfUnit) = 0;
        // The whole buff value of an amount.
        virtual int32_t WholeValue(float amount) const = 0;

        BuffTemplates m_Buffs;
        float m_Value = 0.0f;
        float m_Chance = 0.0f;
        bool m_PowerOverride = false;
        int m_Duration = 0;
    };

    // Buffs the allies, the caster included, that are of a listed unit type or rarity (every
    // ally when both lists are empty). Amounts are truncated; huge ones clamp silently.
    class CastMassBuffsEffect final : public MassBuffDefenseEffectBase
    {
    public:
        CastMassBuffsEffect(const UnitAbilityStats& abilityValues,
                            std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                            bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* mRandom,
                            std::vector<std::shared_ptr<UnitType>> unitTypes,
                            std::vector<std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity>> rarities);

        Engine::Task<void> Apply(BattleContext& battleContext, IUnit* myselfUnit, Engine::CancellationToken ct)
        {
            return Cast(battleContext, myselfUnit, ct);
        }
        bool CheckConditions(IUnit* unit) const;

    protected:
        std::vector<IUnit*> Targets(BattleContext& battleContext, IUnit* myselfUnit) override;
        int32_t WholeValue(float amount) const override;

    private:
        std::vector<std::shared_ptr<UnitType>> m_UnitTypes;
        std::vector<std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity>> m_Rarities;
    };

    // Buffs (debuffs, as designed) every enemy. Amounts are rounded, halves to even; huge
    // ones clamp with an error in the log.
    class CastMassDebuffEffect final : public MassBuffDefenseEffectBase
    {
    public:
        CastMassDebuffEffect(const UnitAbilityStats& abilityValues,
                             std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                             bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* mRandom);

    protected:
        std::vector<IUnit*> Targets(BattleContext& battleContext, IUnit* myselfUnit) override;
        int32_t WholeValue(float amount) const override;
    };
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
