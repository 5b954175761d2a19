/*
 * Flattens the maps of the nested collections into one table at initialisation and answers lookups
 * by map id from it. The table keeps the maps in walking order, and the index turns an id into a
 * position in the table, so the two must be rebuilt together. Changes to the collections show in
 * these lookups only after CreateLookUpTable runs again, whereas Campaings walks the collections
 * afresh on each call.
 */
#include "game/Settings/MapsSettingsFolder.h"

#include "engine/log/Log.h"
#include "framework/Settings/BaseSettingsManager.h"

namespace Scripts::Runtime::Settings
{
    Korvel::Framework::Settings::ISettingsCollection* CampaignSettingsID::GetCollection() const
    {
        return Korvel::Framework::Settings::BaseSettingsManager::Get<MapsSettingsFolder>();
    }

    // Resolves to the same folder as the campaign id, since both kinds of collection are its
    // children.
    Korvel::Framework::Settings::ISettingsCollection* MapSettingsCollectionID::GetCollection() const
    {
        return Korvel::Framework::Settings::BaseSettingsManager::Get<MapsSettingsFolder>();
    }

    void MapsSettingsFolder::OnInitialize()
    {
        SettingsCollection::OnInitialize();
        // Comes last, so that the table is built from the collections as the base initialisation
        // leaves them.
        CreateLookUpTable();
    }

    void MapsSettingsFolder::CreateLookUpTable()
    {
        // Emptying both first lets the table be rebuilt without reporting each map as a duplicate
        // of itself.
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
                // The size before the push is the position the new entry will get, so the third
                // distinct map gets 2. For an id already present, emplace changes nothing and
                // place points at the earlier row.
                auto [place, added] = m_LookUpIndex.emplace(map->Id, m_LookUpTable.size());
                if (added)
                {
                    m_LookUpTable.push_back({map, collection});
                    continue;
                }
                // The first map with an id wins; the later one is logged and left out, so AllMaps
                // does not return it either.
                const Entry& existing = m_LookUpTable[place->second];
                Engine::Console::Error("Map with Id " + std::to_string(map->Id) + " already exists " +
                                       existing.Collection->GetName() + "->" + existing.Map->GetName() +
                                       " and trying to add " + collection->GetName() + "->" + map->GetName() + ".");
            }
        }
    }

    bool MapsSettingsFolder::TryGetMap(int32_t id, MapDefinition*& map) const
    {
        auto found = m_LookUpIndex.find(id);
        // The output is written on a miss too, so a caller's earlier value is replaced by null.
        map = found != m_LookUpIndex.end() ? m_LookUpTable[found->second].Map : nullptr;
        return map != nullptr;
    }

    bool MapsSettingsFolder::TryGetMapCollection(int32_t id, MapSettingsCollection*& collection) const
    {
        auto found = m_LookUpIndex.find(id);
        collection = found != m_LookUpIndex.end() ? m_LookUpTable[found->second].Collection : nullptr;
        return collection != nullptr;
    }

    MapsSettingsFolder::MapDefinition* MapsSettingsFolder::TutorialMap() const
    {
        MapDefinition* map = nullptr;
        // The result can be ignored because a miss leaves map null, which is then returned.
        TryGetMap(TutorialMapId, map);
        return map;
    }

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
        for (MapSettingsCollection* collection : *this)
            if (auto* campaign = dynamic_cast<CampaignMapSettingsCollection*>(collection))
                campaigns.push_back(campaign);
        return campaigns;
    }
} // namespace Scripts::Runtime::Settings
