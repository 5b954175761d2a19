/*
 * Fills the data asset type registry with the ability definitions, pairing a class with the name
 * it is looked up under. One function does all the work: the ability card type comes first, then
 * the attack effect definitions, then the defense ones. The names form one flat set, so attack and
 * defense classes must not share a name even though they live in different namespaces.
 */
#include "game/AbilityDefinitions/AbilityDefinitionTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/AbilityDefinitions/AttackEffectDefinitions.h"
#include "game/AbilityDefinitions/DefenseEffectDefinitions.h"
#include "game/AbilityDefinitions/TypeReferenceDefinitions.h"
#include "game/Units/UnitCardAbility.h"

namespace Scripts::Runtime::Units
{
    // Each name string is the class name without its namespace, written by hand. Renaming a class
    // therefore does not rename its entry, and the two must be kept in step. A new definition
    // class needs its own line here to be registered by this function.
    void RegisterAbilityDefinitionTypes()
    {
        namespace Defense = UnitDefenseTypes::AbilityEffects;
        using Engine::DataAssetTypes;
        // This type goes through the settings registration instead of RegisterOnce, so the check
        // is made by hand. On a second call the name is already present and the registration is
        // skipped.
        if (!DataAssetTypes::IsRegistered("UnitCardAbility"))
            Korvel::Framework::Settings::SettingsTypes::Register<UnitCardAbility>("UnitCardAbility");

        DataAssetTypes::RegisterOnce<AddBuffAttackEffectDefinition>("AddBuffAttackEffectDefinition");
        DataAssetTypes::RegisterOnce<AddMassBuffAttackEffectDefinition>("AddMassBuffAttackEffectDefinition");
        DataAssetTypes::RegisterOnce<TurnStackingBuffAttackEffectDefinition>("TurnStackingBuffAttackEffectDefinition");
        DataAssetTypes::RegisterOnce<TwoHexAttackEffectDefinition>("TwoHexAttackEffectDefinition");
        DataAssetTypes::RegisterOnce<CastSpellAttackEffectDefinition>("CastSpellAttackEffectDefinition");
        DataAssetTypes::RegisterOnce<DamageBonusBasedOnAdjacentEnemyUnitsAttackEffectDefinition>(
            "DamageBonusBasedOnAdjacentEnemyUnitsAttackEffectDefinition");
        DataAssetTypes::RegisterOnce<DamageBonusBasedOnDistanceAttackEffectDefinition>(
            "DamageBonusBasedOnDistanceAttackEffectDefinition");
        DataAssetTypes::RegisterOnce<KillUnitsAttackEffectDefinition>("KillUnitsAttackEffectDefinition");
        DataAssetTypes::RegisterOnce<MultipleHexSplashDamageDefinition>("MultipleHexSplashDamageDefinition");
        DataAssetTypes::RegisterOnce<UnitConditionDamageBonusDefinition>("UnitConditionDamageBonusDefinition");
        // The name must agree with the one given to Record in this class's Describe
        // specialization.
        DataAssetTypes::RegisterOnce<UnitAttackEffectTypeReferenceDefinition>(
            "UnitAttackEffectTypeReferenceDefinition");

        // From here on the classes come from the defense namespace, but the alias is left out of
        // the registered name.
        DataAssetTypes::RegisterOnce<Defense::AddDebuffResistanceEffectDefinition>(
            "AddDebuffResistanceEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::AddLuckEffectDefinition>("AddLuckEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::BonusForFactionEffectDefinition>("BonusForFactionEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::BuffUnitEffectDefinition>("BuffUnitEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::CastMassBuffsDefenseEffectDefinition>(
            "CastMassBuffsDefenseEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::CastMassDebuffDefenseEffectDefinition>(
            "CastMassDebuffDefenseEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::DamageOnDieDefenseEffectDefinition>("DamageOnDieDefenseEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::DamageOnHitDefenseEffectDefinition>("DamageOnHitDefenseEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::DamageResistanceEffectDefinition>("DamageResistanceEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::RebirthAfterDeathDefenseEffectDefinition>(
            "RebirthAfterDeathDefenseEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::SpellResistanceEffectDefinition>("SpellResistanceEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::CastSpellDefenseEffectDefinition>("CastSpellDefenseEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::CastMultipleSpellsDefenseEffectDefinition>(
            "CastMultipleSpellsDefenseEffectDefinition");
        DataAssetTypes::RegisterOnce<Defense::CastRandomSpellDefenseEffectDefinition>(
            "CastRandomSpellDefenseEffectDefinition");
        // The defense counterpart of the attack type reference has its own name, so the two can be
        // registered side by side.
        DataAssetTypes::RegisterOnce<Defense::UnitDefenseEffectTypeReferenceDefinition>(
            "UnitDefenseEffectTypeReferenceDefinition");
    }
} // namespace Scripts::Runtime::Units
