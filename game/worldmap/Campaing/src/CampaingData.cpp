/*
 * Collects a campaign's maps into a new vector of raw pointers, in settings order, and gives an
 * empty one without settings.
 */
#include "game/Campaing/CampaingData.h"

#include "game/Settings/CampaignMapSettingsCollection.h"

namespace Scripts::Runtime::Campaing
{
    std::vector<Map::MapDefinition*> CampaingData::GetMaps() const
    {
        std::vector<Map::MapDefinition*> maps;
        if (Settings == nullptr)
            return maps;
        for (Map::MapDefinition* map : *Settings)
            maps.push_back(map);
        return maps;
    }
} // namespace Scripts::Runtime::Campaing
