#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Map/MapLoadSetup.h"

namespace Scripts::Runtime::Campaing
{
    // Which map a screen opens when the player asks for "the map" (the navigation bar's map tab).
    class IDefaultMapService : public virtual Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IDefaultMapService, Korvel::Framework::Core::IService);

        virtual Engine::Task<Map::MapLoadSetup> GetDefaultMap() = 0;
    };
} // namespace Scripts::Runtime::Campaing
