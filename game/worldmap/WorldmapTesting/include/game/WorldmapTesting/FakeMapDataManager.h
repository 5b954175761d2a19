/*
 * Keeps map records in a list, finds them by map id and counts each write, so a test can check
 * both what was stored and how often. Loading and the persistence callbacks do nothing: the
 * records are those the test or the code under test puts in.
 */
#pragma once

#include "game/Map/Data/IMapDataManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // The saved map records in memory, counting the saves; the played map is 1 unless set.
    class FakeMapDataManager final : public Scripts::Runtime::Map::Data::IMapDataManager
    {
    public:
        ENGINE_DECLARE_BASES(FakeMapDataManager, IMapDataManager);
        using MapData = Scripts::Runtime::Map::Data::MapData;
        std::string Key() const override { return "Map_Data_v2"; }
        std::string MigrationKey() const override { return "Map_Data"; }
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager&) override {}
        void Load() override {}
        void Save() override { ++Saves; }
        void OnLoadSuccessful(Record) override {}
        void OnLoadUnSuccessful() override {}
        void OnMigratedLoaded(Record) override {}
        Record OnSave() override { return nullptr; }
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnStart() override {}
        void OnUpdate() override {}
        Engine::Event<>& OnLoaded() override { return m_Loaded; }
        int32_t PlayingMap() const override { return Playing; }
        float ZoomAmount() const override { return Zoom; }
        // The caller gets the stored record itself, not a copy, so edits take effect before any
        // save. Null means there is no such map.
        MapData* LoadMap(int32_t mapId) override
        {
            for (auto& record : Records)
                if (record->MapId == mapId)
                    return record.get();
            return nullptr;
        }
        void SetCurrentMap(int32_t mapId) override { Playing = mapId; }
        void SetMapZoom(float zoom) override { Zoom = zoom; }
        // A known map is overwritten in place, so pointers from LoadMap stay valid and see the new
        // values; an unknown one is added as a copy.
        void SaveData(const MapData& data) override
        {
            ++Saves;
            if (MapData* existing = LoadMap(data.MapId))
            {
                // The caller may pass back the very record it got from LoadMap, which then needs
                // no copying.
                if (existing != &data)
                    *existing = data;
            }
            else
                Records.push_back(std::make_shared<MapData>(data));
        }
        // Counts as a save even if no record has the id. A pointer from LoadMap to the removed map
        // is then valid only if someone else shares the record.
        void DeleteData(int32_t mapId) override
        {
            std::erase_if(Records, [mapId](const auto& record) { return record->MapId == mapId; });
            ++Saves;
        }
        std::vector<MapData> GetLoadedMaps() const override
        {
            std::vector<MapData> all;
            for (const auto& record : Records)
                all.push_back(*record);
            return all;
        }

        // Held by shared pointers so that a record keeps its address when the list grows.
        std::vector<std::shared_ptr<MapData>> Records;
        int32_t Playing = 1;
        float Zoom = 0;
        int Saves = 0;

    private:
        Engine::Event<> m_Loaded;
    };
} // namespace Scripts::Testing
