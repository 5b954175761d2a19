#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/FirebaseBridge/FirebaseServices.h"
#include "framework/Persistence/IPersistentService.h"
#include "game/Firebase/IFirebaseDBService.h"

#include <cstdint>
#include <set>
#include <string>

namespace Scripts::Runtime::Firebase
{
    // The cloud-save service: each key's text lives in the preferences store, and the keys
    // written while a player is signed in are mirrored to the cloud database. On the desktop
    // there is no cloud database: the mirrored keys are only counted, and an upload is a log
    // line. The asynchronous forms complete at once, on the main thread.
    class FirebaseService final : public Korvel::Framework::Persistence::IPersistentService,
                                  public Korvel::Framework::FirebaseBridge::FirebaseServices::IFirebaseService,
                                  public IFirebaseDBService
    {
    public:
        ENGINE_DECLARE_BASES(FirebaseService, Korvel::Framework::Persistence::IPersistentService, IFirebaseDBService);

        // The preferences key of the data id.
        static constexpr const char* DataIdKey = "FirebaseService.DataId";

        FirebaseService();

        void Initialize(Korvel::Framework::Core::IGameContext& context) override;
        void DeInitialize() override;
        bool IsInitialized() const { return m_Initialized; }
        // The cloud database could be reached from now on; it stays local here.
        void OnFirebaseInitialised() override;

        // The player's data id (a stable id made once and kept in the preferences store).
        const std::string& DataId();

        // Counts one more data change and flushes the preferences store.
        void WriteAllData();
        // Uploads the mirrored keys.
        Engine::Task<> WriteToServerAsync(bool force);
        int32_t DataCounter() const { return m_DataCounter; }
        // The local part of clearing the profile: forgets the keys to mirror, deletes every
        // key of the preferences store but the identity values (the data id and the sign-in
        // link), writes those back and saves the store. The key-value file "prefs.dat" is not
        // touched.
        void ClearLocalData();
        const std::set<std::string>& MirroredKeys() const { return m_Mirrored; }
        // No cloud database keeps an earlier profile here: none (the stand-in says so).
        std::optional<SignIn::SignInServiceProfileInfo> GetPreviousProfileInfo() const override;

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
        void WriteRecord(const std::string& key,
                         const Korvel::Framework::Persistence::SerializedRecord& record) override;
        Engine::Task<std::optional<std::string>> ReadRecordTextAsync(const std::string& key) override;
        Engine::Task<void> WriteRecordAsync(const std::string& key,
                                            const Korvel::Framework::Persistence::SerializedRecord& record) override;

    private:
        void Write(const std::string& key, const std::string& value, bool localOnly);

        bool m_Initialized = false;
        int32_t m_DataCounter = 0;
        std::string m_DataId;
        std::set<std::string> m_Mirrored;
    };
} // namespace Scripts::Runtime::Firebase
