#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Persistence/IPersistenObjectDefinitionFactory.h"
#include "framework/Persistence/IPersistentObject.h"
#include "framework/Persistence/IPersistentObjectDefinition.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Framework::Persistence
{
    // The registered definitions by key, in registration order; keys compare exactly.
    class DefinitionMap
    {
    public:
        using Entry = std::pair<std::string, std::shared_ptr<IPersistentObjectDefinition>>;

        bool Contains(const std::string& key) const { return m_Index.count(key) != 0; }
        IPersistentObjectDefinition* Find(const std::string& key) const
        {
            auto found = m_Index.find(key);
            return found == m_Index.end() ? nullptr : m_Entries[found->second].second.get();
        }
        void Add(std::string key, std::shared_ptr<IPersistentObjectDefinition> definition)
        {
            m_Index.emplace(key, m_Entries.size());
            m_Entries.emplace_back(std::move(key), std::move(definition));
        }

        size_t size() const { return m_Entries.size(); }
        auto begin() const { return m_Entries.begin(); }
        auto end() const { return m_Entries.end(); }

    private:
        std::vector<Entry> m_Entries;
        std::map<std::string, size_t> m_Index;
    };

    // The registry of saved objects by key. An object registers once; afterwards the
    // typed operations find its definition by its key alone.
    class IPersistenceManager : public Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPersistenceManager, Core::IService);

        // std::invalid_argument when the key is registered already.
        template <typename T> void Register(IPersistentDataObject<T>& objectInstance)
        {
            RegisterObject(objectInstance, detail::PlainRequest(objectInstance));
        }

        // These raise std::invalid_argument for an object whose key is not registered (the
        // asynchronous forms fail their task with it).
        template <typename T> bool IsLoaded(IPersistentDataObject<T>& objectInstance)
        {
            return IsObjectLoaded(objectInstance);
        }
        template <typename T> void Load(IPersistentDataObject<T>& me) { LoadObject(me); }
        template <typename T> void Save(IPersistentDataObject<T>& me) { SaveObject(me); }
        template <typename T> Engine::Task<void> LoadAsync(IPersistentDataObject<T>& me) { return LoadObjectAsync(me); }
        template <typename T> Engine::Task<void> SaveAsync(IPersistentDataObject<T>& me) { return SaveObjectAsync(me); }

        virtual void SaveAll() = 0;
        virtual Engine::Task<void> SaveAllAsync() = 0;
        virtual void LoadAll() = 0;
        virtual Engine::Task<void> LoadAllAsync() = 0;

        // The untyped half behind the typed operations.
        virtual void RegisterObject(IPersistentObject& objectInstance, const DefinitionRequest& request) = 0;
        virtual bool IsObjectLoaded(IPersistentObject& objectInstance) = 0;
        virtual void LoadObject(IPersistentObject& me) = 0;
        virtual void SaveObject(IPersistentObject& me) = 0;
        virtual Engine::Task<void> LoadObjectAsync(IPersistentObject& me) = 0;
        virtual Engine::Task<void> SaveObjectAsync(IPersistentObject& me) = 0;
    };

    class IPersistenceManagerDescriptor
    {
    public:
        virtual ~IPersistenceManagerDescriptor() = default;
        virtual const DefinitionMap& ManagedObjects() const = 0;
    };
} // namespace Korvel::Framework::Persistence
