#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Scripts::Runtime::Challenges
{
    // The scheduled challenges.
    class IChallengesService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IChallengesService, Korvel::Framework::Core::IService);

        // A challenge is running now.
        virtual bool Active() const = 0;
    };
} // namespace Scripts::Runtime::Challenges
