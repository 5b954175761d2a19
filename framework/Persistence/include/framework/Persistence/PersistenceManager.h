#pragma once

#include "framework/Persistence/IPersistenObjectDefinitionFactory.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentService.h"

#include <memory>

namespace Korvel::Framework::Persistence
{
    // Keeps one definition per registered key and runs saves and loads through it.
    class PersistenceManager : public virtual IPersistenceManager, public IPersistenceManagerDescriptor
    {
    public:
        ENGINE_DECLARE_BASES(PersistenceManager, IPersistenceManager, IPersistenceManagerDescriptor);

        // Over a backend, with a default definition factory of its own.
        explicit PersistenceManager(IPersistentService& persistenceService);
        explicit PersistenceManager(IPersistenObjectDefinitionFactory& persistentObjectDefFactory);
        ~PersistenceManager() override;

        // Every definition in registration order; an error a definition lets through ends
        // the walk and reaches the caller, except that a record whose stored text cannot be
        // read takes its initial state and the walk goes on (LoadAll).
        void SaveAll() override;
        void LoadAll() override;
        // Every definition at once; completes when all have, failed when one failed.
        Engine::Task<void> SaveAllAsync() override;
        Engine::Task<void> LoadAllAsync() override;

        void RegisterObject(IPersistentObject& objectInstance, const DefinitionRequest& request) override;
        bool IsObjectLoaded(IPersistentObject& objectInstance) override;
        void LoadObject(IPersistentObject& me) override;
        void SaveObject(IPersistentObject& me) override;
        Engine::Task<void> LoadObjectAsync(IPersistentObject& me) override;
        Engine::Task<void> SaveObjectAsync(IPersistentObject& me) override;

        const DefinitionMap& ManagedObjects() const override { return persistentObjects; }

    protected:
        // The definition under the object's key, or null.
        IPersistentObjectDefinition* FindDefinition(IPersistentObject& objectInstance) const;
        // The duplicate-key check and filing shared by both kinds of registration.
        void AddDefinition(IPersistentObject& objectInstance,
                           const std::function<std::shared_ptr<IPersistentObjectDefinition>()>& create);

        IPersistenObjectDefinitionFactory* _persistentObjectDefFactory;
        DefinitionMap persistentObjects;

    private:
        std::unique_ptr<DefaultPersistenceObjectDefinitionFactory> m_OwnedFactory;
    };
} // namespace Korvel::Framework::Persistence
