#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Campaing
{
    // The army score a campaign map was first started with.
    struct CampaignsPowerData
    {
        int64_t OpeningPower = -1;
        int32_t CampaignId = -1;
        // The map's place in its campaign, from 0.
        int32_t MapIndex = -1;
    };

    // The saved record "CampaignsPowerMapBasedMigration": at most one entry per campaign map.
    struct CampaignsPowerDataArray
    {
        std::vector<CampaignsPowerData> Data;
    };

    // The older record "CampaignsPowerMigration": one opening power for the whole game.
    struct CampaignsPowerDataOld
    {
        int64_t OpeningPower = -1;
    };
} // namespace Scripts::Runtime::Campaing

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Campaing::CampaignsPowerData>()
{
    using T = Scripts::Runtime::Campaing::CampaignsPowerData;
    return Record<T>("CampaignsPowerData")
        .Field("OpeningPower", &T::OpeningPower)
        .Field("CampaignId", &T::CampaignId)
        .Field("MapIndex", &T::MapIndex);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Campaing::CampaignsPowerDataArray>()
{
    using T = Scripts::Runtime::Campaing::CampaignsPowerDataArray;
    return Record<T>("CampaignsPowerDataArray").Field("Data", &T::Data);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Campaing::CampaignsPowerDataOld>()
{
    using T = Scripts::Runtime::Campaing::CampaignsPowerDataOld;
    return Record<T>("CampaignsPowerDataOld").Field("OpeningPower", &T::OpeningPower);
}
