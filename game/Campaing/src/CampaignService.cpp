/*
 * Answers questions about the campaigns held in m_Campaigns and changes their state by id. Nothing
 * here fills that list, so lookups find nothing and unlocking has no effect while it is empty.
 */
#include "game/Campaing/CampaignService.h"

#include "engine/log/Log.h"
#include "game/BoothstrapCore/StandIns.h"

#include <algorithm>

namespace Scripts::Runtime::Campaing
{
    void CampaignService::Initialize(Boothstrap::IZelvanGameContext&)
    {
        Boothstrap::StandIns::Say("campaigns", "the real service would load the campaigns and their saved states; "
                                               "no campaigns yet (stand-in)");
    }

    // The result points into m_Campaigns, so it must not be kept across a change to the size of
    // that list.
    const CampaignInfo* CampaignService::GetCampaign(int32_t campaignId) const
    {
        auto found = std::find_if(m_Campaigns.begin(), m_Campaigns.end(),
                                  [campaignId](const CampaignInfo& each) { return each.CampaingId == campaignId; });
        return found != m_Campaigns.end() ? &*found : nullptr;
    }

    void CampaignService::UnlockCampaign(int32_t campaignId)
    {
        for (CampaignInfo& campaign : m_Campaigns)
            if (campaign.CampaingId == campaignId)
                campaign.State = CampaignState::Unlocked;
    }

    int32_t CampaignServiceExtension::FindHighestUnlockedMapRank(const ICampaignService* campaigns,
                                                                 const Map::IMapService* mapService)
    {
        if (campaigns == nullptr || mapService == nullptr)
            return -1;
        int32_t highest = -1;
        // States are compared by number, so the order of the CampaignState values matters:
        // Unlocked, Completed and Finished count, Inaccessible and Locked do not. With ranks 3
        // (Unlocked), 5 (Completed) and 9 (Locked), the result is 5.
        for (const CampaignInfo& campaign : campaigns->Campaigns())
            if (static_cast<int32_t>(campaign.State) >= static_cast<int32_t>(CampaignState::Unlocked))
                highest = std::max(highest, campaign.MapRank);
        return highest;
    }
} // namespace Scripts::Runtime::Campaing
