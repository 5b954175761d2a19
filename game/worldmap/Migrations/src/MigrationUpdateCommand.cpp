/*
 * Repeats the dungeon service's first-exit handling for maps whose progress is above one half.
 * OnExecute walks the states the map service yields for AllMaps and passes the id of each one past
 * half to HandleFirstExit. Both of those methods are virtual, so a test can choose the maps and
 * record the exits.
 */
#include "game/Migrations/MigrationUpdateCommand.h"

#include "MigrationSettings.h"
#include "framework/Commands/RequiredService.h"
#include "game/Dungeons/DungeonService.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapState.h"
#include "game/Settings/MapsSettingsFolder.h"

#include <string>
#include <typeinfo>

namespace Scripts::Runtime::Commands::Commands
{
    using Korvel::Framework::Commands::RequiredService;

    void MigrationUpdateCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_MapService = &RequiredService<Map::IMapService>(locator, "MigrationUpdateCommand");
        m_DungeonService = &RequiredService<Dungeons::IDungeonService>(locator, "MigrationUpdateCommand");
    }

    void MigrationUpdateCommand::OnExecute()
    {
        // The first exit from a map belongs to the game's own dungeon service, not to the interface;
        // another class fails the run with std::bad_cast.
        auto& dungeons = dynamic_cast<Dungeons::DungeonService&>(*m_DungeonService);
        // The cast above comes before this walk, so a service of another class fails the run
        // before a map is handled.
        for (const Map::MapState& state : m_MapService->GetMaps(AllMaps(), -1))
        {
            // Exactly one half is skipped as well: 0.5 is left alone, 0.51 is handled.
            if (state.Progress() <= 0.5f)
                continue;
            HandleFirstExit(dungeons, state.Id());
            Report("the first exit from map " + std::to_string(state.Id()) + " handled again");
        }
    }

    std::vector<Map::MapDefinition*> MigrationUpdateCommand::AllMaps() const
    {
        return MigrationSettings::Maps("MigrationUpdateCommand").AllMaps();
    }

    void MigrationUpdateCommand::HandleFirstExit(Dungeons::DungeonService& dungeons, int32_t mapId)
    {
        dungeons.HandleMapExit(mapId, 0, true);
    }
} // namespace Scripts::Runtime::Commands::Commands
