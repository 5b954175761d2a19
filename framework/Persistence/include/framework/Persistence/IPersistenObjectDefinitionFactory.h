#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Persistence/IPersistentObject.h"
#include "framework/Persistence/IPersistentObjectDefinition.h"
#include "framework/Persistence/IPersistentService.h"
#include "framework/Persistence/PersistentObjectDefinition.h"

#include <functional>
#include <memory>

namespace Korvel::Framework::Persistence
{
    using DefinitionMaker = std::function<std::shared_ptr<IPersistentObjectDefinition>(IPersistentService* service)>;

    // What a registration asks the factory for: the object, and how to make each kind of
    // definition for its state type over a backend the factory chooses.
    struct DefinitionRequest
    {
        IPersistentObject* Object = nullptr;
        DefinitionMaker MakePlain;
        // Set only when the object registers with migration.
        DefinitionMaker MakeMigration;
    };

    namespace detail
    {
        template <typename T> DefinitionRequest PlainRequest(IPersistentDataObject<T>& objectInstance)
        {
            DefinitionRequest request;
            request.Object = &objectInstance;
            request.MakePlain = [object = &objectInstance](IPersistentService* service)
            { return std::make_shared<PersistentObjectDefinition<T>>(service, object); };
            return request;
        }
    } // namespace detail

    // Makes the definition that saves and loads a registered object.
    class IPersistenObjectDefinitionFactory : public Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPersistenObjectDefinitionFactory, Core::IService);

        template <typename T>
        std::shared_ptr<IPersistentObjectDefinition> Create(IPersistentDataObject<T>& objectInstance)
        {
            return Create(detail::PlainRequest(objectInstance));
        }

        virtual std::shared_ptr<IPersistentObjectDefinition> Create(const DefinitionRequest& request) = 0;
    };

    // Makes a new plain definition over its backend for every registration.
    class DefaultPersistenceObjectDefinitionFactory : public virtual IPersistenObjectDefinitionFactory
    {
    public:
        ENGINE_DECLARE_BASES(DefaultPersistenceObjectDefinitionFactory, IPersistenObjectDefinitionFactory);

        explicit DefaultPersistenceObjectDefinitionFactory(IPersistentService& persistenceService)
            : _persistenceService(&persistenceService)
        {
        }

        using IPersistenObjectDefinitionFactory::Create;
        std::shared_ptr<IPersistentObjectDefinition> Create(const DefinitionRequest& request) final
        {
            return request.MakePlain(_persistenceService);
        }

    protected:
        IPersistentService* _persistenceService;
    };
} // namespace Korvel::Framework::Persistence
