#pragma once

#include "game/AbilityEffects/HeroStatModifiers.h"
#include "game/AbilityEffects/UnitAbilityDefenseEffectBase.h"

#include <memory>

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    // At the unit's turn start, a luck or morale modifier on its own or the opposing hero,
    // with the fired feedback. A hero takes one raise and one cut of each kind at a time; the
    // feedback shows even when the modifier was refused. The sides clear them after battle.
    class HeroStatisticDefenseEffect : public UnitAbilityDefenseTriggerEffectBase
    {
    public:
        Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                       Engine::CancellationToken ct) override;

    protected:
        HeroStatisticDefenseEffect(const UnitAbilityStats& abilityValues,
                                   std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                   bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* random,
                                   bool opposingHero, bool rollsChance);

        virtual std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::HeroStatModifier> MakeModifier()
            const = 0;

        // The ability's value truncated.
        int32_t m_Value = 0;

    private:
        bool m_OpposingHero;
        bool m_RollsChance;
    };

    // Raises the own hero's luck by the value, once per battle, without a roll.
    class AddLuckDefenseEffect final : public HeroStatisticDefenseEffect
    {
    public:
        AddLuckDefenseEffect(const UnitAbilityStats& abilityValues,
                             std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                             Korvel::Framework::Core::Randomization::IRandom* mRandom);

    protected:
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::HeroStatModifier> MakeModifier()
            const override;
    };

    // The morale and luck effects that roll their chance, and only with an amount of 1 or
    // more: a modifier of that amount (`Sign` 1) or of minus it (-1) on the own or the
    // opposing hero.
    template <typename TModifier, bool Opposing, int Sign>
    class RolledHeroStatisticDefenseEffect : public HeroStatisticDefenseEffect
    {
    public:
        RolledHeroStatisticDefenseEffect(const UnitAbilityStats& abilityValues,
                                         std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                         bool mTriggerEveryTurn,
                                         Korvel::Framework::Core::Randomization::IRandom* mRandom)
            : HeroStatisticDefenseEffect(abilityValues, std::move(abilityEffectService), mTriggerEveryTurn, mRandom,
                                         Opposing, true)
        {
        }

        // No amount, no roll and no notification.
        bool ShouldApply(const BattleContext& battle, IUnit* unit) override
        {
            return m_Value >= 1 && HeroStatisticDefenseEffect::ShouldApply(battle, unit);
        }

    protected:
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::HeroStatModifier> MakeModifier()
            const override
        {
            return std::make_shared<TModifier>(Sign * m_Value);
        }
    };

    // Raises the own hero's morale by the value.
    class RaiseMorale final : public RolledHeroStatisticDefenseEffect<MoraleHeroStatModifier, false, 1>
    {
    public:
        using RolledHeroStatisticDefenseEffect::RolledHeroStatisticDefenseEffect;
    };

    // Lowers the opposing hero's morale by the value.
    class LowerOpponentMorale final : public RolledHeroStatisticDefenseEffect<MoraleHeroStatModifier, true, -1>
    {
    public:
        using RolledHeroStatisticDefenseEffect::RolledHeroStatisticDefenseEffect;
    };

    // Lowers the opposing hero's luck by the value.
    class LowerOpponentLuck final : public RolledHeroStatisticDefenseEffect<LuckHeroStatModifier, true, -1>
    {
    public:
        using RolledHeroStatisticDefenseEffect::RolledHeroStatisticDefenseEffect;
    };
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
