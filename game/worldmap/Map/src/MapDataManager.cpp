/*
 * Keeps the progress records of the maps in memory, keyed by map id, together with the current map
 * and the zoom, and exchanges them with a persistence manager. Initialize has to come before Load
 * and Save, which throw without a manager. A load ends in one of the OnLoad callbacks, which
 * rebuild the memory state, while OnSave packs that state into one record. SaveData and DeleteData
 * change the memory first and then write everything out.
 */
#include "game/Map/Data/MapDataManager.h"

#include "engine/reflect/FormatError.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <stdexcept>
#include <string>
#include <utility>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Map::Data
{
    using Korvel::Framework::Persistence::IPersistenceManager;
    using Korvel::Framework::Persistence::Migration::IMigrationPersistentDataObject;
    using Korvel::Framework::Persistence::Migration::IPersitenceManagerWithMigration;

    void MapDataManager::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto* manager = context.ServiceLocator().Get<IPersistenceManager>();
        if (manager == nullptr)
            throw std::invalid_argument("The map data manager needs the persistence manager.");
        Initialize(*manager);
    }

    void MapDataManager::Initialize(IPersistenceManager& manager)
    {
        m_PersistentManager = &manager;
        RegisterToManager(manager);
    }

    void MapDataManager::RegisterToManager(IPersistenceManager& manager)
    {
        m_PersistentManager = &manager;
        // A manager that supports migration gets this object through its migration interface
        // instead of the plain one. The early return keeps it from being registered a second time.
        if (auto* migrating = dynamic_cast<IPersitenceManagerWithMigration*>(&manager))
        {
            migrating->Register<Record, Record>(static_cast<IMigrationPersistentDataObject<Record, Record>&>(*this));
            return;
        }
        manager.Register<Record>(*this);
    }

    void MapDataManager::OnStart()
    {
        // The event follows the load, so listeners find the records in place. It is also raised
        // when unreadable data led to a fresh start.
        Load();
        if (!m_OnLoaded.Empty())
            m_OnLoaded.Invoke();
    }

    void MapDataManager::Load()
    {
        if (m_PersistentManager == nullptr)
            throw std::logic_error("The map data manager was not initialised.");
        try
        {
            // Only a format error is turned into a fresh start; other exceptions pass on to the
            // caller.
            m_PersistentManager->Load<Record>(*this);
        }
        catch (const Engine::Reflect::FormatError&)
        {
            // The persistence core has kept the text aside under the record's _corrupt key and
            // said so; unreadable progress must not lock the player out, so it starts afresh.
            OnLoadUnSuccessful();
        }
    }

    void MapDataManager::Save()
    {
        if (m_PersistentManager == nullptr)
            throw std::logic_error("The map data manager was not initialised.");
        m_PersistentManager->Save<Record>(*this);
    }

    void MapDataManager::OnLoadSuccessful(Record collection)
    {
        // The old records go first, so maps absent from the loaded collection do not linger from
        // an earlier load.
        m_MapsData.Clear();
        // A null record means there is nothing to restore and is handled like a failed load.
        if (collection == nullptr)
        {
            OnLoadUnSuccessful();
            return;
        }
        for (MapData& map : collection->Maps)
        {
            // A second record of one map must not cost every map its progress: the later wins.
            if (m_MapsData.ContainsKey(map.MapId))
                LoggingConfiguration::GetLogger<MapDataManager>().Warning(
                    "Saved map data holds map {} twice; the later record is kept.", map.MapId);
            m_MapsData.Set(map.MapId, std::make_shared<MapData>(std::move(map)));
        }
        m_ZoomAmount = collection->ZoomAmount;
        // Zero stands for no current map and falls back to map 1; a saved 5 stays 5.
        m_PlayingMap = collection->CurrentMapId == 0 ? 1 : collection->CurrentMapId;
    }

    void MapDataManager::OnLoadUnSuccessful()
    {
        m_MapsData.Clear();
        m_PlayingMap = 1;
    }

    void MapDataManager::OnMigratedLoaded(Record old)
    {
        // Only the current map survives the move to the new key; the old per-map records do not.
        auto migrated = std::make_shared<MapDataCollection>();
        const int32_t oldMap = old != nullptr ? old->CurrentMapId : 0;
        // An old current map of 1 becomes 2, and 7 stays 7. A missing record gives 0, which
        // OnLoadSuccessful then turns into 1.
        migrated->CurrentMapId = oldMap == 1 ? 2 : oldMap;
        OnLoadSuccessful(std::move(migrated));
    }

    MapDataManager::Record MapDataManager::OnSave()
    {
        auto collection = std::make_shared<MapDataCollection>();
        collection->CurrentMapId = m_PlayingMap;
        collection->ZoomAmount = m_ZoomAmount;
        collection->Maps.reserve(m_MapsData.Count());
        // The records are copied by value, so the collection handed out does not share them with
        // the live state.
        for (const auto& entry : m_MapsData)
            collection->Maps.push_back(*entry.second);
        return collection;
    }

    void MapDataManager::SaveData(const MapData& data)
    {
        // A record keeps its place in memory, so that holders of LoadMap's pointer see the change.
        if (MapData* existing = LoadMap(data.MapId))
        {
            // The caller may pass the stored record itself after editing it in place; then there
            // is nothing to copy and only the save remains.
            if (existing != &data)
                *existing = data;
        }
        else
        {
            m_MapsData.Set(data.MapId, std::make_shared<MapData>(data));
        }
        Save();
    }

    void MapDataManager::DeleteData(int32_t mapId)
    {
        // The save follows the removal, so the written collection no longer holds this map.
        m_MapsData.Remove(mapId);
        Save();
    }

    std::vector<MapData> MapDataManager::GetLoadedMaps() const
    {
        // Callers get copies: editing one leaves the stored record unchanged until it is passed to
        // SaveData.
        std::vector<MapData> maps;
        maps.reserve(m_MapsData.Count());
        for (const auto& entry : m_MapsData)
            maps.push_back(*entry.second);
        return maps;
    }
} // namespace Scripts::Runtime::Map::Data
