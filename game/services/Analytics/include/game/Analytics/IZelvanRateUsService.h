#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Scripts::Runtime::Analytics
{
    // The prompt asking the player to rate the app.
    class IZelvanRateUsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanRateUsService, Korvel::Framework::Core::IService);

        // The player has never rated, not in this session either, and the prompt is within its
        // session and overall show limits.
        virtual bool ShouldShow() const = 0;
        // The time between two prompts has run out.
        virtual bool CooldownExpired() const = 0;
        // The prompt is on screen: one more shown, and the cooldown starts again.
        virtual void Show() {}
        // The player chose to rate: never asked again, and the store page opens.
        virtual void Rate() {}
        // The player put it off, or the prompt went away without a rating.
        virtual void Later() {}
    };
} // namespace Scripts::Runtime::Analytics
