#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Campaing/CampaingData.h"
#include "game/Map/ICurrentCampaign.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Campaing
{
    // Every campaign's state and which campaign is the current one.
    class ICampaignService : public Map::ICurrentCampaign
    {
    public:
        ENGINE_DECLARE_BASES(ICampaignService, Map::ICurrentCampaign);

        int32_t CurrentCampaignId() const override
        {
            const CampaingData* campaign = CurrentCampaign();
            return campaign != nullptr ? campaign->CampaingId : -1;
        }
        const Settings::CampaignMapSettingsCollection* CurrentCampaignSettings() const override
        {
            const CampaingData* campaign = CurrentCampaign();
            return campaign != nullptr ? campaign->Settings : nullptr;
        }

        // Null when the saved current id names no campaign.
        virtual CampaingData* CurrentCampaign() const = 0;
        // Null for an id without a campaign.
        virtual CampaingData* GetCampaign(int32_t campaignId) const = 0;
        // A new list of the service's own entries: reordering it changes nothing, changing an entry does.
        virtual std::vector<CampaingData*> GetCampaigns() const = 0;
        // Saves the id even when it names no campaign; the current campaign is then none.
        virtual void SetCurrentCampaign(int32_t campaignId) = 0;
        // The campaign becomes Unlocked whatever it was; std::invalid_argument for an unknown id.
        virtual void UnlockCampaign(int32_t unlockCampaign) = 0;
        // The current campaign becomes Completed and CAMPAIGN_COMPLETED is published, each call.
        virtual void CompleteCurrentCampaign() = 0;
        virtual void FinishCampaign(int32_t unlockCampaign) = 0;
    };
} // namespace Scripts::Runtime::Campaing
