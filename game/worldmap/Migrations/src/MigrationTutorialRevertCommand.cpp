/*
 * Restarts map 1 for a player who is still playing it, and the tutorials as well unless there is
 * data for map 2. OnExecute deletes the data of map 1 first and then looks at map 2 to decide
 * about the tutorials.
 */
#include "game/Migrations/MigrationTutorialRevertCommand.h"

#include "framework/Commands/RequiredService.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/Map/Data/IMapDataManager.h"

namespace Scripts::Runtime::Commands::Commands
{
    using Korvel::Framework::Commands::RequiredService;

    void MigrationTutorialRevertCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_MapData = &RequiredService<Map::Data::IMapDataManager>(locator, "MigrationTutorialRevertCommand");
        m_Tutorials = &RequiredService<Tutorials::ITutorialManager>(locator, "MigrationTutorialRevertCommand");
    }

    void MigrationTutorialRevertCommand::OnExecute()
    {
        if (m_MapData->PlayingMap() != 1)
        {
            Report("the player has left map 1; nothing reverted");
            return;
        }
        m_MapData->DeleteData(1);
        // Data for map 2 shows that the player has been further, so the tutorials keep their
        // state.
        if (m_MapData->LoadMap(2) != nullptr)
        {
            Report("map 1 starts over");
            return;
        }
        m_Tutorials->ResetTutorials();
        Report("map 1 and the tutorials start over");
    }
} // namespace Scripts::Runtime::Commands::Commands
