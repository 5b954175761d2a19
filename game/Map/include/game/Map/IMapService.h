#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Map/MapDefinition.h"

namespace Scripts::Runtime::Map
{
    // What a map screen is asked to load.
    struct MapLoadSetup
    {
        const MapDefinition* Map = nullptr;
    };

    // The map service: the maps of the world and their states.
    class IMapService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IMapService, Korvel::Framework::Core::IService);
    };
} // namespace Scripts::Runtime::Map
