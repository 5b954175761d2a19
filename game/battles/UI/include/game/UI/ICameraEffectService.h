#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Scripts::UI
{
    // Camera shakes, scaled by a power (1 is the designer's base shake).
    class ICameraEffectService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICameraEffectService, Korvel::Framework::Core::IService);

        virtual void Shake(float power) = 0;
        virtual void ShakePosition(float power) = 0;
    };
} // namespace Scripts::UI
