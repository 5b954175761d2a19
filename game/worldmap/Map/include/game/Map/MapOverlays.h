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
        // The component's own object for a value outside the enumeration.
        Engine::SceneObject* GetOverlay(OverlayType type) const;

        Engine::ObjectRef<Engine::SceneObject> FullScreenOverlayParent;
        Engine::ObjectRef<Engine::SceneObject> TopScreenOverlayParent;
        Engine::ObjectRef<Engine::SceneObject> BottomScreenOverlayParent;
        Engine::ObjectRef<Engine::SceneObject> LeftScreenOverlayParent;
        Engine::ObjectRef<Engine::SceneObject> RightScreenOverlayParent;
    };
} // namespace Scripts::Runtime::Screens
