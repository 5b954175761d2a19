#pragma once

#include "framework/Persistence/IPersistentService.h"

#include <memory>

namespace Korvel::Framework::Persistence
{
    namespace detail
    {
        class SerialQueue;
    }

    // The backend over the platform preferences store: each key's text is a string entry
    // of the store. The asynchronous forms run on one worker, one after another in the
    // order they were called, and complete on the main thread at the next frame; the
    // store itself locks, so they may overlap with calls on the main thread.
    class PlayerPrefsPersistenceService : public virtual IPersistentService
    {
    public:
        ENGINE_DECLARE_BASES(PlayerPrefsPersistenceService, IPersistentService);

        PlayerPrefsPersistenceService();
        ~PlayerPrefsPersistenceService() override;

        void Initialize(Core::IGameContext& gameContext) override;
        void DeInitialize() override;

        using IPersistentService::GetData;
        using IPersistentService::GetDataAsync;
        using IPersistentService::SaveData;
        using IPersistentService::SaveDataAsync;

        std::string GetData(const std::string& key) override;
        void SaveData(const std::string& key, const std::string& value) override;
        void Delete(const std::string& key) override;
        bool HasKey(const std::string& uniqueDataKey) override;
        Engine::Task<std::string> GetDataAsync(const std::string& key) override;
        Engine::Task<void> SaveDataAsync(const std::string& key, const std::string& value) override;
        Engine::Task<void> DeleteAsync(const std::string& key) override;

        std::optional<std::string> ReadRecordText(const std::string& key) override;
        void WriteRecord(const std::string& key, const SerializedRecord& record) override;
        Engine::Task<std::optional<std::string>> ReadRecordTextAsync(const std::string& key) override;
        Engine::Task<void> WriteRecordAsync(const std::string& key, const SerializedRecord& record) override;

    private:
        detail::SerialQueue& Queue();

        std::shared_ptr<detail::SerialQueue> m_Queue;
    };

    class PlayerPrefsPersistentServiceWithMapping : public PlayerPrefsPersistenceService,
                                                    public IPersistenServiceWithMapping
    {
    public:
        ENGINE_DECLARE_BASES(PlayerPrefsPersistentServiceWithMapping, PlayerPrefsPersistenceService,
                             IPersistenServiceWithMapping);
    };
} // namespace Korvel::Framework::Persistence
