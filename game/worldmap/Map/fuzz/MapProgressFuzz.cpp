// The maps' saved progress, loaded by the map data manager at start through the migrating
// persistence manager over the preferences store, as the game does. The first byte picks the
// key the input is stored under: the current "Map_Data_v2" or the older "Map_Data" that is
// migrated. Nothing may throw: a text that cannot be read is kept aside and the maps start
// fresh. The loaded maps are then read and saved again.
#include "game/Map/Data/MapDataManager.h"

#include "framework/Persistence/Migration/MigrationObjectDefinitionFactory.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"

#include "engine/storage/Prefs.h"
#include "engine/testing/Fuzz.h"
#include "engine/testing/TestPrefs.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace Persistence = Korvel::Framework::Persistence;
    using Scripts::Runtime::Map::Data::MapDataManager;
    Engine::Testing::Fuzz::QuietLogs();
    static Engine::Storage::Testing::ScopedPrefs prefs;
    static Persistence::PlayerPrefsPersistenceService backend;
    Engine::Storage::Prefs::DeleteAll();

    const bool old = Engine::Testing::Fuzz::TakeMode(data, size, 2) == 1;
    backend.SaveData(old ? MapDataManager::MIGRATION_KEY : MapDataManager::KEY,
                     std::string(Engine::Testing::Fuzz::Text(data, size)));

    Persistence::Migration::MigrationObjectDefinitionFactory factory(backend);
    Persistence::Migration::PersitenceManagerWithMigration manager(factory);
    MapDataManager maps(nullptr);
    maps.Initialize(manager);
    maps.OnStart();
    for (const auto& map : maps.GetLoadedMaps())
    {
        (void)map.Progress();
        (void)map.ProgressStars();
    }
    maps.Save();
    return 0;
}
