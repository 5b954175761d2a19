/*
 * Keeps the progress of the maps in memory, one shared record per map id, beside the current map
 * id and the zoom. Initialize has to come before OnStart, since the persistence manager pointer is
 * null until then. The load callbacks and OnSave exchange the whole state as one collection; older
 * and current saves use the same type and differ by key.
 */
#pragma once

#include "engine/core/InsertionOrderedMap.h"
#include "game/Map/Data/IMapDataManager.h"

#include <string>

namespace Scripts::Runtime::Settings
{
    class MapsSettingsFolder;
}

namespace Scripts::Runtime::Map::Data
{
    class MapDataManager final : public IMapDataManager
    {
    public:
        ENGINE_DECLARE_BASES(MapDataManager, IMapDataManager);

        static constexpr const char* KEY = "Map_Data_v2";
        static constexpr const char* MIGRATION_KEY = "Map_Data";

        // The settings are borrowed, not owned, and may be null; MapsSettings then returns null
        // too.
        explicit MapDataManager(const Settings::MapsSettingsFolder* settings) : m_Settings(settings) {}

        Engine::Event<>& OnLoaded() override { return m_OnLoaded; }
        int32_t PlayingMap() const override { return m_PlayingMap; }
        float ZoomAmount() const override { return m_ZoomAmount; }
        // An id without a record gives null and adds nothing. The pointer does not own the record,
        // so it is good only while the table or another holder keeps it.
        MapData* LoadMap(int32_t mapId) override
        {
            const std::shared_ptr<MapData>* found = m_MapsData.TryGet(mapId);
            return found != nullptr ? found->get() : nullptr;
        }
        // Changes memory only, as SetMapZoom does; neither writes to the store by itself.
        void SetCurrentMap(int32_t mapId) override { m_PlayingMap = mapId; }
        void SetMapZoom(float zoomAmount) override { m_ZoomAmount = zoomAmount; }
        void SaveData(const MapData& data) override;
        void DeleteData(int32_t mapId) override;
        // Returns copies, so a change to one does not reach the table, unlike a change made
        // through LoadMap.
        std::vector<MapData> GetLoadedMaps() const override;

        std::string Key() const override { return KEY; }
        std::string MigrationKey() const override { return MIGRATION_KEY; }
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        void Load() override;
        void Save() override;
        void OnLoadSuccessful(Record collection) override;
        void OnLoadUnSuccessful() override;
        void OnMigratedLoaded(Record old) override;
        Record OnSave() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // The same with the persistence manager at hand (tests and tools).
        void Initialize(Korvel::Framework::Persistence::IPersistenceManager& manager);
        void OnStart() override;
        void DeInitialize() override {}
        void OnUpdate() override {}

        const Settings::MapsSettingsFolder* MapsSettings() const { return m_Settings; }

    private:
        Engine::Event<> m_OnLoaded;
        int32_t m_PlayingMap = 0;
        float m_ZoomAmount = 0;
        // Held by pointer: a record stays where it is while others are added.
        Engine::InsertionOrderedMap<int32_t, std::shared_ptr<MapData>> m_MapsData;
        Korvel::Framework::Persistence::IPersistenceManager* m_PersistentManager = nullptr;
        const Settings::MapsSettingsFolder* m_Settings = nullptr;
    };
} // namespace Scripts::Runtime::Map::Data
