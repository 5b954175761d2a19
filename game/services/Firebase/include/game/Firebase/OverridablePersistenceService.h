#pragma once

#include "framework/Persistence/IPersistentService.h"
#include "game/Firebase/PersistentDataOverride.h"

#include <vector>

namespace Scripts::Runtime::Firebase
{
    // A storage backend in front of another: reads of a key with an override are answered from
    // it (HasKey too); everything else, writes and deletes included, goes to the backend.
    // Errors of the backend pass through unchanged.
    class OverridablePersistenceService : public Korvel::Framework::Persistence::IPersistentService
    {
    public:
        ENGINE_DECLARE_BASES(OverridablePersistenceService, Korvel::Framework::Persistence::IPersistentService);

        // Both are the caller's and must outlive this.
        OverridablePersistenceService(Korvel::Framework::Persistence::IPersistentService& service,
                                      const std::vector<PersistentDataOverride>& overrides);

        using IPersistentService::GetData;
        using IPersistentService::GetDataAsync;
        using IPersistentService::SaveData;
        using IPersistentService::SaveDataAsync;

        void Initialize(Korvel::Framework::Core::IGameContext& context) override;
        void DeInitialize() override;

        std::string GetData(const std::string& key) override;
        void SaveData(const std::string& key, const std::string& value) override;
        void Delete(const std::string& key) override;
        bool HasKey(const std::string& uniqueDataKey) override;
        Engine::Task<std::string> GetDataAsync(const std::string& key) override;
        Engine::Task<void> SaveDataAsync(const std::string& key, const std::string& value) override;
        Engine::Task<void> DeleteAsync(const std::string& key) override;
        std::optional<std::string> ReadRecordText(const std::string& key) override;
        void WriteRecord(const std::string& key,
                         const Korvel::Framework::Persistence::SerializedRecord& record) override;
        Engine::Task<std::optional<std::string>> ReadRecordTextAsync(const std::string& key) override;
        Engine::Task<void> WriteRecordAsync(const std::string& key,
                                            const Korvel::Framework::Persistence::SerializedRecord& record) override;

    protected:
        const std::vector<PersistentDataOverride>& Overrides() const { return m_dataOvveride; }

        Korvel::Framework::Persistence::IPersistentService& m_Service;

    private:
        const std::vector<PersistentDataOverride>& m_dataOvveride;
    };
} // namespace Scripts::Runtime::Firebase
