#pragma once

#include "engine/core/Component.h"
#include "framework/ObjectPooling/MonoPool.h"
#include "framework/ObjectPooling/PrefabPool.h"
#include "game/Units/Unit.h"

namespace Scripts::Runtime::Units
{
    // The battle-unit objects of the unit generator, keyed by the name of their template; a
    // unit coming back is cleared for its next battle.
    class CardUnitPrefabPool
        : public Engine::Behaviour<CardUnitPrefabPool, Korvel::Framework::Core::ObjectPooling::PrefabPool<Unit>>
    {
    protected:
        void ResetInstance(Unit* instance) override;
    };

    // Pools of one unit template each, for single-cell and for double units.
    class ZelvanCardUnitPool
        : public Engine::Behaviour<ZelvanCardUnitPool, Korvel::Framework::Core::ObjectPooling::MonoPool<Unit>>
    {
    };

    class ZelvanCardDoubleUnitPool
        : public Engine::Behaviour<ZelvanCardDoubleUnitPool, Korvel::Framework::Core::ObjectPooling::MonoPool<Unit>>
    {
    };
} // namespace Scripts::Runtime::Units
