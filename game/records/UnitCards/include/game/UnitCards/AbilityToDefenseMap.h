/*
 * Pairs an ability with its defense side, as a template in one record and as an effect definition
 * in the other, and gives each a reflected list of fields.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "game/Units/BasicDefense.h"
#include "game/Units/UnitAbilityEffectDefinition.h"
#include "game/Units/UnitCardAbility.h"

namespace Scripts::Runtime::Units
{
    // Designer vocabulary; nothing reads either record.
    struct AbilityToDefenseMap
    {
        Engine::AssetLink<UnitCardAbility> Ability;
        Engine::AssetLink<BasicDefense> Defense;
    };

    struct AbilityToDefenseEffectsMap
    {
        Engine::AssetLink<UnitCardAbility> Ability;
        Engine::AssetLink<UnitAbilityDefenseEffectDefinition> EffectsDefinition;
    };
} // namespace Scripts::Runtime::Units

// The quoted names are independent of the member names: renaming a member breaks the pointer
// beside it at compile time, but leaves the text unchanged, so both have to be edited together.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::AbilityToDefenseMap>()
{
    using T = Scripts::Runtime::Units::AbilityToDefenseMap;
    return Record<T>("AbilityToDefenseMap").Field("Ability", &T::Ability).Field("Defense", &T::Defense);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::AbilityToDefenseEffectsMap>()
{
    using T = Scripts::Runtime::Units::AbilityToDefenseEffectsMap;
    return Record<T>("AbilityToDefenseEffectsMap")
        .Field("Ability", &T::Ability)
        .Field("EffectsDefinition", &T::EffectsDefinition);
}
