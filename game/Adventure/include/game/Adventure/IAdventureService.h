#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>

namespace Scripts::Runtime::Adventure
{
    // The adventure in progress, as the rest of the game asks about it.
    class IAdventureService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IAdventureService, Korvel::Framework::Core::IService);

        // The rank that sizes the adventure's rewards.
        virtual int32_t GetAdventureRank() const = 0;
    };
} // namespace Scripts::Runtime::Adventure
