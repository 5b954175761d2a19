#pragma once

#include "game/Dungeons/DungeonData.h"
#include "game/Firebase/PersistentObjectBase.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Scripts::Runtime::Dungeons
{
    // The saved dungeon states ("Dungeon_Data"), brought up to date with the dungeon settings
    // after loading and found by class and by id.
    class DungeonUserData final : public Firebase::PersistentObjectBase<std::shared_ptr<DungeonsData>>
    {
    public:
        static constexpr const char* PersistenceKey = "Dungeon_Data";

        // Registers with the manager.
        explicit DungeonUserData(Korvel::Framework::Persistence::IPersistenceManager& persistenceManager);

        std::string Key() const override { return PersistenceKey; }
        // Loads once; a later call does nothing.
        void Load() override;
        void OnLoadSuccessful(std::shared_ptr<DungeonsData> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<DungeonsData> OnSave() override { return m_DungeonsData; }

        // Every saved record, those whose dungeon is gone from the settings included.
        std::vector<DungeonData>& Data() { return m_DungeonsData->Data; }
        // None when no dungeon has the class.
        std::optional<std::vector<DungeonData*>> GetDungeons(Map::DungeonClass dungeonClass) const;
        // Null for an id without a dungeon in the settings.
        DungeonData* GetDungeon(int32_t dungeonId) const;

    private:
        void Loaded(std::shared_ptr<DungeonsData> data);
        void UpdateWithSettings();
        void CreateLookUpTables();

        std::shared_ptr<DungeonsData> m_DungeonsData = std::make_shared<DungeonsData>();
        // Ordered by class so that nothing depends on hashing.
        std::map<Map::DungeonClass, std::vector<DungeonData*>> m_ClassLookUpTable;
        std::unordered_map<int32_t, DungeonData*> m_IDLookUpTable;
        bool m_Loaded = false;
    };
} // namespace Scripts::Runtime::Dungeons
