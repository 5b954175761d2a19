/*
 * Presents campaigns and map settings in the plain form that asset delivery asks for: ids, ranks
 * and an unlocked flag. GetCampaigns builds a new list from the campaign service on every call,
 * while the two lookups read the settings folder and give an empty result when nothing matches. No
 * result is cached, so a later call sees later progress.
 */
#include "game/Campaing/CampaignDeliveryCampaigns.h"

#include "game/Campaing/CampaignService.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapState.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/Settings/MapsSettingsFolder.h"

#include <utility>

namespace Scripts::Runtime::Campaing
{
    CampaignDeliveryCampaigns::CampaignDeliveryCampaigns(const ICampaignService& campaigns, Map::IMapService& maps,
                                                         Settings::MapsSettingsFolder* mapsSettings)
        : m_Campaigns(campaigns), m_Maps(maps), m_MapsSettings(mapsSettings)
    {
    }

    std::vector<AssetDelivery::IAssetDeliveryCampaigns::Campaign> CampaignDeliveryCampaigns::GetCampaigns() const
    {
        std::vector<Campaign> campaigns;
        for (const CampaingData* data : m_Campaigns.GetCampaigns())
        {
            if (data == nullptr)
                continue;
            Campaign campaign;
            campaign.Id = data->CampaingId;
            campaign.Unlocked = IsUnlockedOrLater(data->State);
            // A locked campaign keeps the field's initial value, since the highest playable rank
            // is looked up for unlocked ones alone.
            if (campaign.Unlocked)
                campaign.HighestPlayableMapRank = CampaignServiceExtension::FindHighestUnlockedMapRank(data, &m_Maps);
            for (const Map::MapDefinition* map : data->GetMaps())
                if (map != nullptr)
                    campaign.MapRanks.push_back(map->MapRank);
            campaigns.push_back(std::move(campaign));
        }
        return campaigns;
    }

    std::optional<int32_t> CampaignDeliveryCampaigns::FindCampaignId(
        const Korvel::Framework::Settings::Guid& settingsId) const
    {
        // An empty id is turned away first; otherwise it would match a collection whose own id is
        // empty.
        if (m_MapsSettings == nullptr || settingsId.IsEmpty())
            return std::nullopt;
        for (const Settings::CampaignMapSettingsCollection* settings : m_MapsSettings->Campaings())
            if (settings != nullptr && settings->GetGuid() == settingsId)
                return settings->Id;
        return std::nullopt;
    }

    std::optional<int32_t> CampaignDeliveryCampaigns::FindMapRank(int32_t mapId) const
    {
        Map::MapDefinition* map = nullptr;
        // The lookup must both succeed and yield a map, as the rank is read through the pointer.
        if (m_MapsSettings == nullptr || !m_MapsSettings->TryGetMap(mapId, map) || map == nullptr)
            return std::nullopt;
        return map->MapRank;
    }
} // namespace Scripts::Runtime::Campaing
