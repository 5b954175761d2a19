/*
 * Keeps one definition per object key and forwards load and save requests to it. Registration asks
 * a factory for the definition and stores it in persistentObjects; the later calls look it up
 * there by the object's Key(), so an object has to be registered before it is loaded or saved by
 * itself. The bulk calls walk the same map and need no object. The migration variant shares the
 * map and the duplicate check but requires a factory that can build migrating definitions.
 */
#include "framework/Persistence/PersistenceManager.h"

#include "engine/async/WhenAll.h"
#include "engine/reflect/FormatError.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Persistence/detail/Naming.h"

#include "framework/Logging/LoggingConfiguration.h"
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Persistence
{
    namespace
    {
        // Only builds the error. The synchronous callers throw it, while the asynchronous ones
        // wrap it in a failed task.
        std::invalid_argument NotRegistered(IPersistentObject& object, const std::string& action)
        {
            return std::invalid_argument(object.Key() + " trying to " + action + " not correctly registered object " +
                                         detail::ShortClassName(typeid(object)));
        }
    } // namespace

    PersistenceManager::PersistenceManager(IPersistentService& persistenceService)
        : m_OwnedFactory(std::make_unique<DefaultPersistenceObjectDefinitionFactory>(persistenceService))
    {
        // The raw pointer is what the other methods use; m_OwnedFactory only keeps the default
        // factory alive. With the constructor that takes a factory, m_OwnedFactory isn't set
        // there, so the caller's factory must outlive every registration.
        _persistentObjectDefFactory = m_OwnedFactory.get();
    }

    PersistenceManager::PersistenceManager(IPersistenObjectDefinitionFactory& persistentObjectDefFactory)
        : _persistentObjectDefFactory(&persistentObjectDefFactory)
    {
    }

    PersistenceManager::~PersistenceManager() = default;

    // The lookup goes by key and not by object identity: two objects that return the same Key()
    // reach the same definition. Callers treat a null result as "not registered".
    IPersistentObjectDefinition* PersistenceManager::FindDefinition(IPersistentObject& objectInstance) const
    {
        return persistentObjects.Find(objectInstance.Key());
    }

    // create runs only after the duplicate check, so a rejected key never builds a definition. If
    // create throws, Add isn't reached and the key stays free for another attempt.
    void PersistenceManager::AddDefinition(IPersistentObject& objectInstance,
                                           const std::function<std::shared_ptr<IPersistentObjectDefinition>()>& create)
    {
        std::string key = objectInstance.Key();
        if (persistentObjects.Contains(key))
            throw std::invalid_argument(key + " is alreadyRegistered for object " +
                                        detail::ShortClassName(typeid(objectInstance)));
        persistentObjects.Add(std::move(key), create());
    }

    void PersistenceManager::RegisterObject(IPersistentObject& objectInstance, const DefinitionRequest& request)
    {
        // Capturing by reference is fine here because AddDefinition calls the lambda before it
        // returns and doesn't keep it.
        AddDefinition(objectInstance, [&] { return _persistentObjectDefFactory->Create(request); });
    }

    bool PersistenceManager::IsObjectLoaded(IPersistentObject& objectInstance)
    {
        auto* definition = FindDefinition(objectInstance);
        if (definition == nullptr)
            throw NotRegistered(objectInstance, "load");
        return definition->IsLoaded();
    }

    // Errors from the definition pass straight to the caller, including the FormatError that
    // LoadAll handles itself.
    void PersistenceManager::LoadObject(IPersistentObject& me)
    {
        auto* definition = FindDefinition(me);
        if (definition == nullptr)
            throw NotRegistered(me, "load");
        definition->Load();
    }

    void PersistenceManager::SaveObject(IPersistentObject& me)
    {
        auto* definition = FindDefinition(me);
        if (definition == nullptr)
            throw NotRegistered(me, "save");
        definition->Save();
    }

    Engine::Task<void> PersistenceManager::LoadObjectAsync(IPersistentObject& me)
    {
        auto* definition = FindDefinition(me);
        // A missing registration is reported through the returned task, so the caller meets it
        // when it observes the task and not at the call.
        if (definition == nullptr)
            return Engine::Task<void>::FromException(std::make_exception_ptr(NotRegistered(me, "load")));
        return definition->LoadAsync();
    }

    Engine::Task<void> PersistenceManager::SaveObjectAsync(IPersistentObject& me)
    {
        auto* definition = FindDefinition(me);
        if (definition == nullptr)
            return Engine::Task<void>::FromException(std::make_exception_ptr(NotRegistered(me, "save")));
        return definition->SaveAsync();
    }

    // An exception from one Save leaves the loop at once, and the definitions after it are not
    // saved by this call.
    void PersistenceManager::SaveAll()
    {
        for (const auto& [key, definition] : persistentObjects)
            definition->Save();
    }

    void PersistenceManager::LoadAll()
    {
        for (const auto& [key, definition] : persistentObjects)
        {
            // The try sits inside the loop so that a FormatError costs only its own record and the
            // loop goes on with the next. Any other exception still ends the whole load.
            try
            {
                definition->Load();
            }
            catch (const Engine::Reflect::FormatError& error)
            {
                // One unreadable record must not cost the others their load; its text was
                // kept aside by the definition. The value itself is never logged.
                LoggingConfiguration::GetLogger<PersistenceManager>().Error(
                    "The stored record {} could not be read{}; it starts from its initial state", key,
                    error.Path().empty() ? std::string() : " at " + error.Path());
                definition->FallBackToInitialState();
            }
        }
    }

    // Every SaveAsync is called before the tasks are combined, so no save waits here for an
    // earlier one to finish. With no definitions, WhenAll receives an empty list.
    Engine::Task<void> PersistenceManager::SaveAllAsync()
    {
        std::vector<Engine::Task<void>> tasks;
        for (const auto& [key, definition] : persistentObjects)
            tasks.push_back(definition->SaveAsync());
        return Engine::WhenAll(std::move(tasks));
    }

    Engine::Task<void> PersistenceManager::LoadAllAsync()
    {
        std::vector<Engine::Task<void>> tasks;
        for (const auto& [key, definition] : persistentObjects)
            tasks.push_back(definition->LoadAsync());
        return Engine::WhenAll(std::move(tasks));
    }
} // namespace Korvel::Framework::Persistence

namespace Korvel::Framework::Persistence::Migration
{
    void PersitenceManagerWithMigration::RegisterMigrationObject(IPersistentObject& objectInstance,
                                                                 const DefinitionRequest& request)
    {
        // Checked ahead of the cast, so a duplicate key is reported as a duplicate even when the
        // factory doesn't support migration. AddDefinition repeats the check for both kinds of
        // registration.
        if (persistentObjects.Contains(objectInstance.Key()))
            throw std::invalid_argument(objectInstance.Key() + " is alreadyRegistered for object " +
                                        Persistence::detail::ShortClassName(typeid(objectInstance)));
        // The cast is done per registration because the manager holds its factory only through the
        // general interface. A factory without the migration interface gives null, and the error
        // below names its actual class.
        auto* factory = dynamic_cast<IMigrationPersistenObjectDefinitionFactory*>(_persistentObjectDefFactory);
        if (factory == nullptr)
            throw InvalidCastError("Unable to cast object of type '" +
                                   Persistence::detail::FullClassName(typeid(*_persistentObjectDefFactory)) +
                                   "' to type 'Korvel.Framework.Persistence.Migration."
                                   "IMigrationPersistenObjectDefinitionFactory'.");
        AddDefinition(objectInstance, [&] { return factory->CreateMigration(request); });
    }
} // namespace Korvel::Framework::Persistence::Migration
