/*
 * Gives the parent object for an overlay type, and the component's own scene object for a value
 * outside the five cases.
 */
#include "game/Map/MapOverlays.h"

namespace Scripts::Runtime::Screens
{
    Engine::SceneObject* MapOverlays::GetOverlay(OverlayType type) const
    {
        switch (type)
        {
        // An unset parent is returned as Get gives it; it does not fall back to the owner.
        case OverlayType::FullScreen:
            return FullScreenOverlayParent.Get();
        case OverlayType::Bottom:
            return BottomScreenOverlayParent.Get();
        case OverlayType::Top:
            return TopScreenOverlayParent.Get();
        case OverlayType::Left:
            return LeftScreenOverlayParent.Get();
        case OverlayType::Right:
            return RightScreenOverlayParent.Get();
        }
        return Owner();
    }
} // namespace Scripts::Runtime::Screens
