#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>

namespace Scripts::Runtime::Adventure
{
    // Draws the map of the next adventure run from the open map pools.
    class IAdventureMapChoosingService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IAdventureMapChoosingService, Korvel::Framework::Core::IService);

        // 0 before the pools are set up; std::out_of_range when no open pool holds a map.
        virtual int32_t ChooseMap() = 0;
    };
} // namespace Scripts::Runtime::Adventure
