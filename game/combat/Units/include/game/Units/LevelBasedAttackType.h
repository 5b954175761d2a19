/*
 * Holds a level and an asset link to an attack, and describes both to the engine's reflection.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "game/Units/UnitAttack.h"

namespace Scripts::Runtime::Units
{
    // An attack paired with a unit level.
    struct LevelBasedAttackType
    {
        int Level = 0;
        Engine::AssetLink<UnitAttack> AttackType;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::LevelBasedAttackType>()
{
    using T = Scripts::Runtime::Units::LevelBasedAttackType;
    // Reflection knows the fields by these strings, so a new member needs its own entry here.
    return Record<T>("LevelBasedAttackType").Field("Level", &T::Level).Field("AttackType", &T::AttackType);
}
