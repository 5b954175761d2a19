#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/Spells/ConditionType.h"

#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IHeroAbilityEffect;
    class IPlayerHero;
    namespace Players
    {
        class HeroAbilitySetup;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Spells
{
    class SpellCondition;
}

namespace Scripts::Runtime::Units
{
    class UnitConditions;
}

namespace Scripts::Runtime::Heroes
{
    // The designer asset behind one kind of hero ability effect: its description and how to make
    // the run-time effect for an ability at a level with a value.
    class HeroAbilityEffectDefinition : public Engine::DataAsset
    {
    public:
        // Whether the description is formatted with the hero's numbers (nothing reads it).
        virtual bool DynamicDescription() const { return false; }
        // The translation of the description term.
        virtual std::string Description() const { return m_Description.GetTranslation(); }
        // The effect's text for a hero at a value and level; here just the description.
        virtual std::string GetDescription(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, float value,
                                           int level) const;
        // The run-time effect of this kind for the ability, made with this definition.
        virtual std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IHeroAbilityEffect> CreateAbility(
            std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::HeroAbilitySetup> ability, int level,
            float argValue) const = 0;

        Korvel::Framework::Localization::LocalizedTermId m_Description;
    };

    // An effect that acts on the spells that meet its conditions, all of them (And) or any (Or).
    class HeroSpellConditionalAbilityEffectDefinition : public HeroAbilityEffectDefinition
    {
    public:
        // The conditions' texts joined by the join word, then "Spell" or "Spells"; without
        // conditions, all spells.
        std::string GetConditionDescription() const;

        Heroes::ConditionType ConditionType = Heroes::ConditionType::And;
        std::vector<std::shared_ptr<Spells::SpellCondition>> Conditions;
        std::string m_LocalizedJoin = ",";
    };

    // An effect that acts on the units that meet its conditions (none: every unit).
    class HeroUnitConditionalAbilityEffectDefinition : public HeroAbilityEffectDefinition
    {
    public:
        std::shared_ptr<Units::UnitConditions> Conditions;
    };
} // namespace Scripts::Runtime::Heroes

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::HeroAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::HeroAbilityEffectDefinition;
    return Record<T>("HeroAbilityEffectDefinition").Field("m_Description", &T::m_Description);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::HeroSpellConditionalAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::HeroSpellConditionalAbilityEffectDefinition;
    return Record<T>("HeroSpellConditionalAbilityEffectDefinition")
        .Base<Scripts::Runtime::Heroes::HeroAbilityEffectDefinition>()
        .Field("ConditionType", &T::ConditionType)
        .Field("Conditions", &T::Conditions)
        .Field("m_LocalizedJoin", &T::m_LocalizedJoin);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::HeroUnitConditionalAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::HeroUnitConditionalAbilityEffectDefinition;
    return Record<T>("HeroUnitConditionalAbilityEffectDefinition")
        .Base<Scripts::Runtime::Heroes::HeroAbilityEffectDefinition>()
        .Field("Conditions", &T::Conditions);
}
