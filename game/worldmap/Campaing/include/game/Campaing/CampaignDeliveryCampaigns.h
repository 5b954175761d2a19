#pragma once

#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Settings
{
    class MapsSettingsFolder;
}

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;

    // The campaigns as the asset delivery sees them: each campaign's state and map ranks from
    // the campaign service and the maps folder, its highest playable rank from the map service.
    // The services and the folder outlive it; a missing folder knows no campaign and no map.
    class CampaignDeliveryCampaigns final : public AssetDelivery::IAssetDeliveryCampaigns
    {
    public:
        ENGINE_DECLARE_BASES(CampaignDeliveryCampaigns, AssetDelivery::IAssetDeliveryCampaigns);

        CampaignDeliveryCampaigns(const ICampaignService& campaigns, Map::IMapService& maps,
                                  Settings::MapsSettingsFolder* mapsSettings);

        // A campaign below Unlocked is not asked for its playable maps: its rank stays -1.
        std::vector<Campaign> GetCampaigns() const override;
        std::optional<int32_t> FindCampaignId(const Korvel::Framework::Settings::Guid& settingsId) const override;
        std::optional<int32_t> FindMapRank(int32_t mapId) const override;

    private:
        const ICampaignService& m_Campaigns;
        Map::IMapService& m_Maps;
        Settings::MapsSettingsFolder* m_MapsSettings;
    };
} // namespace Scripts::Runtime::Campaing
