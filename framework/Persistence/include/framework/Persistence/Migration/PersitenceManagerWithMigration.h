#pragma once

#include "framework/Persistence/Migration/MigrationObjectDefinitionFactory.h"
#include "framework/Persistence/PersistenceManager.h"

namespace Korvel::Framework::Persistence::Migration
{
    class IPersitenceManagerWithMigration : public virtual IPersistenceManager
    {
    public:
        ENGINE_DECLARE_BASES(IPersitenceManagerWithMigration, IPersistenceManager);

        using IPersistenceManager::Register;

        // std::invalid_argument when the key is registered already; InvalidCastError when
        // the manager's factory cannot make migration definitions.
        template <typename T, typename TMigration>
        void Register(IMigrationPersistentDataObject<T, TMigration>& objectInstance)
        {
            RegisterMigrationObject(objectInstance, detail::MigrationRequest(objectInstance));
        }

        virtual void RegisterMigrationObject(IPersistentObject& objectInstance, const DefinitionRequest& request) = 0;
    };

    // The game's manager: objects with an old key register with migration.
    class PersitenceManagerWithMigration : public PersistenceManager, public IPersitenceManagerWithMigration
    {
    public:
        ENGINE_DECLARE_BASES(PersitenceManagerWithMigration, PersistenceManager, IPersitenceManagerWithMigration);

        // Over a backend: plain definitions only, so a registration with migration fails.
        explicit PersitenceManagerWithMigration(IPersistentService& persistenceService)
            : PersistenceManager(persistenceService)
        {
        }
        explicit PersitenceManagerWithMigration(IMigrationPersistenObjectDefinitionFactory& factory)
            : PersistenceManager(static_cast<IPersistenObjectDefinitionFactory&>(factory))
        {
        }

        using IPersitenceManagerWithMigration::Register;

        void RegisterMigrationObject(IPersistentObject& objectInstance, const DefinitionRequest& request) override;
    };
} // namespace Korvel::Framework::Persistence::Migration
