/*
 * Wraps another persistence service and answers reads from a list of key and data pairs before
 * asking the wrapped one. Writes, deletes and the two lifecycle calls go straight through and
 * leave the list alone, so a key in the list keeps reading as its override whatever is saved under
 * it. Synchronous and asynchronous reads follow the same rule, so callers see an override by
 * either route.
 */
#include "game/Firebase/OverridablePersistenceService.h"

namespace Scripts::Runtime::Firebase
{
    using Korvel::Framework::Persistence::IPersistentService;
    using Korvel::Framework::Persistence::SerializedRecord;

    // Scans from the front, so with duplicate keys the first entry wins, and gives null when no
    // key matches. The pointer goes into the caller's vector and stays good only until that vector
    // changes, so the callers here take Data out at once.
    const PersistentDataOverride* FindOverride(const std::vector<PersistentDataOverride>& overrides,
                                               const std::string& key)
    {
        for (const PersistentDataOverride& entry : overrides)
            if (entry.PersistenceKey == key)
                return &entry;
        return nullptr;
    }

    OverridablePersistenceService::OverridablePersistenceService(IPersistentService& service,
                                                                 const std::vector<PersistentDataOverride>& overrides)
        : m_Service(service), m_dataOvveride(overrides)
    {
    }

    void OverridablePersistenceService::Initialize(Korvel::Framework::Core::IGameContext& context)
    {
        m_Service.Initialize(context);
    }

    void OverridablePersistenceService::DeInitialize()
    {
        m_Service.DeInitialize();
    }

    std::string OverridablePersistenceService::GetData(const std::string& key)
    {
        if (const PersistentDataOverride* entry = FindOverride(Overrides(), key))
            return entry->Data;
        return m_Service.GetData(key);
    }

    void OverridablePersistenceService::SaveData(const std::string& key, const std::string& value)
    {
        m_Service.SaveData(key, value);
    }

    void OverridablePersistenceService::Delete(const std::string& key)
    {
        m_Service.Delete(key);
    }

    bool OverridablePersistenceService::HasKey(const std::string& uniqueDataKey)
    {
        // The list is asked first, so an overridden key counts as present even when the wrapped
        // service has never stored it or has just deleted it.
        return FindOverride(Overrides(), uniqueDataKey) != nullptr || m_Service.HasKey(uniqueDataKey);
    }

    Engine::Task<std::string> OverridablePersistenceService::GetDataAsync(const std::string& key)
    {
        // An override comes back as an already finished task, and the wrapped service is not
        // called.
        if (const PersistentDataOverride* entry = FindOverride(Overrides(), key))
            return Engine::Task<std::string>::FromResult(entry->Data);
        return m_Service.GetDataAsync(key);
    }

    Engine::Task<void> OverridablePersistenceService::SaveDataAsync(const std::string& key, const std::string& value)
    {
        return m_Service.SaveDataAsync(key, value);
    }

    Engine::Task<void> OverridablePersistenceService::DeleteAsync(const std::string& key)
    {
        return m_Service.DeleteAsync(key);
    }

    std::optional<std::string> OverridablePersistenceService::ReadRecordText(const std::string& key)
    {
        // An entry with empty Data still gives an engaged optional, so it reads as an empty record
        // and not as a missing one.
        if (const PersistentDataOverride* entry = FindOverride(Overrides(), key))
            return entry->Data;
        return m_Service.ReadRecordText(key);
    }

    void OverridablePersistenceService::WriteRecord(const std::string& key, const SerializedRecord& record)
    {
        m_Service.WriteRecord(key, record);
    }

    Engine::Task<std::optional<std::string>> OverridablePersistenceService::ReadRecordTextAsync(const std::string& key)
    {
        if (const PersistentDataOverride* entry = FindOverride(Overrides(), key))
            return Engine::Task<std::optional<std::string>>::FromResult(entry->Data);
        return m_Service.ReadRecordTextAsync(key);
    }

    Engine::Task<void> OverridablePersistenceService::WriteRecordAsync(const std::string& key,
                                                                       const SerializedRecord& record)
    {
        return m_Service.WriteRecordAsync(key, record);
    }
} // namespace Scripts::Runtime::Firebase
