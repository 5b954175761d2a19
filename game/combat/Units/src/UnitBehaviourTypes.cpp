/*
 * Registers the attack, defense, movement and related unit asset classes with the asset type
 * registry, pairing a class with a string name for each.
 */
#include "game/Units/UnitBehaviourTypes.h"

#include "game/Units/AbilityDefenses.h"
#include "game/Units/AttackAnimationTimings.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/BasicDefense.h"
#include "game/Units/DoubleMeleeAttack.h"
#include "game/Units/DoubleRangedAttack.h"
#include "game/Units/RangedAttack.h"
#include "game/Units/ReturningAttack.h"
#include "game/Units/TriggerEffectDefense.h"
#include "game/Units/UnitCardAbilityType.h"
#include "game/Units/UnitClassDamageBonus.h"
#include "game/Units/UnitMovementType.h"

#include "engine/assets/DataAssetTypes.h"

namespace Scripts::Runtime::Units
{
    // Registration happens when this function is called, not through static objects, so the caller
    // decides when the names become known. It also means a linker cannot drop a registration, as
    // it can with an unreferenced object file of a static library.
    void RegisterUnitBehaviourTypes()
    {
        // Class and string are given separately, so the compiler does not notice when they differ.
        // Renaming a class leaves its old string in force, and changing the string changes the
        // name that the registry knows. A new behaviour class joins the list with its own include
        // and line.
        Engine::DataAssetTypes::RegisterOnce<BasicAttack>("BasicAttack");
        Engine::DataAssetTypes::RegisterOnce<RangedAttack>("RangedAttack");
        Engine::DataAssetTypes::RegisterOnce<DoubleRangedAttack>("DoubleRangedAttack");
        Engine::DataAssetTypes::RegisterOnce<DoubleMeleeAttack>("DoubleMeleeAttack");
        Engine::DataAssetTypes::RegisterOnce<ReturningAttack>("ReturningAttack");
        Engine::DataAssetTypes::RegisterOnce<UnitClassDamageBonus>("UnitClassDamageBonus");
        Engine::DataAssetTypes::RegisterOnce<BasicDefense>("BasicDefense");
        Engine::DataAssetTypes::RegisterOnce<RetaliationDefense>("RetaliationDefense");
        Engine::DataAssetTypes::RegisterOnce<AbilityTriggeringDefense>("AbilityTriggeringDefense");
        Engine::DataAssetTypes::RegisterOnce<SpellImunityDefense>("SpellImunityDefense");
        Engine::DataAssetTypes::RegisterOnce<SpellResistanceDefense>("SpellResistanceDefense");
        Engine::DataAssetTypes::RegisterOnce<TriggerEffectDefense>("TriggerEffectDefense");
        Engine::DataAssetTypes::RegisterOnce<AttackAnimationTimings>("AttackAnimationTimings");
        Engine::DataAssetTypes::RegisterOnce<UnitCardAbilityType>("UnitCardAbilityType");
        Engine::DataAssetTypes::RegisterOnce<BasicMovement>("BasicMovement");
        Engine::DataAssetTypes::RegisterOnce<FlyingMovement>("FlyingMovement");
        Engine::DataAssetTypes::RegisterOnce<RangedMovement>("RangedMovement");
        Engine::DataAssetTypes::RegisterOnce<TeleportMovement>("TeleportMovement");
    }
} // namespace Scripts::Runtime::Units
