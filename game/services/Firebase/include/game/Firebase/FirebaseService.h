#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/TypeInfo.h"
#include "framework/FirebaseBridge/FirebaseServices.h"
#include "framework/Persistence/IPersistentService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/CloudRecord.h"
#include "game/Firebase/IFirebaseDBService.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Platform
{
    class CloudAuth;
    class CloudDatabase;
} // namespace Engine::Platform

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Firebase
{
    class ICloudProfileHost;
    class ICloudSaveFacts;

    // The game's storage backend. Each key's JSON text lives in the preferences store; the keys
    // written while the anonymous cloud user is signed in (and not marked local-only) are
    // mirrored: a cloud write, at most once a minute, puts them all into the one record of the
    // profile. At start, once the cloud SDK is ready, a record whose counter is higher than the
    // local one replaces the local keys before any saved object loads.
    //
    // Until that start-up read has finished (and again after a clear) every write is ignored.
    class FirebaseService final : public Korvel::Framework::Persistence::IPersistentService,
                                  public Korvel::Framework::FirebaseBridge::FirebaseServices::IFirebaseService,
                                  public IFirebaseDBService,
                                  public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(FirebaseService, Korvel::Framework::Persistence::IPersistentService, IFirebaseDBService,
                             Boothstrap::IInitializableContext);

        using UserData = Firebase::UserData;
        using GameInfo = SignIn::GameInfo;

        static constexpr int32_t DATA_VERSION = CloudRecord::DATA_VERSION;
        static constexpr int32_t BUFFER_VERSION = CloudRecord::BUFFER_VERSION;
        static constexpr int32_t PROFILE_VERSION = CloudRecord::PROFILE_VERSION;
        // Minutes between two unforced cloud writes.
        static constexpr int32_t SAVE_INTERVAL = 1;

        static constexpr const char* DataCounterPrefName = "firebaseDataCounter_gvMygD";
        static constexpr const char* DeviceIdPrefName = "firebaseDeviceId_gvMygD";
        static constexpr const char* DataIdPrefName = "firebaseDataId_gvMygD";
        static constexpr const char* SignInServicePrefName = "frbSignInSrv_gvMygD";
        static constexpr const char* ForceClearFlagPrefName = "frbClrFlag_gvMygD";
        static constexpr const char* ForceClearCounterPrefName = "frbClrCounter_gvMygD";
        static constexpr const char* ForceClearSignedInPrefName = "frbClrSignedIn_gvMygD";
        static constexpr const char* EverSignedInPrefName = "frbEverSignedIn_gvMygD";
        // The analytics identity's preference, restored from a record's "kvid" only.
        static constexpr const char* KorvIdPrefName = "og_daat_rxLtxM";
        // The army record a loaded profile must not inherit from the running game.
        static constexpr const char* ArmyDetailsKey = "Player_Army_DetailsV2";

        // Record waits, in milliseconds of real time.
        static constexpr double ReadTimeoutMilliseconds = 15000;
        static constexpr double ChildReadTimeoutMilliseconds = 10000;
        static constexpr double WriteTimeoutMilliseconds = 10000;
        static constexpr double ClearTimeoutMilliseconds = 6000;

        // salt: the 16-character id salt.
        FirebaseService(bool enableLogs, std::string salt);
        ~FirebaseService() override;

        // IInitializable of the plain game context: nothing to do.
        void Initialize(Korvel::Framework::Core::IGameContext& context) override;
        // Takes the sign-in service of the linked provider and the record's facts.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        bool Initialized() const { return m_Initialized; }
        bool IsInitialized() const { return m_Initialized; }
        // Ends once Initialized is true (at once when it is already).
        Engine::Task<> WhenInitialized() const { return m_InitializedSource.GetTask(); }
        // Starts the start-up read (nothing waits for it); Initialized is set at its end, also
        // when a step of it failed (logged, read as no record).
        void OnFirebaseInitialised() override;
        // The start-up read itself.
        Engine::Task<> StartUpReadAsync();
        // Without the cloud SDK: initialised at once, as if the cloud had no record.
        void StartLocal();

        // --- the profile ---
        std::string DataId() const override;
        void SetDataId(const std::string& value);
        // The device's record id, made from the device identifier and kept.
        std::string DeviceId() const;
        int64_t DataCounter() const;
        void SetDataCounter(int64_t value);
        SignIn::SignInServiceType CurrentSignInServiceType() const;
        void SetCurrentSignInServiceType(SignIn::SignInServiceType type);
        bool ForceClearFlag() const;
        int64_t ForceClearCounter() const;
        bool ForceClearSignedIn() const;
        bool EverSignedIn() const;
        // The cloud user's id; none while no one is signed in.
        std::optional<std::string> UserId() const;
        bool LoggedIn() const;

        std::optional<SignIn::SignInServiceProfileInfo> GetPreviousProfileInfo() const override;
        void SetPreviousProfileInfo(std::optional<SignIn::SignInServiceProfileInfo> info) override;
        // The provider profile the records written from now on name in "snp" and "snid".
        void HoldPreviousProfileInfo(SignIn::SignInServiceProfileInfo info);
        SignIn::ISignInService* GetSignInService() const override { return m_SignInService; }
        GameInfo GetCurrentGameInfo() const override;
        bool IsLoggedOutAfterSignIn() const override;

        // --- provider accounts ---
        // First asks the cloud to link the account to this session (with the provider's
        // credential); a refusal faults the link before anything changed.
        Engine::Task<> LinkWithSignInService(SignIn::ISignInService& service, std::string userId) override;
        Engine::Task<> UnLinkFromSignInService() override;
        // The account's record when it has data (a counter above 0); otherwise (no record or a
        // cleared one) the device record names the account, the account's record gets the
        // current data, and none. A read that fails or takes over 15 s faults, nothing written.
        Engine::Task<std::optional<UserData>> GetOrWriteSignInServiceProfile(SignIn::ISignInService& service,
                                                                             std::string userId);
        // The player chooses between the account's copy (load and restart) and the running game
        // (which then goes to the account with a counter above both).
        Engine::Task<> AskUserToChooseProfile(SignIn::ISignInService& service, std::string userId,
                                              UserData signInServiceData);
        // Writes the current data to dataId naming the account, and makes korvId the identity.
        Engine::Task<> WriteSignInfoToDeviceProfile(std::string dataId, SignIn::ISignInService& service,
                                                    std::string userId, std::string korvId);
        // The profile choice popup; completes when it has closed. std::logic_error without a
        // screen stack, so nothing is decided without the player.
        Engine::Task<> ShowAskDialog(std::string newProfileDesc, std::string currentProfileDesc,
                                     std::function<void()> loadAction, std::function<void()> keepAction);
        void SwitchToSignInService(SignIn::ISignInService& service, const std::string& newDataId);
        // Replaces the local keys with the record's, switches to newDataId and restarts.
        // std::runtime_error, with nothing changed, when the record's blob cannot be read whole.
        void LoadProfileFromSingInService(SignIn::ISignInService& service, const UserData& userData,
                                          int64_t newDataCounter, const std::string& newDataId,
                                          const std::string& newKorvId);
        void LoadProfileToPrefsAndRestartGame(const UserData& userData, int64_t newDataCounter);
        // The running game's data goes to the current record with the counter above both.
        Engine::Task<> StayWithCurrentProfile(int64_t newDataCounter);
        void FireAnalyticsMessages(SignIn::SignInServiceType type, SignIn::SignInServiceAction action,
                                   const std::string& fromKorvId, const std::string& toKorvId,
                                   SignIn::SignInServiceType originType);
        void QuitGame();
        // Whether the record's blob reads whole and carries keys, so that loading it replaces
        // the local data rather than only wiping some of it.
        static bool HasLoadableData(const UserData& userData);

        // --- saving ---
        // A save-all on pause or quit: the counter goes up and the store is flushed; no cloud write.
        void WriteAllData();
        void IncDataCounter();
        Engine::Task<> WriteToServerAsync(bool force);
        // The counter goes up and the store is flushed on every call; the record goes out when
        // forced or when a minute has passed since the last write.
        Engine::Task<> WriteAllDataAsync(bool force, std::string dataId);
        std::string GetProfileJson(const std::string& dataId) const;
        std::string GetZippedUserData() const;
        const std::vector<std::string>& MirroredKeys() const { return m_DataKeys; }

        // --- life cycle ---
        // Pausing while the game does not run flushes the store (a running game saves itself).
        // Resuming while linked to a signed-in provider picks up a newer copy of the account
        // that another device wrote: a notice, then the load and a restart.
        Engine::Task<> OnPause(bool pauseStatus);
        // Clears the profile's cloud records and every local key, keeping the counter for the
        // next start; quits afterwards when asked.
        Engine::Task<> Clear(bool quitApp);
        Engine::Task<> ClearProfile(std::string profileId);

        // --- cloud reads ---
        // None when the record is missing, empty, its read failed or took over 15 s; faults when
        // the record is not a record.
        Engine::Task<std::optional<UserData>> LoadAllAsync(std::string dataId);
        Engine::Task<std::optional<std::string>> LoadValueAsync(std::string dataId, std::string value);
        // Writes a whole blob's keys into the store, then the counter, then flushes; a count of 0
        // or a blob that is not whole changes nothing (logged). Never throws.
        void ParseProfileAndFillToPrefs(const std::optional<UserData>& userData);
        // Whether a key of a record may replace the local one: never the service's own keys,
        // the snapshot switch, the analytics identity (restored through "kvid") or the account
        // override.
        static bool IsRestorable(const std::string& key);

        std::string GetMd5(const std::string& text) const { return CloudRecord::GetMd5(m_Scr, text); }

        // --- storage ---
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
        void WriteDataAsync(const std::string& key, const std::string& data, bool localDataOnly);
        Engine::Task<> CheckDataAfterGameStart(std::optional<UserData> serverUserData);
        Engine::Task<bool> SignInAnonymouslyAsync();
        Engine::Task<> CheckNewerProfileOnResume();
        // As LoadAllAsync; with failuresThrow a failed or late read faults instead of giving none.
        Engine::Task<std::optional<UserData>> ReadRecordAsync(std::string dataId, bool failuresThrow);
        ICloudProfileHost* Host() const;
        std::string CurrentKorvId() const;
        void SetKorvId(const std::string& korvId);

        // Sets Initialized, and ends (or renews) what WhenInitialized hands out.
        void SetInitialized(bool initialized);

        bool m_Initialized = false;
        Engine::TaskCompletionSource<> m_InitializedSource;
        // Real time (virtual in tests) of the last cloud write; none before the first.
        std::optional<double> m_LastWriteTime;
        mutable std::string m_DataId;
        bool m_DebugLogs;
        std::string m_Scr;
        Engine::Platform::CloudAuth* m_FirebaseAuth = nullptr;
        Engine::Platform::CloudDatabase* m_Database = nullptr;
        std::vector<std::string> m_DataKeys;
        Boothstrap::IZelvanGameContext* m_ZelvanGameContext = nullptr;
        ICloudSaveFacts* m_Facts = nullptr;
        SignIn::ISignInService* m_SignInService = nullptr;
        std::optional<SignIn::SignInServiceProfileInfo> m_PreviousProfileInfo;
        // Cancelled when the service goes, for the reads and writes still under way.
        Engine::CancellationTokenSource m_Lifetime;
    };
} // namespace Scripts::Runtime::Firebase
