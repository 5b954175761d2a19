#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>

namespace Scripts::Runtime::Map
{
    // The merchant's state on each map.
    class IMerchantService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IMerchantService, Korvel::Framework::Core::IService);
        // Replaces the map's merchant record, when it has one, by a fresh one.
        virtual void ClearData(int32_t mapId) = 0;
    };
} // namespace Scripts::Runtime::Map
