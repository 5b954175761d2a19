#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Map/IMapService.h"

#include <cstdint>

namespace Scripts::Runtime::Campaing
{
    // The campaign service as far as the start needs it: the campaigns and their states. The
    // campaigns themselves come with the game modes; until then there are none.
    class CampaignService final : public ICampaignService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CampaignService, ICampaignService, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        std::vector<CampaignInfo> Campaigns() const override { return m_Campaigns; }
        const CampaignInfo* GetCampaign(int32_t campaignId) const override;
        void UnlockCampaign(int32_t campaignId) override;
        // No campaign is current yet: nothing to complete.
        void CompleteCurrentCampaign() override {}

    private:
        std::vector<CampaignInfo> m_Campaigns;
    };

    namespace CampaignServiceExtension
    {
        // The highest map rank over the campaigns that are unlocked or beyond; -1 when a
        // service is missing or no campaign qualifies.
        int32_t FindHighestUnlockedMapRank(const ICampaignService* campaigns, const Map::IMapService* mapService);
    } // namespace CampaignServiceExtension
} // namespace Scripts::Runtime::Campaing
