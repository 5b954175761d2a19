#pragma once

#include "engine/core/ObjectRef.h"
#include "game/Combat/IUnit.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    // A unit a routine holds across a wait: the battle may be torn down meanwhile. A unit that
    // is an engine object goes with its object; one that is not (a plain stand-in) never goes.
    class WatchedUnit
    {
    public:
        explicit WatchedUnit(IUnit* unit) : m_Unit(unit), m_Object(unit), m_Tracked(m_Object.Get() != nullptr) {}

        bool Gone() const { return m_Tracked && m_Object.IsNullOrDestroyed(); }
        // The unit, or null once it has gone.
        IUnit* Get() const { return Gone() ? nullptr : m_Unit; }
        bool Is(const IUnit* unit) const { return m_Unit == unit; }

    private:
        IUnit* m_Unit;
        Engine::ObjectRef<IUnit> m_Object;
        bool m_Tracked;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
