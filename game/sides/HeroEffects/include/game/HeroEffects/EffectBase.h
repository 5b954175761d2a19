#pragma once

#include "game/Effects/UnitEffectPrefabReference.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
}

namespace Scripts::Runtime::Effects
{
    class UnitEffectPrefab;
}

namespace Scripts::Runtime::Heroes
{
    // A hero effect that shows a pooled visual on a unit.
    class EffectBase
    {
    public:
        virtual ~EffectBase() = default;

        // An instance of the effect under the unit's scene object, counting down its own life;
        // none without a pool or a scene object.
        static Effects::UnitEffectPrefab* CreateUnitEffect(External_Assets::HexCombat::Scripts::Core::IUnit* unit,
                                                           Effects::UnitEffectPrefabReference& reference);
        // Shows the effect on the unit; its wait time (0 when nothing showed).
        static float ShowOn(External_Assets::HexCombat::Scripts::Core::IUnit* unit,
                            Effects::UnitEffectPrefabReference& reference);

        // Designer field: the visual to show.
        Effects::UnitEffectPrefabReference EffectPrefabReference;
    };
} // namespace Scripts::Runtime::Heroes
