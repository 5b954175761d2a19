#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>

namespace Scripts::Runtime::Map
{
    class MapDefinition;
}

namespace Scripts::Runtime::Campaing
{
    // Opens a map the player picked from a campaign.
    class ICampaignMapService : public virtual Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICampaignMapService, Korvel::Framework::Core::IService);

        // Records the opening power on a first start of a map that asks for it, then shows the map
        // screen with the map's battles scaled for the campaign. Done once the screen was asked to show.
        virtual Engine::Task<> StartCampaignMap(int32_t campaignId, const Map::MapDefinition* map, bool isNew) = 0;
    };
} // namespace Scripts::Runtime::Campaing
