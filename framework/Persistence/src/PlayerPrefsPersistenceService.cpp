/*
 * Stores texts and records in Prefs, with all access ordered through one SerialQueue. The
 * asynchronous methods queue a job on it, while the direct ones first wait on the queue and then
 * call Prefs on the calling thread. The record methods reduce to the same string operations.
 */
#include "framework/Persistence/PlayerPrefsPersistenceService.h"

#include "SerialQueue.h"
#include "engine/storage/Prefs.h"

namespace Korvel::Framework::Persistence
{
    using Engine::Storage::Prefs;

    PlayerPrefsPersistenceService::PlayerPrefsPersistenceService() = default;
    PlayerPrefsPersistenceService::~PlayerPrefsPersistenceService() = default;

    void PlayerPrefsPersistenceService::Initialize(Core::IGameContext&) {}
    void PlayerPrefsPersistenceService::DeInitialize() {}

    // Created on first use. It has to be held by a shared_ptr, since SerialQueue::Enqueue calls
    // shared_from_this to keep the queue alive while a worker drains it.
    detail::SerialQueue& PlayerPrefsPersistenceService::Queue()
    {
        if (!m_Queue)
            m_Queue = std::make_shared<detail::SerialQueue>();
        return *m_Queue;
    }

    // The direct forms keep the call order with the queued ones: a read waits for the
    // queued writes, a write for everything queued.
    std::string PlayerPrefsPersistenceService::GetData(const std::string& key)
    {
        Queue().WaitForWrites();
        return Prefs::GetString(key);
    }

    // Waiting for writes alone wouldn't be enough: a GetDataAsync queued earlier for the same key
    // must still read the old value, so queued reads have to finish too.
    void PlayerPrefsPersistenceService::SaveData(const std::string& key, const std::string& value)
    {
        Queue().WaitForAll();
        Prefs::SetString(key, value);
    }

    void PlayerPrefsPersistenceService::Delete(const std::string& key)
    {
        Queue().WaitForAll();
        Prefs::DeleteKey(key);
    }

    bool PlayerPrefsPersistenceService::HasKey(const std::string& uniqueDataKey)
    {
        Queue().WaitForWrites();
        return Prefs::HasKey(uniqueDataKey);
    }

    Engine::Task<std::string> PlayerPrefsPersistenceService::GetDataAsync(const std::string& key)
    {
        // The key is captured by copy because the job can run after the caller's string is gone.
        // The false flag marks a read, which WaitForWrites doesn't wait for.
        return Queue().Run<std::string>([key] { return Prefs::GetString(key); }, false);
    }

    Engine::Task<void> PlayerPrefsPersistenceService::SaveDataAsync(const std::string& key, const std::string& value)
    {
        return Queue().Run<void>([key, value] { Prefs::SetString(key, value); }, true);
    }

    Engine::Task<void> PlayerPrefsPersistenceService::DeleteAsync(const std::string& key)
    {
        return Queue().Run<void>([key] { Prefs::DeleteKey(key); }, true);
    }

    // The result always holds a text, whatever GetString returns for a key that was never stored,
    // so DeserializeRecord parses it and doesn't take its "no text" branch.
    std::optional<std::string> PlayerPrefsPersistenceService::ReadRecordText(const std::string& key)
    {
        return GetData(key);
    }

    void PlayerPrefsPersistenceService::WriteRecord(const std::string& key, const SerializedRecord& record)
    {
        SaveData(key, record.Json);
    }

    Engine::Task<std::optional<std::string>> PlayerPrefsPersistenceService::ReadRecordTextAsync(const std::string& key)
    {
        return Queue().Run<std::optional<std::string>>(
            [key]() -> std::optional<std::string> { return Prefs::GetString(key); }, false);
    }

    Engine::Task<void> PlayerPrefsPersistenceService::WriteRecordAsync(const std::string& key,
                                                                       const SerializedRecord& record)
    {
        // Only the JSON is copied into the job; PreferredDestination plays no part in this store.
        return Queue().Run<void>([key, json = record.Json] { Prefs::SetString(key, json); }, true);
    }
} // namespace Korvel::Framework::Persistence
