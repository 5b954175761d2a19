/*
 * Picks the scene object held for an overlay type. An unset reference gives null, and so does a
 * value that matches none of the five cases.
 */
#include "game/Map/MapOverlays.h"

namespace Scripts::Runtime::Screens
{
    Engine::SceneObject* MapOverlays::GetOverlay(OverlayType type) const
    {
        switch (type)
        {
        case OverlayType::FullScreen:
            return FullScreen.Get();
        case OverlayType::Bottom:
            return Bottom.Get();
        case OverlayType::Top:
            return Top.Get();
        case OverlayType::Left:
            return Left.Get();
        case OverlayType::Right:
            return Right.Get();
        }
        return nullptr;
    }
} // namespace Scripts::Runtime::Screens
