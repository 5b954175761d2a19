/*
 * Brings a loaded promotion record in line with the current settings and builds the tables that
 * find its entries. A successful and a failed load both end in Loaded, which links or adds entries
 * first and builds the tables afterwards. The tables hold addresses of elements in the record's
 * vector, so that vector must not grow, shrink or be replaced without the tables being rebuilt. An
 * entry with a null Settings link stays in the record but is left out of both tables.
 */
#include "game/MapPromotions/MapPromotionUserData.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Settings/MapPromotionSettingsCollection.h"
#include "game/Settings/SettingsManager.h"

#include <algorithm>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Cards
{
    MapPromotionUserData::MapPromotionUserData(Korvel::Framework::Persistence::IPersistenceManager& persistenceManager)
    {
        RegisterToManager(persistenceManager);
    }

    void MapPromotionUserData::Load()
    {
        // A second load would replace the record, and with it the entries that callers may hold
        // pointers to. The flag is set after a failed load too.
        if (m_Loaded)
            return;
        PersistentObjectBase::Load();
    }

    void MapPromotionUserData::OnLoadSuccessful(std::shared_ptr<MapPromotionsData> loadedData)
    {
        // A load that succeeds without data is treated as an empty record, because the following
        // steps use the pointer unchecked.
        Loaded(loadedData != nullptr ? std::move(loadedData) : std::make_shared<MapPromotionsData>());
    }

    void MapPromotionUserData::OnLoadUnSuccessful()
    {
        // Starts from an empty record, so every promotion in the settings gets a new, untouched
        // entry.
        Loaded(std::make_shared<MapPromotionsData>());
    }

    void MapPromotionUserData::Loaded(std::shared_ptr<MapPromotionsData> data)
    {
        m_MapPromotionsData = std::move(data);
        m_Loaded = true;
        // Must run before the tables are built: it appends to the vector, which can move the
        // entries and would leave dangling pointers in tables made earlier.
        UpdateWithSettings();
        CreateLookUpTables();
    }

    void MapPromotionUserData::UpdateWithSettings()
    {
        std::vector<MapPromotionData>& entries = m_MapPromotionsData->Data;
        // Null marks an entry as unmatched, and only the loop below can set the link again.
        for (MapPromotionData& entry : entries)
            entry.Settings = nullptr;
        auto* promotions = dynamic_cast<Scripts::Runtime::Settings::MapPromotionSettingsCollection*>(
            Scripts::Runtime::Settings::SettingsManager::MapPromotions());
        if (promotions == nullptr)
            return;
        for (Miskana::Settings::MapPromotionSettings* settings : *promotions)
        {
            if (settings == nullptr)
                continue;
            // Finds the first entry with the id. Of saved ids 9, 5, 5 the first 5 is linked and
            // the second stays unlinked, so an id never has two entries in use.
            auto saved = std::find_if(entries.begin(), entries.end(),
                                      [&](const MapPromotionData& entry) { return entry.ID == settings->Id; });
            if (saved != entries.end())
            {
                saved->Settings = settings;
                continue;
            }
            // A promotion the save does not know is appended with the default state, which keeps
            // the saved entries in their order.
            MapPromotionData added;
            added.ID = settings->Id;
            added.Settings = settings;
            entries.push_back(added);
        }
    }

    void MapPromotionUserData::CreateLookUpTables()
    {
        m_ClassLookUpTable.clear();
        m_IDLookUpTable.clear();
        for (MapPromotionData& entry : m_MapPromotionsData->Data)
        {
            // Kept in the saved data, so that nothing is lost should the promotion come back.
            if (entry.Settings == nullptr)
            {
                LoggingConfiguration::GetLogger<MapPromotionUserData>().Warning(
                    "Saved map promotion {} is not in the settings (or is saved twice); it is kept but not used.",
                    entry.ID);
                continue;
            }
            // Entries are visited in record order, so each class list has that order too.
            m_ClassLookUpTable[entry.PromotionClass()].push_back(&entry);
            m_IDLookUpTable.emplace(entry.ID, &entry);
        }
    }

    std::optional<std::vector<MapPromotionData*>> MapPromotionUserData::GetPromotions(
        Scripts::Runtime::Map::DungeonClass dungeonClass) const
    {
        auto found = m_ClassLookUpTable.find(dungeonClass);
        if (found == m_ClassLookUpTable.end())
            return std::nullopt;
        // Returned by value, so a caller that clears or sorts the list leaves the table alone.
        return found->second;
    }

    MapPromotionData* MapPromotionUserData::GetMapPromotionData(int32_t mapPromotionId) const
    {
        auto found = m_IDLookUpTable.find(mapPromotionId);
        return found != m_IDLookUpTable.end() ? found->second : nullptr;
    }
} // namespace Scripts::Cards
