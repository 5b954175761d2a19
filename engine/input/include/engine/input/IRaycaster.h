#pragma once

#include "engine/input/PointerEvent.h"

#include <vector>

namespace Engine::Input
{
    // Something the event system asks what lies under the pointer: the interface (its
    // canvases) first, then the 2D colliders seen through a camera.
    class IRaycaster
    {
    public:
        virtual ~IRaycaster() = default;

        // Lower goes first: the interface is 0, colliders 100.
        virtual int Priority() const = 0;
        // Whether its hits count as "the pointer is over the interface".
        virtual bool IsUserInterface() const = 0;
        // Appends its hits at the event's position, nearest first.
        virtual void Raycast(const PointerEvent& eventData, std::vector<RaycastResult>& results) = 0;
    };

    // Whether the hit is an interface element (rather than something of the world).
    inline bool IsUserInterfaceHit(const RaycastResult& hit)
    {
        return hit.IsValid() && hit.module != nullptr && hit.module->IsUserInterface();
    }
} // namespace Engine::Input
