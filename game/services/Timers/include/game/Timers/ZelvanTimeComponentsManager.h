/*
 * Adds a one-time takeover of timers saved under an older key to the ordinary timers manager.
 * Migrated data enters through the same OnLoadSuccessful as a normal load, and the remaining
 * persistence calls are forwarded unchanged to TimersManager. Both sides of the migration use the
 * same Record type, so no conversion takes place.
 */
#pragma once

#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "game/Timers/TimersManager.h"

#include <string>

namespace Scripts::Runtime::Timers
{
    // The game's timers manager: timers an older version saved under the migration key are
    // taken over once and saved under the current key.
    class ZelvanTimeComponentsManager final
        : public TimersManager,
          public Korvel::Framework::Persistence::Migration::IMigrationPersistentDataObject<TimersManager::Record,
                                                                                           TimersManager::Record>
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanTimeComponentsManager, TimersManager);

        ZelvanTimeComponentsManager(Korvel::Framework::Core::ITimeService* timeService,
                                    Korvel::Framework::Persistence::IPersistenceManager* persistenceManager,
                                    std::string key, std::string migrationKey);

        int32_t Priority() const override { return 2; }
        std::string MigrationKey() const override { return m_OldMigrationDataKey; }
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        // Timers from the old key are thus treated exactly like timers from the current one.
        void OnMigratedLoaded(Record data) override { OnLoadSuccessful(std::move(data)); }

        std::string Key() const override { return TimersManager::Key(); }
        // An override here serves a virtual of the same signature in both bases, so a call through
        // either reaches TimersManager. The qualified name matters: an unqualified Save() would
        // call this override again without end.
        void Save() override { TimersManager::Save(); }
        void Load() override { TimersManager::Load(); }
        void OnLoadSuccessful(Record loadedData) override { TimersManager::OnLoadSuccessful(std::move(loadedData)); }
        void OnLoadUnSuccessful() override { TimersManager::OnLoadUnSuccessful(); }
        Record OnSave() override { return TimersManager::OnSave(); }

    private:
        std::string m_OldMigrationDataKey;
    };
} // namespace Scripts::Runtime::Timers
