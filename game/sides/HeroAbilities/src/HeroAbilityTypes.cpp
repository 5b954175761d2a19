/*
 * Makes the hero ability definitions and the conditions used in them known by name, so that loaded
 * data can be turned into the right C++ class. One function fills two registries: DataAssetTypes
 * for the definitions, which are assets of their own, and TypeRegistry for the conditions, which
 * are only parts of an asset.
 */
#include "game/HeroAbilities/HeroAbilityTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/HeroAbilities/AddHeroPropertyHeroAbilityEffect.h"
#include "game/HeroAbilities/AddUnitEffectHeroAbility.h"
#include "game/HeroAbilities/BuffHeroUnitAbilityEffect.h"
#include "game/HeroAbilities/CastSpellHeroAbilityEffect.h"
#include "game/HeroAbilities/SpellModificationHeroAbilityEffect.h"
#include "game/HeroAbilities/UnitBringingHeroAbilityEffects.h"
#include "game/Spells/SpellCondition.h"
#include "game/Units/UnitConditions.h"

namespace Scripts::Runtime::Heroes
{
    // Has to run before data that names one of these classes is read, since a lookup by name can
    // find only what is already registered.
    void RegisterHeroAbilityTypes()
    {
        using Engine::DataAssetTypes;
        using Engine::Reflect::TypeRegistry;
        // The string is written by hand next to the template argument, so renaming a class does
        // not change the name it is registered under.
        DataAssetTypes::RegisterOnce<AddHeroPropertyHeroAbilityEffectDefinition>(
            "AddHeroPropertyHeroAbilityEffectDefinition");
        DataAssetTypes::RegisterOnce<AddUnitEffectHeroAbilityDefinition>("AddUnitEffectHeroAbilityDefinition");
        DataAssetTypes::RegisterOnce<BuffHeroUnitConditionalAbilityEffectDefinition>(
            "BuffHeroUnitConditionalAbilityEffectDefinition");
        DataAssetTypes::RegisterOnce<CastSpellHeroAbilityEffectDefinition>("CastSpellHeroAbilityEffectDefinition");
        DataAssetTypes::RegisterOnce<SpellModificationHeroAbilityEffectDefinition>(
            "SpellModificationHeroAbilityEffectDefinition");
        DataAssetTypes::RegisterOnce<SummonUnitHeroAbilityEffectDefinition>("SummonUnitHeroAbilityEffectDefinition");
        DataAssetTypes::RegisterOnce<ConvertDeadUnitAbilityEffectDefinition>("ConvertDeadUnitAbilityEffectDefinition");
        DataAssetTypes::RegisterOnce<RaiseDeadHeroAbilityEffectDefinition>("RaiseDeadHeroAbilityEffectDefinition");
        DataAssetTypes::RegisterOnce<ResurrectionHeroAbilityEffectDefinition>(
            "ResurrectionHeroAbilityEffectDefinition");

        // The conditions are written inside the definitions, each naming its class.
        TypeRegistry::Register<Units::PlayerNumberCondition>("PlayerNumberCondition");
        // Registered under the bare class name, without Units or Spells, so classes in the two
        // namespaces must not share a name.
        TypeRegistry::Register<Units::UnitFractionCondition>("UnitFractionCondition");
        TypeRegistry::Register<Units::UnitRarityCondition>("UnitRarityCondition");
        TypeRegistry::Register<Units::UnitSizeCondition>("UnitSizeCondition");
        TypeRegistry::Register<Units::UnitTypeCondition>("UnitTypeCondition");
        TypeRegistry::Register<Spells::SpecificSpellCondition>("SpecificSpellCondition");
        TypeRegistry::Register<Spells::SpellGroupCondition>("SpellGroupCondition");
        TypeRegistry::Register<Spells::SpellTypeCondition>("SpellTypeCondition");
    }
} // namespace Scripts::Runtime::Heroes
