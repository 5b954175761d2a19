#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Scripts::Runtime::Commands
{
    // The service that chooses the command journal.
    class ILoggingConfigService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ILoggingConfigService, Korvel::Framework::Core::IService);
    };
} // namespace Scripts::Runtime::Commands
