/*
 * Keeps the saved dungeon records joined to the dungeon settings and answers lookups by id and by
 * class. Both load outcomes end in Loaded, which first matches records with settings and only then
 * builds the two lookup tables. The tables hold raw pointers into the record vector, so it must
 * not grow or be reordered without a rebuild.
 */
#include "game/Dungeons/DungeonUserData.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Settings/DungeonSettingsCollection.h"
#include "game/Settings/SettingsManager.h"

#include <algorithm>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Dungeons
{
    DungeonUserData::DungeonUserData(Korvel::Framework::Persistence::IPersistenceManager& persistenceManager)
    {
        RegisterToManager(persistenceManager);
    }

    void DungeonUserData::Load()
    {
        // A repeated call does nothing, since a reload would replace the vector that pointers
        // already handed out lead into.
        if (m_Loaded)
            return;
        PersistentObjectBase::Load();
    }

    void DungeonUserData::OnLoadSuccessful(std::shared_ptr<DungeonsData> loadedData)
    {
        // A success can still carry null; it then starts from an empty data object, just as a
        // failed load does.
        Loaded(loadedData != nullptr ? std::move(loadedData) : std::make_shared<DungeonsData>());
    }

    void DungeonUserData::OnLoadUnSuccessful()
    {
        Loaded(std::make_shared<DungeonsData>());
    }

    void DungeonUserData::Loaded(std::shared_ptr<DungeonsData> data)
    {
        m_DungeonsData = std::move(data);
        m_Loaded = true;
        UpdateWithSettings();
        CreateLookUpTables();
    }

    void DungeonUserData::UpdateWithSettings()
    {
        std::vector<DungeonData>& entries = m_DungeonsData->Data;
        // Old settings pointers are dropped first. A record still at null afterwards has no
        // settings entry or repeats the ID of an earlier record, as the search below stops at the
        // first match.
        for (DungeonData& entry : entries)
            entry.Settings = nullptr;
        auto* dungeons = dynamic_cast<Scripts::Runtime::Settings::DungeonSettingsCollection*>(
            Scripts::Runtime::Settings::SettingsManager::Dungeons());
        if (dungeons == nullptr)
            return;
        for (Miskana::Settings::DungeonSettings* settings : *dungeons)
        {
            if (settings == nullptr)
                continue;
            auto saved = std::find_if(entries.begin(), entries.end(),
                                      [&](const DungeonData& entry) { return entry.ID == settings->Id; });
            if (saved != entries.end())
            {
                saved->Settings = settings;
                continue;
            }
            DungeonData added;
            added.ID = settings->Id;
            added.Settings = settings;
            // New dungeons go to the end in settings order: saved 12, 3 with settings 12, 3, 8
            // becomes 12, 3, 8. The vector may reallocate here, which is why the tables are built
            // later.
            entries.push_back(added);
        }
    }

    void DungeonUserData::CreateLookUpTables()
    {
        m_ClassLookUpTable.clear();
        m_IDLookUpTable.clear();
        for (DungeonData& entry : m_DungeonsData->Data)
        {
            // Kept in the saved data, so that nothing is lost should the dungeon come back.
            if (entry.Settings == nullptr || m_IDLookUpTable.contains(entry.ID))
            {
                LoggingConfiguration::GetLogger<DungeonUserData>().Warning(
                    "Saved dungeon {} is not in the settings (or is saved twice); it is kept but not used.", entry.ID);
                continue;
            }
            m_ClassLookUpTable[entry.DungeonClass()].push_back(&entry);
            m_IDLookUpTable.emplace(entry.ID, &entry);
        }
    }

    std::optional<std::vector<DungeonData*>> DungeonUserData::GetDungeons(
        Scripts::Runtime::Map::DungeonClass dungeonClass) const
    {
        auto found = m_ClassLookUpTable.find(dungeonClass);
        // A class without usable records gives nullopt, not an empty list.
        if (found == m_ClassLookUpTable.end())
            return std::nullopt;
        return found->second;
    }

    DungeonData* DungeonUserData::GetDungeon(int32_t dungeonId) const
    {
        auto found = m_IDLookUpTable.find(dungeonId);
        return found != m_IDLookUpTable.end() ? found->second : nullptr;
    }
} // namespace Scripts::Runtime::Dungeons
