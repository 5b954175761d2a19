/*
 * Answers questions about map objects, map ranks, campaigns and dungeons. Saved state comes from
 * services stored by SetContexts, while map definitions and collections come from the settings,
 * fetched through MapsSettings when IsTrue runs. The rank and campaign conditions need both
 * sources. Data that cannot be found gives false in each condition, whatever state it was set up
 * to expect.
 */
#include "game/GameConditions/MapConditions.h"

#include "game/Campaing/ICampaignService.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"
#include "game/Map/Data/IMapDataManager.h"
#include "game/Map/IMapService.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"

#include <algorithm>
#include <string>

namespace Scripts::Runtime::Commands::Conditions
{
    namespace
    {
        // Null before the settings are loaded.
        const Settings::MapsSettingsFolder* MapsSettings()
        {
            // Fetched on each use and not stored, so a condition set up before the settings are
            // loaded can still answer later. The cast also gives null for a folder of another
            // type, and callers have to check for it.
            return dynamic_cast<const Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings());
        }
    } // namespace

    void MapObjectExhaustedCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_MapDataManager = &RequiredService<Map::Data::IMapDataManager>(locator, TypeName());
    }

    bool MapObjectExhaustedCondition::IsTrue()
    {
        if (ContextUnset(m_MapDataManager, TypeName()))
            return false;
        const Map::Data::MapData* data = m_MapDataManager->LoadMap(m_MapId);
        // A map without data answers false for both values of m_ShouldBeExhausted, so an unknown
        // map does not pass as having its object alive.
        if (data == nullptr)
            return false;
        // With m_OnlyCurrentMap set, a different playing map also gives false for both expected
        // states.
        if (m_OnlyCurrentMap && m_MapDataManager->PlayingMap() != m_MapId)
            return false;
        const auto& active = data->ActiveInteractables;
        // An object is exhausted when its id is missing from the active list. With active ids 4
        // and 7, object 5 is exhausted, and so is an id the map never had; the answer is then true
        // just when m_ShouldBeExhausted is true.
        const bool exhausted = std::find(active.begin(), active.end(), m_ObjectId) == active.end();
        return exhausted == m_ShouldBeExhausted;
    }

    void MapObjectExhaustedCondition::GetStatus(std::vector<Korvel::Framework::Conditions::ConditionInfo>& status)
    {
        // The text shows the state that is expected, not the state found; whether the two agree is
        // told by the IsTrue value beside it.
        status.push_back({"Map " + std::to_string(m_MapId) + " object " + std::to_string(m_ObjectId) + " " +
                              (m_ShouldBeExhausted ? "Exhausted" : "Alive"),
                          IsTrue(), std::nullopt});
    }

    void MapRankReached::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_MapData = &RequiredService<Map::Data::IMapDataManager>(locator, TypeName());
    }

    bool MapRankReached::IsTrue()
    {
        if (ContextUnset(m_MapData, TypeName()))
            return false;
        const Settings::MapsSettingsFolder* maps = MapsSettings();
        if (maps == nullptr)
            return false;
        // Held in a local so that both ends of the search, and the iterator read afterwards,
        // belong to the same vector.
        const std::vector<Map::MapDefinition*> all = maps->AllMaps();
        // The first map with the rank decides; later maps sharing it are not looked at. Null
        // entries are passed over.
        auto definition =
            std::find_if(all.begin(), all.end(),
                         [this](const Map::MapDefinition* map) { return map != nullptr && map->MapRank == m_MapRank; });
        if (definition == all.end())
            return false;
        const Map::Data::MapData* data = m_MapData->LoadMap((*definition)->Id);
        // Having data at all counts as reached. With m_FirstTime set, the data must also still be
        // marked new, so the answer turns false once IsNew is cleared.
        return data != nullptr && (!m_FirstTime || data->IsNew);
    }

    void IsCurrentMapCampaign::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_MapService = &RequiredService<Map::IMapService>(locator, TypeName());
    }

    bool IsCurrentMapCampaign::IsTrue()
    {
        if (ContextUnset(m_MapService, TypeName()))
            return false;
        const Map::MapInstance* current = m_MapService->CurrentMap();
        const Settings::MapsSettingsFolder* maps = MapsSettings();
        if (current == nullptr || maps == nullptr)
            return false;
        Settings::MapSettingsCollection* collection = nullptr;
        if (!maps->TryGetMapCollection(current->MapId(), collection) || collection == nullptr)
            return false;
        // A collection of another kind fails this cast and answers false, even if its id equals
        // m_CampaingId.
        const auto* campaign = dynamic_cast<const Settings::CampaignMapSettingsCollection*>(collection);
        return campaign != nullptr && campaign->Id == m_CampaingId;
    }

    void CampaignUnlocked::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_CampaignService = &RequiredService<Campaing::ICampaignService>(locator, TypeName());
    }

    bool CampaignUnlocked::IsTrue()
    {
        if (ContextUnset(m_CampaignService, TypeName()))
            return false;
        const Campaing::CampaingData* campaign = m_CampaignService->GetCampaign(m_CampaignId);
        return campaign != nullptr && campaign->State == Campaing::CampaingState::Unlocked;
    }

    void HaveDungeonAccessible::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_DungeonService = &RequiredService<Dungeons::IDungeonService>(locator, TypeName());
    }

    bool HaveDungeonAccessible::IsTrue()
    {
        if (ContextUnset(m_DungeonService, TypeName()))
            return false;
        const Dungeons::DungeonData* dungeon = m_DungeonService->GetDungeon(m_DungeonId);
        // Any state but Inaccessible passes, so a value added to DungeonState will count as
        // accessible unless it is excluded here.
        return dungeon != nullptr && dungeon->State != Map::DungeonState::Inaccessible;
    }
} // namespace Scripts::Runtime::Commands::Conditions
