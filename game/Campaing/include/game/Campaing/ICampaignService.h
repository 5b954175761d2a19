#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Campaing
{
    enum class CampaignState : int32_t
    {
        Inaccessible = 0,
        Locked = 1,
        Unlocked = 2,
        Completed = 3,
        Finished = 4,
    };

    // One campaign as the start reads it: its state and the rank of its maps.
    struct CampaignInfo
    {
        int32_t CampaingId = 0;
        CampaignState State = CampaignState::Locked;
        int32_t MapRank = 0;
    };

    class ICampaignService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICampaignService, Korvel::Framework::Core::IService);

        virtual std::vector<CampaignInfo> Campaigns() const = 0;
        // Null for an id without a campaign.
        virtual const CampaignInfo* GetCampaign(int32_t campaignId) const = 0;
        // The campaign becomes playable (its state Unlocked); an id without a campaign changes nothing.
        virtual void UnlockCampaign(int32_t campaignId) = 0;
        // The current campaign becomes Completed, and its completion is announced.
        virtual void CompleteCurrentCampaign() = 0;
    };
} // namespace Scripts::Runtime::Campaing
