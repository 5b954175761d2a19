#pragma once

#include "game/Firebase/OverridablePersistenceService.h"

namespace Korvel::Framework::Persistence
{
    class IPersistenceManager;
}

namespace Scripts::Runtime::Firebase
{
    namespace detail
    {
        // The snapshot's entries, made before the wrapper that answers from them.
        struct SnapshotEntries
        {
            std::vector<PersistentDataOverride> m_DataOvveride;
        };
    } // namespace detail

    // An override wrapper that makes its own overrides: CreateSnapshot captures everything the
    // persistence manager saves and keeps it in the preferences store ("snapshots", one JSON
    // entry a line). While snapshots are on ("snapshot_enabled" = 1) every read of a captured
    // key is served from the snapshot, so the game starts from the captured state again and
    // again, while its writes still reach the backend.
    class SnapshotsPersistenceService final : private detail::SnapshotEntries, public OverridablePersistenceService
    {
    public:
        ENGINE_DECLARE_BASES(SnapshotsPersistenceService, OverridablePersistenceService);

        static constexpr const char* EnabledPrefName = "snapshot_enabled";
        static constexpr const char* SnapshotsPrefName = "snapshots";

        // Loads the stored snapshot when snapshots are on.
        explicit SnapshotsPersistenceService(Korvel::Framework::Persistence::IPersistentService& service);
        ~SnapshotsPersistenceService() override;

        // The wrapper constructed last, or null.
        static SnapshotsPersistenceService* Instance();
        static bool IsEnabled();
        static void EnableSnapshot();
        static void DisableSnapshot();

        // Also takes the persistence manager from the context's services.
        void Initialize(Korvel::Framework::Core::IGameContext& context) override;

        void CreateSnapshot();
        // Engine::Reflect::FormatError for a stored line that is not an entry.
        void LoadSnapshot();
        void SaveSnapshot();
        void SaveCapture(const std::string& key, const std::string& value);
        const std::vector<PersistentDataOverride>& Snapshot() const { return m_DataOvveride; }

        using OverridablePersistenceService::SaveData;
        using OverridablePersistenceService::SaveDataAsync;

        void SaveData(const std::string& key, const std::string& value) override;
        Engine::Task<void> SaveDataAsync(const std::string& key, const std::string& value) override;
        void WriteRecord(const std::string& key,
                         const Korvel::Framework::Persistence::SerializedRecord& record) override;
        Engine::Task<void> WriteRecordAsync(const std::string& key,
                                            const Korvel::Framework::Persistence::SerializedRecord& record) override;

    private:
        Korvel::Framework::Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        bool m_SnapshotCapture = false;
    };
} // namespace Scripts::Runtime::Firebase
