#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/text/DateTime.h"
#include "framework/Core/IService.h"

namespace Korvel::Framework::Core
{
    // The clock service. Each implementation decides which clock stands behind it.
    class ITimeService : public IService
    {
    public:
        ENGINE_DECLARE_BASES(ITimeService, IService);

        // The current local and universal date-time.
        virtual Engine::DateTime Now() const = 0;
        virtual Engine::DateTime UtcNow() const = 0;
        // The engine's frame clock: seconds since the application started, as of the
        // start of the current frame.
        virtual float Time() const = 0;
    };
} // namespace Korvel::Framework::Core
