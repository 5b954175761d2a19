/*
 * Keeps one saved text for each pair of map id and extension id, in lists that are persisted and
 * in index tables that make them quick to search. A load that succeeds and one that fails both end
 * with a data module whose tables are built. Store then keeps lists and tables in step; it and
 * Find expect the module to be in place.
 */
#include "game/Map/Extensions/MapExtensionsRepository.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <utility>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Map
{
    MapExtensionsRepository::MapExtensionsRepository(
        Korvel::Framework::Persistence::IPersistenceManager& persistenceManager)
    {
        RegisterToManager(persistenceManager);
    }

    void MapExtensionsRepository::Load()
    {
        // Another load would replace m_Data, and with it the texts stored since the first one.
        if (m_PresistenceManager != nullptr && m_PresistenceManager->IsLoaded(*this))
            return;
        PersistentObjectBase::Load();
    }

    void MapExtensionsRepository::OnLoadSuccessful(std::shared_ptr<MapExtensionsDataModule> loaded)
    {
        // A load that succeeds without data counts as an empty save.
        m_Data = loaded != nullptr ? std::move(loaded) : std::make_shared<MapExtensionsDataModule>();
        m_Data->BuildTables();
    }

    void MapExtensionsRepository::OnLoadUnSuccessful()
    {
        m_Data = std::make_shared<MapExtensionsDataModule>();
        m_Data->BuildTables();
    }

    void MapExtensionsRepository::Store(int32_t mapId, const std::string& extensionId, std::string text)
    {
        auto map = m_Data->MapDataTable.find(mapId);
        if (map == m_Data->MapDataTable.end())
        {
            MapExtensionsData added;
            added.MapId = mapId;
            m_Data->MapsData.push_back(std::move(added));
            // The entry is already in the list, so its position is the size less one: with two
            // maps saved before, the new one gets 2.
            map = m_Data->MapDataTable.emplace(mapId, m_Data->MapsData.size() - 1).first;
        }
        MapExtensionsData& mapData = m_Data->MapsData[map->second];
        auto extension = mapData.ExtensionsDataTable.find(extensionId);
        if (extension != mapData.ExtensionsDataTable.end())
        {
            mapData.Extensions[extension->second].SerialisedData = std::move(text);
            return;
        }
        mapData.Extensions.push_back({extensionId, std::move(text)});
        mapData.ExtensionsDataTable.emplace(extensionId, mapData.Extensions.size() - 1);
    }

    // The pointer leads into the list itself. A later Store can overwrite the text or move the
    // list, so read or copy it before storing again.
    const std::string* MapExtensionsRepository::Find(int32_t mapId, const std::string& extensionId) const
    {
        const auto map = m_Data->MapDataTable.find(mapId);
        if (map == m_Data->MapDataTable.end())
            return nullptr;
        const MapExtensionsData& mapData = m_Data->MapsData[map->second];
        const auto extension = mapData.ExtensionsDataTable.find(extensionId);
        return extension == mapData.ExtensionsDataTable.end() ? nullptr
                                                              : &mapData.Extensions[extension->second].SerialisedData;
    }

    void MapExtensionsRepository::LogUnreadable(int32_t mapId, const std::string& extensionId,
                                                const std::exception& error) const
    {
        LoggingConfiguration::GetLogger<MapExtensionsRepository>().Error(
            "The saved data of map extension {} on map {} cannot be read; it starts anew: {}", extensionId, mapId,
            error.what());
    }
} // namespace Scripts::Runtime::Map
