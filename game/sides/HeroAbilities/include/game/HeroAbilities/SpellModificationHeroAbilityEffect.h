#pragma once

#include "engine/reflect/Describe.h"
#include "game/Combat/Players/MergeHelper.h"
#include "game/HeroAbilities/ModificationType.h"
#include "game/Heroes/HeroAbilityEffectDefinition.h"
#include "game/Players/HeroAbilityEffectBase.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Heroes
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // Changes the strength, the duration or the mana cost of the hero's battle spells.
    class SpellModificationHeroAbilityEffectDefinition final
        : public Engine::DataAssetOf<SpellModificationHeroAbilityEffectDefinition,
                                     HeroSpellConditionalAbilityEffectDefinition>
    {
    public:
        bool DynamicDescription() const override { return true; }
        // "Increase/Reduce <stat> of <spells> by <value>[%]".
        std::string GetDescription(Core::IPlayerHero* hero, float value, int level) const override;
        std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(
            std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const override;

        // The strength is called damage in the texts unless this is off.
        bool DamageKeyword = true;
        Heroes::ModificationType ModificationType = Heroes::ModificationType::Percentage;
        SpellModificationStat Modification = SpellModificationStat::Value;
    };

    class SpellModificationHeroAbilityEffect final
        : public Core::Players::HeroSpellConditionalAbilityEffectBase<SpellModificationHeroAbilityEffectDefinition>,
          public Core::Players::IMergeable,
          public std::enable_shared_from_this<SpellModificationHeroAbilityEffect>
    {
    public:
        using HeroSpellConditionalAbilityEffectBase::HeroSpellConditionalAbilityEffectBase;

        SpellModificationStat Modification() const { return m_Settings->Modification; }
        Heroes::ModificationType ModificationType() const { return m_Settings->ModificationType; }
        float Value() const { return m_Value; }

        // Changes every spell of the hero's battle book that meets the conditions.
        Engine::Task<void> OnCombatStart(Core::BattleContext& context, Core::IZelvanPlayer* side) override;
        // The value, or that percentage of the spell's current number, added to it; a positive
        // value lowers the mana cost, which never goes below 0.
        Engine::Task<void> Apply(Spells::DynamicHeroSpell* spell, Core::IPlayerHero* hero) override;

        bool CanMerge(const Core::Players::IMergeable* other) const override;
        Core::Players::IMergeable* Merge(Core::Players::IMergeable* other) override;
    };
} // namespace Scripts::Runtime::Heroes

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::SpellModificationHeroAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::SpellModificationHeroAbilityEffectDefinition;
    return Record<T>("SpellModificationHeroAbilityEffectDefinition")
        .Base<Scripts::Runtime::Heroes::HeroSpellConditionalAbilityEffectDefinition>()
        .Field("DamageKeyword", &T::DamageKeyword)
        .Field("ModificationType", &T::ModificationType)
        .Field("Modification", &T::Modification);
}
