#pragma once

#include "game/Units/CombatTypes.h"

#include "engine/core/Vector3.h"

namespace Scripts::Runtime::Units
{
    class IUnitAnimator;
}

// The scene side of a battle unit as its behaviours reach it.
namespace Scripts::Runtime::Units::UnitVisuals
{
    // The animator of the unit's visual effects, else the first animator under the unit's
    // object; none without either.
    IUnitAnimator* Animator(const IUnit* unit);
    // The unit's object's transform; none without an object.
    Engine::Transform* UnitTransform(const IUnit* unit);
    Engine::Vector3 Position(const IUnit* unit);
} // namespace Scripts::Runtime::Units::UnitVisuals
