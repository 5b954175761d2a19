/*
 * Defines the saved list of campaign opening powers and describes its fields to the engine's
 * reflection, so that the record can be handled by field name. The record asks for online storage
 * as its preferred destination.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Campaing
{
    // The power a campaign map's battles open with, set for players who came from an older build.
    struct CampaignOpeningPower
    {
        int64_t OpeningPower = 0;
        // CampaignId and MapIndex together identify an entry; CampaignMapService looks up both
        // before it replaces a power or adds one.
        int32_t CampaignId = 0;
        int32_t MapIndex = 0;
    };

    // The saved record "CampaignsPowerMapBasedMigration".
    struct CampaignPowerData : public Korvel::Framework::Persistence::IPersistentData
    {
        std::vector<CampaignOpeningPower> OpeningPowers;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }
    };
} // namespace Scripts::Runtime::Campaing

// A field added to the struct stays unknown to reflection until it is also listed here.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Campaing::CampaignOpeningPower>()
{
    using T = Scripts::Runtime::Campaing::CampaignOpeningPower;
    return Record<T>("CampaignOpeningPower")
        .Field("OpeningPower", &T::OpeningPower)
        .Field("CampaignId", &T::CampaignId)
        .Field("MapIndex", &T::MapIndex);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Campaing::CampaignPowerData>()
{
    using T = Scripts::Runtime::Campaing::CampaignPowerData;
    return Record<T>("CampaignPowerData").Field("OpeningPowers", &T::OpeningPowers);
}
