#pragma once

#include "engine/reflect/Describe.h"
#include "game/Campaing/CampaingData.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Campaing
{
    // The saved record "Campaings_Data": one entry per campaign of the settings, in their order.
    struct CampaingsData
    {
        int32_t CurrentCampaingId = 1;
        std::vector<CampaingData> Campaings;
    };
} // namespace Scripts::Runtime::Campaing

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Campaing::CampaingsData>()
{
    using T = Scripts::Runtime::Campaing::CampaingsData;
    return Record<T>("CampaingsData")
        .Field("CurrentCampaingId", &T::CurrentCampaingId)
        .Field("Campaings", &T::Campaings);
}
