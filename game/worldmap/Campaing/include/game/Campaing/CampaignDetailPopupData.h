#pragma once

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Campaing
{
    // What the campaign detail popup shows: the campaign, the maps a portal opens, and a campaign
    // newly unlocked to present (-1 for none).
    struct CampaignDetailPopupData
    {
        int32_t CurrentCampaignId = 0;
        std::vector<int32_t> UnlockMapsIds;
        int32_t UnlockCampaignId = -1;
    };
} // namespace Scripts::Runtime::Campaing
