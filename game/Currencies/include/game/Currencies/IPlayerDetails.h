#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>

namespace Scripts::Runtime::Currencies
{
    // What the wallet hands to the player details: the arena score and the account experience.
    class IPlayerDetails : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerDetails, Korvel::Framework::Core::IService);

        virtual void AddScore(int32_t amount) = 0;
        virtual void AddAccountExperience(int32_t amount) = 0;
    };
} // namespace Scripts::Runtime::Currencies
