/*
 * Turns an object that has an old key into a request carrying two makers, one for a plain
 * definition and one for a migrating one, and lets a factory run either over its backend. The
 * typed Create builds the request and passes it to CreateMigration, which runs the migration
 * maker. The untyped Create runs the plain maker, even for a request that holds both.
 */
#pragma once

#include "framework/Persistence/IPersistenObjectDefinitionFactory.h"
#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "framework/Persistence/Migration/MigrationPersistentObjectDefinition.h"

namespace Korvel::Framework::Persistence::Migration
{
    namespace detail
    {
        template <typename T, typename TMigration>
        DefinitionRequest MigrationRequest(IMigrationPersistentDataObject<T, TMigration>& objectInstance)
        {
            DefinitionRequest request = Persistence::detail::PlainRequest<T>(objectInstance);
            // Captures the object by raw pointer, so the object must still be alive when the maker
            // runs. TMigration survives only inside this lambda, as DefinitionRequest itself is
            // untyped.
            request.MakeMigration = [object = &objectInstance](IPersistentService* service)
            {
                return std::make_shared<MigrationPersistentObjectDefinition<T, TMigration>>(
                    service, static_cast<IPersistentDataObject<T>*>(object));
            };
            return request;
        }
    } // namespace detail

    class IMigrationPersistenObjectDefinitionFactory : public virtual IPersistenObjectDefinitionFactory
    {
    public:
        ENGINE_DECLARE_BASES(IMigrationPersistenObjectDefinitionFactory, IPersistenObjectDefinitionFactory);

        using IPersistenObjectDefinitionFactory::Create;

        // Wins over the inherited Create for an object with an old key, because its parameter is
        // the more derived type.
        template <typename T, typename TMigration>
        std::shared_ptr<IPersistentObjectDefinition> Create(
            IMigrationPersistentDataObject<T, TMigration>& objectInstance)
        {
            return CreateMigration(detail::MigrationRequest(objectInstance));
        }

        virtual std::shared_ptr<IPersistentObjectDefinition> CreateMigration(const DefinitionRequest& request) = 0;
    };

    // Makes migration definitions for objects with an old key, and plain ones for the rest,
    // all over the same backend.
    class MigrationObjectDefinitionFactory : public DefaultPersistenceObjectDefinitionFactory,
                                             public IMigrationPersistenObjectDefinitionFactory
    {
    public:
        ENGINE_DECLARE_BASES(MigrationObjectDefinitionFactory, DefaultPersistenceObjectDefinitionFactory,
                             IMigrationPersistenObjectDefinitionFactory);

        explicit MigrationObjectDefinitionFactory(IPersistentService& persistenceService)
            : DefaultPersistenceObjectDefinitionFactory(persistenceService)
        {
        }

        using DefaultPersistenceObjectDefinitionFactory::Create;
        using IMigrationPersistenObjectDefinitionFactory::Create;

        // The request must come with MakeMigration set, as MigrationRequest does; after
        // PlainRequest alone it is empty and the call throws std::bad_function_call.
        std::shared_ptr<IPersistentObjectDefinition> CreateMigration(const DefinitionRequest& request) override
        {
            return request.MakeMigration(_persistenceService);
        }
    };
} // namespace Korvel::Framework::Persistence::Migration
