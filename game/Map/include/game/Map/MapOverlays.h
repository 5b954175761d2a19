#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <cstdint>

namespace Scripts::Runtime::Screens
{
    enum class OverlayType : int32_t
    {
        FullScreen = 0,
        Bottom = 1,
        Top = 2,
        Left = 3,
        Right = 4,
    };

    // The parents the map screen offers for overlays over the map.
    class MapOverlays : public Engine::Behaviour<MapOverlays>
    {
    public:
        // Null for a parent the screen does not have.
        Engine::SceneObject* GetOverlay(OverlayType type) const;

        Engine::ObjectRef<Engine::SceneObject> FullScreen;
        Engine::ObjectRef<Engine::SceneObject> Bottom;
        Engine::ObjectRef<Engine::SceneObject> Top;
        Engine::ObjectRef<Engine::SceneObject> Left;
        Engine::ObjectRef<Engine::SceneObject> Right;
    };
} // namespace Scripts::Runtime::Screens
