#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Map
{
    // The settings object of one map.
    class MapDefinition
    {
    public:
        int32_t Id = 0;
        std::string Name;
    };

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
