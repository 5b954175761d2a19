/*
 * Indexes the maps of all collections in the folder by id, so that a map or its collection can be
 * found without walking the folder. Initialization fills two structures together: m_LookUpTable
 * holds the entries in folder order, and m_LookUpIndex maps an id to a position in that table. The
 * lookups and AllMaps read these, while Campaings walks the folder itself. The table stores plain
 * pointers, so the maps and collections must outlive it.
 */
#include "game/Settings/MapsSettingsFolder.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/BaseSettingsManager.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Settings
{
    // Asks the manager on each call and stores no pointer here, so the answer follows whatever
    // folder the manager holds at that time.
    Korvel::Framework::Settings::ISettingsCollection* CampaignSettingsID::GetCollection() const
    {
        return Korvel::Framework::Settings::BaseSettingsManager::Get<MapsSettingsFolder>();
    }

    Korvel::Framework::Settings::ISettingsCollection* MapSettingsCollectionID::GetCollection() const
    {
        return Korvel::Framework::Settings::BaseSettingsManager::Get<MapsSettingsFolder>();
    }

    void MapsSettingsFolder::OnInitialize()
    {
        SettingsCollection::OnInitialize();
        // The table is a snapshot of the folder: a map added later is found only after
        // CreateLookUpTable has run again.
        CreateLookUpTable();
    }

    void MapsSettingsFolder::CreateLookUpTable()
    {
        m_LookUpTable.clear();
        m_LookUpIndex.clear();
        for (MapSettingsCollection* collection : *this)
        {
            if (collection == nullptr)
                continue;
            for (MapDefinition* map : *collection)
            {
                if (map == nullptr)
                    continue;
                // The table's size before the push is the position the new entry will take, so
                // index and table stay in step only if each successful emplace is followed by one
                // push_back. With ids 7, 9, 7 the first two get positions 0 and 1; the third
                // emplace fails and leaves the first map 7 in place.
                auto [place, added] = m_LookUpIndex.emplace(map->Id, m_LookUpTable.size());
                if (added)
                {
                    m_LookUpTable.push_back({map, collection});
                    continue;
                }
                // On a duplicate, place points at the entry that was there first, which supplies
                // the names for the error.
                const Entry& existing = m_LookUpTable[place->second];
                LoggingConfiguration::GetLogger<MapsSettingsFolder>().Error(
                    "Map with Id {} already exists {}->{} and trying to add {}->{}.", map->Id,
                    existing.Collection->GetName(), existing.Map->GetName(), collection->GetName(), map->GetName());
            }
        }
    }

    // Always writes map, setting it to null for an unknown id, so an earlier value in the caller's
    // variable does not survive a failed lookup.
    bool MapsSettingsFolder::TryGetMap(int32_t id, MapDefinition*& map) const
    {
        auto found = m_LookUpIndex.find(id);
        map = found != m_LookUpIndex.end() ? m_LookUpTable[found->second].Map : nullptr;
        return map != nullptr;
    }

    bool MapsSettingsFolder::TryGetMapCollection(int32_t id, MapSettingsCollection*& collection) const
    {
        auto found = m_LookUpIndex.find(id);
        collection = found != m_LookUpIndex.end() ? m_LookUpTable[found->second].Collection : nullptr;
        return collection != nullptr;
    }

    // Null when no map in the table has TutorialMapId; the result of TryGetMap is carried by the
    // pointer alone.
    MapsSettingsFolder::MapDefinition* MapsSettingsFolder::TutorialMap() const
    {
        MapDefinition* map = nullptr;
        TryGetMap(TutorialMapId, map);
        return map;
    }

    // Follows table order and leaves out maps that were refused as duplicates.
    std::vector<MapsSettingsFolder::MapDefinition*> MapsSettingsFolder::AllMaps() const
    {
        std::vector<MapDefinition*> maps;
        maps.reserve(m_LookUpTable.size());
        for (const Entry& entry : m_LookUpTable)
            maps.push_back(entry.Map);
        return maps;
    }

    std::vector<CampaignMapSettingsCollection*> MapsSettingsFolder::Campaings()
    {
        std::vector<CampaignMapSettingsCollection*> campaigns;
        // dynamic_cast gives null for a null pointer too, so empty places in the folder drop out
        // without a test of their own.
        for (MapSettingsCollection* collection : *this)
            if (auto* campaign = dynamic_cast<CampaignMapSettingsCollection*>(collection))
                campaigns.push_back(campaign);
        return campaigns;
    }
} // namespace Scripts::Runtime::Settings
