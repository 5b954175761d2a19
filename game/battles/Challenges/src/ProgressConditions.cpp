/*
 * Two conditions that test the player's progress, one on finished dungeons and one on the average
 * progress of maps. SetContexts must run before IsTrue in both, because it fetches the service and
 * fixes the list of ids that IsTrue goes through.
 */
#include "game/Challenges/Conditions/ProgressConditions.h"

#include "framework/Commands/RequiredService.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/Map/Data/IMapDataManager.h"
#include "game/Map/Data/MapData.h"
#include "game/Settings/DungeonSettings.h"
#include "game/Settings/DungeonSettingsCollection.h"
#include "game/Settings/SettingsManager.h"

#include <algorithm>

namespace Scripts::Runtime::Challenges
{
    void DungeonsFinishedCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        Condition::SetContexts(locator);
        m_DungeonService =
            &Korvel::Framework::Commands::RequiredService<Dungeons::IDungeonService>(locator, TypeName());
        // Starting from an empty list keeps a second SetContexts call from adding the same
        // dungeons twice.
        m_DungeonIds.clear();
        auto* dungeons = dynamic_cast<Settings::DungeonSettingsCollection*>(Settings::SettingsManager::Dungeons());
        if (dungeons == nullptr)
            return;
        // Resolves the classes to ids once, so IsTrue needs no settings. A later change to
        // m_Classes has no effect until SetContexts runs again.
        for (Miskana::Settings::DungeonSettings* dungeon : *dungeons)
            if (dungeon != nullptr &&
                std::find(m_Classes.begin(), m_Classes.end(), dungeon->DungeonClass) != m_Classes.end())
                m_DungeonIds.push_back(dungeon->Id);
    }

    // Stops at the first unfinished dungeon. With no ids collected the result is true, as
    // std::all_of gives for an empty range.
    bool DungeonsFinishedCondition::IsTrue()
    {
        return std::all_of(m_DungeonIds.begin(), m_DungeonIds.end(),
                           [this](int32_t id) { return m_DungeonService->IsFinished(id); });
    }

    void MapsProgressSummaryCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        Condition::SetContexts(locator);
        m_DataManager = &Korvel::Framework::Commands::RequiredService<Map::Data::IMapDataManager>(locator, TypeName());
        m_MapIds = m_Maps;
    }

    bool MapsProgressSummaryCondition::IsTrue()
    {
        // No maps means not fulfilled; leaving here also avoids a division by zero below.
        if (m_MapIds.empty())
            return false;
        float sum = 0;
        for (int32_t id : m_MapIds)
        {
            const Map::Data::MapData* data = m_DataManager->LoadMap(id);
            // A map without data adds 0 but still counts in the divisor. Progress values of 1.0
            // and 0.5 plus one such map give 1.5 / 3 = 0.5.
            sum += data != nullptr ? data->Progress() : 0.0f;
        }
        // The threshold is inclusive: an average equal to m_Proggres is enough.
        return m_Proggres <= sum / static_cast<float>(m_MapIds.size());
    }
} // namespace Scripts::Runtime::Challenges
