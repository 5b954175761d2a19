#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Scripts::Runtime::Analytics
{
    // Whether the player may be asked to rate the app now.
    class IZelvanRateUsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanRateUsService, Korvel::Framework::Core::IService);

        // Never rated, not rated this session, and asked fewer times than the session's and the
        // overall limits.
        virtual bool ShouldShow() const = 0;
        // The wait since the last prompt is over.
        virtual bool CooldownExpired() const = 0;
    };
} // namespace Scripts::Runtime::Analytics
