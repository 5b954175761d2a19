#pragma once

#include "engine/core/ObjectRef.h"

#include <cstddef>

namespace Scripts::Runtime::Map
{
    // A loaded map as the map screen's widgets hold it between frames: the map service may load
    // another map under the screen, and the old one is gone then. A map that is no engine
    // object (a test's) is taken as it is.
    template <typename TMap> class WorldMapRef
    {
    public:
        WorldMapRef() = default;
        WorldMapRef(std::nullptr_t) {}
        WorldMapRef(TMap* map)
            : m_Object(map), m_Plain(dynamic_cast<const Engine::Object*>(map) == nullptr ? map : nullptr)
        {
        }

        TMap* Get() const { return m_Plain != nullptr ? m_Plain : m_Object.Get(); }
        TMap* operator->() const { return Get(); }
        friend bool operator==(const WorldMapRef& ref, std::nullptr_t) { return ref.Get() == nullptr; }

    private:
        Engine::ObjectRef<TMap> m_Object;
        TMap* m_Plain = nullptr;
    };
} // namespace Scripts::Runtime::Map
