#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <cstddef>

namespace Scripts::Runtime::Map
{
    // A loaded map as the map screen's widgets hold it between frames: the map service may load
    // another map under the screen, and the old one is gone then. A map that is no engine
    // component (a test's) is taken as it is.
    template <typename TMap> class WorldMapRef
    {
    public:
        WorldMapRef() = default;
        WorldMapRef(std::nullptr_t) {}
        WorldMapRef(TMap* map) : m_Map(map), m_Component(dynamic_cast<Engine::Component*>(map))
        {
            m_Tracked = m_Component.Get() != nullptr;
        }

        TMap* Get() const { return m_Tracked && m_Component.Get() == nullptr ? nullptr : m_Map; }
        TMap* operator->() const { return Get(); }
        friend bool operator==(const WorldMapRef& ref, std::nullptr_t) { return ref.Get() == nullptr; }

    private:
        TMap* m_Map = nullptr;
        Engine::ObjectRef<Engine::Component> m_Component;
        bool m_Tracked = false;
    };
} // namespace Scripts::Runtime::Map
