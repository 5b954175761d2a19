/*
 * Pairs an ability with assets used for attacks, either a melee and a ranged template or a
 * definition of combat effects, and describes both records to the reflection layer.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/UnitAbilityEffectDefinition.h"
#include "game/Units/UnitCardAbility.h"

namespace Scripts::Runtime::Units
{
    // The attack templates of an ability: melee and ranged.
    struct AbilityToAttackMap
    {
        Engine::AssetLink<UnitCardAbility> Ability;
        Engine::AssetLink<BasicAttack> MelleAttack;
        Engine::AssetLink<BasicAttack> RangedAttack;
    };

    // Designer vocabulary; nothing reads it.
    struct AbilityToAttackEffectsMap
    {
        Engine::AssetLink<UnitCardAbility> Ability;
        Engine::AssetLink<UnitAbilityCombatEffectDefinition> EffectsDefinition;
    };
} // namespace Scripts::Runtime::Units

// Members are listed by hand, so a new one stays out of the description until it gets its own
// Field call. The specialization sits in the header beside its type because it must be declared
// before anything would instantiate the general template for that type.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::AbilityToAttackMap>()
{
    using T = Scripts::Runtime::Units::AbilityToAttackMap;
    return Record<T>("AbilityToAttackMap")
        .Field("Ability", &T::Ability)
        .Field("MelleAttack", &T::MelleAttack)
        .Field("RangedAttack", &T::RangedAttack);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::AbilityToAttackEffectsMap>()
{
    using T = Scripts::Runtime::Units::AbilityToAttackEffectsMap;
    return Record<T>("AbilityToAttackEffectsMap")
        .Field("Ability", &T::Ability)
        .Field("EffectsDefinition", &T::EffectsDefinition);
}
