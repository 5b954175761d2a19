#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/log/Logger.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Randomization/IRandom.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Combat/Players/MergeHelper.h"
#include "game/Heroes/HeroAbilityEffectDefinition.h"
#include "game/Players/HeroAbilityEffectBase.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/UnitAbilityEffectDefinition.h"
#include "game/Units/UnitCardAbility.h"
#include "game/Units/UnitStats.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Heroes
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // Gives the side's units a new attack, extra attack effects or extra defense effects, built
    // from the numbers of the ability's level.
    class AddUnitEffectHeroAbilityDefinition final
        : public Engine::DataAssetOf<AddUnitEffectHeroAbilityDefinition, HeroUnitConditionalAbilityEffectDefinition>
    {
    public:
        // The description ({0} the chance, {1} the ability's value text), "for" and the units.
        std::string GetDescription(Core::IPlayerHero* hero, float value, int level) const override;
        std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(
            std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const override;

        // The numbers of a level: entry level - 1; past the end, the last entry (with a
        // warning); none without entries.
        Units::UnitAbilityStats* StatsForLevel(int level) const;

        Engine::AssetLink<Units::BasicAttack> NewAttackType;
        Engine::AssetLink<Units::UnitAbilityCombatEffectDefinition> AttackEffect;
        Engine::AssetLink<Units::UnitAbilityDefenseEffectDefinition> DefenseEffect;
        Korvel::Framework::Localization::LocalizedTermId m_AbilityName;
        // Entry L - 1 holds the numbers of ability level L. The battle names its ability in
        // the entry before each use, hence mutable.
        mutable std::vector<Units::UnitAbilityStats> Stats;
    };

    class AddUnitEffectHeroAbility final
        : public Core::Players::HeroUnitConditionalAbilityEffectBase<AddUnitEffectHeroAbilityDefinition>,
          public Core::Players::IMergeable,
          public Boothstrap::IInitializableContext,
          public std::enable_shared_from_this<AddUnitEffectHeroAbility>
    {
    public:
        AddUnitEffectHeroAbility(std::shared_ptr<const AddUnitEffectHeroAbilityDefinition> settings,
                                 std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float value);

        Units::BasicAttack* NewAttackType() const { return m_Settings->NewAttackType.Get(); }
        Units::UnitAbilityCombatEffectDefinition* AttackEffect() const { return m_Settings->AttackEffect.Get(); }
        Units::UnitAbilityDefenseEffectDefinition* DefenseEffect() const { return m_Settings->DefenseEffect.Get(); }
        int Level() const { return m_Level; }
        // The ability the built attacks and effects show: the hero ability's name and icon.
        const Units::UnitCardAbility& Details() const { return *m_Detials; }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        Engine::Task<void> OnUnitEnteredBattle(Core::IUnit* unit, Core::IZelvanPlayer* side) override;
        Engine::Task<void> Apply(Core::IUnit* target, Core::IPlayerHero* hero) override;

        bool CanMerge(const Core::Players::IMergeable* other) const override;
        // The one of the higher level (this one on a tie).
        Core::Players::IMergeable* Merge(Core::Players::IMergeable* other) override;

    private:
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
        std::shared_ptr<Units::UnitCardAbility> m_Detials;
    };
} // namespace Scripts::Runtime::Heroes

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::AddUnitEffectHeroAbilityDefinition>()
{
    using T = Scripts::Runtime::Heroes::AddUnitEffectHeroAbilityDefinition;
    return Record<T>("AddUnitEffectHeroAbilityDefinition")
        .Base<Scripts::Runtime::Heroes::HeroUnitConditionalAbilityEffectDefinition>()
        .Field("NewAttackType", &T::NewAttackType)
        .Field("AttackEffect", &T::AttackEffect)
        .Field("DefenseEffect", &T::DefenseEffect)
        .Field("m_AbilityName", &T::m_AbilityName)
        .Field("Stats", &T::Stats);
}
