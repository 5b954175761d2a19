#pragma once

#include "engine/reflect/Describe.h"
#include "game/Combat/Players/MergeHelper.h"
#include "game/Heroes/HeroAbilityEffectDefinition.h"
#include "game/Players/HeroAbilityEffectBase.h"
#include "game/Units/UnitBuffTemplate.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Heroes
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // Gives the side's units a buff that lasts the battle.
    class BuffHeroUnitConditionalAbilityEffectDefinition final
        : public Engine::DataAssetOf<BuffHeroUnitConditionalAbilityEffectDefinition,
                                     HeroUnitConditionalAbilityEffectDefinition>
    {
    public:
        bool DynamicDescription() const override { return true; }
        // The buff's caption for the value, then "for" and the units when they are limited.
        std::string GetDescription(Core::IPlayerHero* hero, float value, int level) const override;
        std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(
            std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const override;

        std::shared_ptr<Units::UnitBuffTemplate> Buff;
    };

    class BuffHeroUnitAbilityEffect final
        : public Core::Players::HeroUnitConditionalAbilityEffectBase<BuffHeroUnitConditionalAbilityEffectDefinition>,
          public Core::Players::IMergeable,
          public std::enable_shared_from_this<BuffHeroUnitAbilityEffect>
    {
    public:
        using HeroUnitConditionalAbilityEffectBase::HeroUnitConditionalAbilityEffectBase;

        Units::UnitBuffTemplate* Buff() const { return m_Settings->Buff.get(); }
        float Value() const { return m_Value; }

        Engine::Task<void> OnUnitEnteredBattle(Core::IUnit* unit, Core::IZelvanPlayer* side) override;
        // A lasting buff of the value, shown with the ability's icon, added silently; a unit
        // that refuses it simply goes without.
        Engine::Task<void> Apply(Core::IUnit* target, Core::IPlayerHero* hero) override;

        bool CanMerge(const Core::Players::IMergeable* other) const override;
        Core::Players::IMergeable* Merge(Core::Players::IMergeable* other) override;
    };
} // namespace Scripts::Runtime::Heroes

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::BuffHeroUnitConditionalAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Heroes::BuffHeroUnitConditionalAbilityEffectDefinition;
    return Record<T>("BuffHeroUnitConditionalAbilityEffectDefinition")
        .Base<Scripts::Runtime::Heroes::HeroUnitConditionalAbilityEffectDefinition>()
        .Field("Buff", &T::Buff);
}
