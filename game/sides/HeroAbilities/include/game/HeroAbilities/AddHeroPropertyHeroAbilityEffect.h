#pragma once

#include "engine/reflect/Describe.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/Combat/Players/MergeHelper.h"
#include "game/HeroAbilities/ModificationType.h"
#include "game/Heroes/HeroAbilityEffectDefinition.h"
#include "game/Players/HeroAbilityEffectBase.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Heroes
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // Raises one of the hero's derived properties for the battle.
    class AddHeroPropertyHeroAbilityEffectDefinition final
        : public Engine::DataAssetOf<AddHeroPropertyHeroAbilityEffectDefinition, HeroAbilityEffectDefinition>
    {
    public:
        // {0} the property's label, {1} the value text.
        std::string GetDescription(Core::IPlayerHero* hero, float value, int level) const override;
        std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(
            std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const override;

        // The label of a property; a few have a fixed text or none.
        static std::string PropertyLabel(Core::Players::HeroPropertyType type);

        ModificationType CalculationType = ModificationType::Percentage;
        Core::Players::HeroPropertyType Modification = Core::Players::HeroPropertyType::Morale;
    };

    class AddHeroPropertyHeroAbilityEffect final
        : public Core::Players::HeroAbilityEffectBase<AddHeroPropertyHeroAbilityEffectDefinition>,
          public Core::Players::IMergeable,
          public std::enable_shared_from_this<AddHeroPropertyHeroAbilityEffect>
    {
    public:
        using HeroAbilityEffectBase::HeroAbilityEffectBase;

        Core::Players::HeroPropertyType Modification() const { return m_Settings->Modification; }
        ModificationType CalculationType() const { return m_Settings->CalculationType; }
        float Value() const { return m_Value; }

        // Adds the value as a fixed property of the hero for the rest of the battle.
        Engine::Task<void> OnCombatStart(Core::BattleContext& context, Core::IZelvanPlayer* side) override;
        // Morale and critical damage: the value in hundredths; otherwise the value, or that
        // percentage of the hero's current property.
        float GetValue(Core::IZelvanPlayer* side) const;

        bool CanMerge(const Core::Players::IMergeable* other) const override;
        Core::Players::IMergeable* Merge(Core::Players::IMergeable* other) override;
    };
} // namespace Scripts::Runtime::Heroes

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::AddHeroPropertyHeroAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::AddHeroPropertyHeroAbilityEffectDefinition;
    return Record<T>("AddHeroPropertyHeroAbilityEffectDefinition")
        .Base<Scripts::Runtime::Heroes::HeroAbilityEffectDefinition>()
        .Field("CalculationType", &T::CalculationType)
        .Field("Modification", &T::Modification);
}
