#pragma once

#include "engine/reflect/Describe.h"
#include "game/Campaing/CampaingState.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Map
{
    class MapDefinition;
}

namespace Scripts::Runtime::Settings
{
    class CampaignMapSettingsCollection;
}

namespace Scripts::Runtime::Campaing
{
    // One campaign's progress. Only the id and the state are saved; the settings are bound again
    // at every load.
    struct CampaingData
    {
        int32_t CampaingId = 0;
        CampaingState State = CampaingState::Locked;
        Settings::CampaignMapSettingsCollection* Settings = nullptr;

        // The campaign's maps in the designer's order; a map's place is its index in the campaign.
        std::vector<Map::MapDefinition*> GetMaps() const;
    };
} // namespace Scripts::Runtime::Campaing

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Campaing::CampaingData>()
{
    using T = Scripts::Runtime::Campaing::CampaingData;
    return Record<T>("CampaingData").Field("CampaingId", &T::CampaingId).Field("State", &T::State);
}
