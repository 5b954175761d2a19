/*
 * Registers the timers manager with a persistence manager that can migrate old data, or in the
 * plain way if it cannot. The remaining work, from loading to expiry, is left to TimersManager.
 */
#include "game/Timers/ZelvanTimeComponentsManager.h"

#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"

#include <utility>

namespace Scripts::Runtime::Timers
{
    ZelvanTimeComponentsManager::ZelvanTimeComponentsManager(
        Korvel::Framework::Core::ITimeService* timeService,
        Korvel::Framework::Persistence::IPersistenceManager* persistenceManager, std::string key,
        std::string migrationKey)
        : TimersManager(timeService, persistenceManager, std::move(key)), m_OldMigrationDataKey(std::move(migrationKey))
    {
    }

    void ZelvanTimeComponentsManager::RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        using Korvel::Framework::Persistence::Migration::IPersitenceManagerWithMigration;
        // The cast finds out at run time which kind of manager was passed; null means no migration
        // support.
        auto* migrating = dynamic_cast<IPersitenceManagerWithMigration*>(&manager);
        if (migrating == nullptr)
        {
            TimersManager::RegisterToManager(manager);
            return;
        }
        // This branch skips the base registration, so the manager has to be remembered here for
        // the later IsLoaded check in Load.
        m_PresistenceManager = &manager;
        migrating->Register<Record, Record>(
            static_cast<Korvel::Framework::Persistence::Migration::IMigrationPersistentDataObject<Record, Record>&>(
                *this));
    }
} // namespace Scripts::Runtime::Timers
