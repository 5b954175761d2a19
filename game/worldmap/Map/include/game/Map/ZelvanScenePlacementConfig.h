#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/Map/AreaPlacement.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Map
{
    // Marks where the world generation placed a portal or teleport area in a map scene.
    class ZelvanInteractableAreaPlacement : public Engine::Behaviour<ZelvanInteractableAreaPlacement, AreaPlacement>
    {
    };

    // Two teleports that lead to each other.
    struct TeleportPair
    {
        Engine::ObjectRef<ZelvanInteractableAreaPlacement> Teleport1;
        Engine::ObjectRef<ZelvanInteractableAreaPlacement> Teleport2;
        int32_t Id = 0;
    };

    // The placement description a generated map scene carries for its portals and teleports.
    class ZelvanScenePlacementConfig : public Engine::Behaviour<ZelvanScenePlacementConfig>
    {
    public:
        Engine::ObjectRef<ZelvanInteractableAreaPlacement> PortalStart;
        Engine::ObjectRef<ZelvanInteractableAreaPlacement> PortalEnd;
        std::vector<TeleportPair> Teleports;
    };
} // namespace Scripts::Runtime::Map
