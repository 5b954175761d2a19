#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"

#include <cstdint>
#include <memory>

// Types the combat contracts name but other modules define. The combat core only passes
// them along (by pointer or reference); whoever implements the contracts includes the
// defining headers.
namespace Engine
{
    class Transform;
}

namespace Korvel::Framework::Core
{
    template <typename TDependencyBase> class ILocator;
}

namespace Engine::Render
{
    class Sprite;
}

// The unit side: stats, types, behaviours, buffs and visual states of a battle unit.
namespace Scripts::Runtime::Units
{
    class UnitStats;
    class UnitType;
    class UnitSkin;
    class UnitBuffsCollection;
    class UnitBuffTemplate;
    class UnitState;
    class IUnitAttack;
    class IUnitMovement;
    class IUnitDefense;
    enum class UnitStatType : int32_t;
} // namespace Scripts::Runtime::Units

// The hero and spell side.
namespace Scripts::Runtime::Heroes
{
    class Fraction;
}

namespace Scripts::Runtime::Spells
{
    class ISpell;
    class DynamicHeroSpell;
    class SpellBook;
} // namespace Scripts::Runtime::Spells
