#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Scripts::Runtime::Campaing
{
    // The campaigns' maps: their battles' opening powers.
    class ICampaignMapService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICampaignMapService, Korvel::Framework::Core::IService);
    };
} // namespace Scripts::Runtime::Campaing
