/*
 * Keeps the game's saved keys in Prefs and mirrors them to a cloud record named by DataId(). A
 * counter raised at each save decides between copies: at start-up and on resume the cloud copy
 * replaces the local one only if its counter is larger. m_Initialized gates writing, so nothing is
 * stored before the start-up read ends or after a clear or a profile load. Linking a provider
 * account moves DataId() from the device's record to the account's, and unlinking moves it back.
 * Coroutines take a lifetime token before waiting and check it before they touch the service
 * again.
 */
#include "game/Firebase/FirebaseService.h"

#include "engine/async/Awaiters.h"
#include "engine/async/WhenAny.h"
#include "engine/core/DescribeException.h"
#include "engine/core/MathCs.h"
#include "engine/log/Log.h"
#include "engine/platform/CloudAuth.h"
#include "engine/platform/CloudDatabase.h"
#include "engine/platform/Device.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/text/DateTime.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Storage/LocalPrefs.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/IZelvanGameState.h"
#include "game/Events/ChannelId.h"
#include "game/Firebase/ICloudProfileHost.h"
#include "game/Firebase/ICloudSaveFacts.h"
#include "game/Firebase/JsonBuilder.h"
#include "game/SignIn/PlayerIdentityService.h"

#include <algorithm>
#include <cmath>
#include <memory>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Firebase
{
    using Engine::Storage::Prefs;
    using Korvel::Framework::Persistence::PersistentDataDestination;
    using Korvel::Framework::Persistence::SerializedRecord;
    using SignIn::SignInServiceType;

    namespace
    {
        // The larger of two copies' counters, compared in single precision as the stored counters are.
        int64_t LargerCounter(int64_t current, int64_t other)
        {
            // Single precision holds whole numbers exactly up to 16777216, so 16777217 comes back
            // as 16777216, the same value SetDataCounter would store. The saturating cast keeps a
            // float beyond the int64_t range from being an undefined conversion.
            return Engine::MathCs::SaturatingCast<int64_t>(
                std::max(static_cast<float>(current), static_cast<float>(other)));
        }

        // The dialog's answer; shared, since the dialog may keep its buttons after this wait is gone.
        struct ProfileChoice
        {
            // Starts as false, so a dialog that ends without its load action counts as keeping the
            // running game.
            bool LoadAccountCopy = false;
        };

        // Completes when the task has ended, however it ended; its failure is observed here.
        template <typename T> Engine::Task<> Settled(Engine::Task<T> task)
        {
            // Callers race this wrapper against a delay in WhenAny and then inspect the original
            // task. Swallowing the exception here keeps a failure out of that race, including one
            // that arrives after the delay has won.
            try
            {
                co_await task;
            }
            catch (...)
            {
            }
        }

        // Whether the task ended on its own, neither cancelled nor faulted. A lost write leaves the
        // cloud record behind the device, so it is a warning; a failed read is reported by its caller.
        template <typename T>
        bool CheckTaskCompletion(const Engine::Task<T>& task, const char* operation, const std::string& record,
                                 bool isWrite)
        {
            const Engine::LogLevel level = isWrite ? Engine::LogLevel::Warning : Engine::LogLevel::Debug;
            auto logger = LoggingConfiguration::GetLogger<FirebaseService>();
            // An unfinished task has to be sorted out first, since the tests below and Exception()
            // are about how a task ended. Callers read Result() only after this function has
            // returned true.
            if (!task.IsValid() || !task.IsCompleted())
            {
                logger.Write(level, "cloud {} of the record {}: not finished in time", operation, record);
                return false;
            }
            if (task.IsCanceled() || task.IsFaulted())
            {
                logger.Write(level, "cloud {} of the record {}: {}", operation, record,
                             Engine::DescribeException(task.Exception()));
                return false;
            }
            return true;
        }

        bool IsFlag(const char* key)
        {
            // Only the exact value 1 counts as set; a missing key reads as 0.
            return Prefs::GetInt(key, 0) == 1;
        }

        int64_t Counter(const char* key)
        {
            // Stored as a float, so a damaged or edited value may lie outside int64_t.
            return Engine::MathCs::SaturatingCast<int64_t>(Prefs::GetFloat(key, 0.0f));
        }

        int64_t UnixTime()
        {
            // The tick count at the start of 1970. It is subtracted before the integer division,
            // which then leaves whole seconds: five seconds after the epoch the difference is 5 *
            // TicksPerSecond and the result 5.
            constexpr int64_t unixEpochTicks = 621355968000000000;
            return (Engine::DateTime::UtcNow().Ticks() - unixEpochTicks) / Engine::TimeSpan::TicksPerSecond;
        }

        bool EndsWith(const std::string& text, const std::string& end)
        {
            // The size test must come first, because text.size() - end.size() is unsigned and
            // would wrap for a text shorter than the ending.
            return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
        }
    } // namespace

    FirebaseService::FirebaseService(bool enableLogs, std::string salt)
        : m_DebugLogs(enableLogs), m_Scr(std::move(salt))
    {
        m_DataKeys.reserve(32);
    }

    FirebaseService::~FirebaseService()
    {
        // Coroutines may still be waiting on the cloud or on a dialog when the service goes away.
        // Each one that goes on to use the service holds its own token and returns once it sees
        // this cancellation, so a new wait followed by member access needs the same check.
        m_Lifetime.Cancel();
    }

    void FirebaseService::Initialize(Korvel::Framework::Core::IGameContext&) {}

    // Picks the sign-in service from the type stored in Prefs, so the choice made by
    // SwitchToSignInService lasts across a restart. The context and the services are kept as plain
    // pointers and must outlive their use here.
    void FirebaseService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ZelvanGameContext = &context;
        const auto& locator = context.ServiceLocator();
        m_Facts = locator.Get<ICloudSaveFacts>();
        const SignInServiceType type = CurrentSignInServiceType();
        if (type == SignInServiceType::Facebook)
            m_SignInService = locator.Get<SignIn::IFacebookService>();
        else if (type == SignInServiceType::Apple)
            m_SignInService = locator.Get<SignIn::IAppleSignService>();
        else
            m_SignInService = locator.Get<SignIn::IDefaultSignService>();
        if (type != SignInServiceType::Default)
            Prefs::SetInt(EverSignedInPrefName, 1);
        // Clear leaves this flag when a provider was signed in. It is used up here: the service is
        // told once that it is linked, and the flag goes back to 0 so that the next start does not
        // repeat it.
        if (ForceClearSignedIn())
        {
            if (m_SignInService != nullptr)
                m_SignInService->SetLinked();
            Prefs::SetInt(ForceClearSignedInPrefName, 0);
        }
    }

    void FirebaseService::DeInitialize() {}

    // --- the profile ---

    std::string FirebaseService::DeviceId() const
    {
        std::string stored = Prefs::GetString(DeviceIdPrefName);
        if (!stored.empty())
            return stored;
        // The device identifier the backend's identity keeps too, so a record follows the
        // device's identity file rather than this process.
        using Korvel::Framework::Core::Utils::Storage::LocalPrefs;
        const std::string key = SignIn::PlayerIdentityService::DeviceIdKey;
        std::string identifier = LocalPrefs::Get(key, "");
        if (identifier.empty())
        {
            identifier = Engine::Platform::Device::UniqueIdentifier();
            LocalPrefs::Set(key, std::string_view(identifier));
        }
        // The hash is stored, so later calls return at the top without asking for the identifier.
        // After Clear has emptied Prefs, the hash is derived again from the identifier.
        stored = GetMd5(identifier);
        Prefs::SetString(DeviceIdPrefName, stored);
        return stored;
    }

    std::string FirebaseService::DataId() const
    {
        // Looks in the member first, then in Prefs, then falls back to the device's own id, which
        // it stores as the current one. An empty id therefore means "use the device's record", and
        // UnLinkFromSignInService and Clear rely on that by setting an empty string.
        if (!m_DataId.empty())
            return m_DataId;
        m_DataId = Prefs::GetString(DataIdPrefName);
        if (m_DataId.empty())
        {
            m_DataId = DeviceId();
            Prefs::SetString(DataIdPrefName, m_DataId);
        }
        return m_DataId;
    }

    // Changes the cached member and Prefs together; with one of them left behind, DataId() would
    // name a different record after a restart than before it.
    void FirebaseService::SetDataId(const std::string& value)
    {
        m_DataId = value;
        Prefs::SetString(DataIdPrefName, value);
    }

    int64_t FirebaseService::DataCounter() const
    {
        return Counter(DataCounterPrefName);
    }

    void FirebaseService::SetDataCounter(int64_t value)
    {
        // The cast rounds counters above 16777216 to the nearest value a float can hold, which is
        // why LargerCounter compares in the same precision.
        Prefs::SetFloat(DataCounterPrefName, static_cast<float>(value));
    }

    SignInServiceType FirebaseService::CurrentSignInServiceType() const
    {
        return static_cast<SignInServiceType>(Prefs::GetInt(SignInServicePrefName, 0));
    }

    void FirebaseService::SetCurrentSignInServiceType(SignInServiceType type)
    {
        Prefs::SetInt(SignInServicePrefName, static_cast<int32_t>(type));
    }

    // This flag, ForceClearCounter and ForceClearSignedIn carry facts over the restart that
    // follows Clear. CheckDataAfterGameStart uses up the flag and the counter, Initialize the
    // signed-in mark.
    bool FirebaseService::ForceClearFlag() const
    {
        return IsFlag(ForceClearFlagPrefName);
    }

    int64_t FirebaseService::ForceClearCounter() const
    {
        return Counter(ForceClearCounterPrefName);
    }

    bool FirebaseService::ForceClearSignedIn() const
    {
        return IsFlag(ForceClearSignedInPrefName);
    }

    bool FirebaseService::EverSignedIn() const
    {
        return IsFlag(EverSignedInPrefName);
    }

    // Empty both before the start-up read has fetched the auth instance and while the cloud has no
    // current user.
    std::optional<std::string> FirebaseService::UserId() const
    {
        if (m_FirebaseAuth == nullptr || !m_FirebaseAuth->CurrentUser())
            return std::nullopt;
        return m_FirebaseAuth->CurrentUser()->UserId;
    }

    // Concerns the cloud session, which the anonymous sign-in is enough to open. Whether a
    // provider account is signed in is a separate question, put to m_SignInService->IsLoggedIn().
    bool FirebaseService::LoggedIn() const
    {
        return m_FirebaseAuth != nullptr && m_FirebaseAuth->CurrentUser().has_value();
    }

    std::optional<SignIn::SignInServiceProfileInfo> FirebaseService::GetPreviousProfileInfo() const
    {
        return m_PreviousProfileInfo;
    }

    // The argument is not used: a call clears the held info whatever it passes.
    // HoldPreviousProfileInfo is the way to set one.
    void FirebaseService::SetPreviousProfileInfo(std::optional<SignIn::SignInServiceProfileInfo>)
    {
        m_PreviousProfileInfo.reset();
    }

    void FirebaseService::HoldPreviousProfileInfo(SignIn::SignInServiceProfileInfo info)
    {
        m_PreviousProfileInfo = std::move(info);
    }

    SignIn::GameInfo FirebaseService::GetCurrentGameInfo() const
    {
        return m_Facts != nullptr ? m_Facts->CurrentGameInfo() : SignIn::GameInfo();
    }

    bool FirebaseService::IsLoggedOutAfterSignIn() const
    {
        // A missing sign-in service counts as logged out, so this is true for a player who signed
        // in at some time and has no provider session now.
        return EverSignedIn() && (m_SignInService == nullptr || !m_SignInService->IsLoggedIn());
    }

    // --- storage ---

    void FirebaseService::WriteDataAsync(const std::string& key, const std::string& data, bool localDataOnly)
    {
        if (!m_Initialized)
        {
            // Until the start-up read has merged the cloud record a write could be overwritten by it,
            // and after a clear the store is kept empty for the restart.
            LoggingConfiguration::GetLogger<FirebaseService>().Info(
                "cloud save: {} is not stored, the save is not started or was cleared", key);
            return;
        }
        Prefs::SetString(key, data);
        // m_DataKeys lists what goes into the cloud blob. A local-only value, or one written
        // without a cloud session, is stored in Prefs but does not add its key to that list.
        if (localDataOnly || !LoggedIn())
            return;
        const auto found = std::find(m_DataKeys.begin(), m_DataKeys.end(), key);
        // Empty data is how Delete arrives here. The key leaves the list, so the next blob no
        // longer contains it, and Prefs holds an empty string for it. Other data adds the key
        // once, however often it is written.
        if (data.empty())
        {
            if (found != m_DataKeys.end())
                m_DataKeys.erase(found);
        }
        else if (found == m_DataKeys.end())
            m_DataKeys.push_back(key);
    }

    std::string FirebaseService::GetData(const std::string& key)
    {
        // Reads are not gated by m_Initialized, so before the start-up read has ended this returns
        // what the device last stored.
        return Prefs::GetString(key);
    }

    void FirebaseService::SaveData(const std::string& key, const std::string& value)
    {
        if (!key.empty())
            WriteDataAsync(key, value, false);
    }

    void FirebaseService::Delete(const std::string& key)
    {
        if (!key.empty())
            WriteDataAsync(key, std::string(), false);
    }

    bool FirebaseService::HasKey(const std::string& uniqueDataKey)
    {
        return Prefs::HasKey(uniqueDataKey);
    }

    Engine::Task<std::string> FirebaseService::GetDataAsync(const std::string& key)
    {
        // The asynchronous variants do their work before they return and hand back a finished
        // task, so nothing is pending if the caller does not await them.
        return Engine::Task<std::string>::FromResult(GetData(key));
    }

    Engine::Task<void> FirebaseService::SaveDataAsync(const std::string& key, const std::string& value)
    {
        SaveData(key, value);
        return Engine::Task<>::CompletedTask();
    }

    Engine::Task<void> FirebaseService::DeleteAsync(const std::string& key)
    {
        Delete(key);
        return Engine::Task<>::CompletedTask();
    }

    // An empty string counts as no record, which makes a key passed to Delete read as absent.
    std::optional<std::string> FirebaseService::ReadRecordText(const std::string& key)
    {
        std::string text = Prefs::GetString(key);
        if (text.empty())
            return std::nullopt;
        return text;
    }

    void FirebaseService::WriteRecord(const std::string& key, const SerializedRecord& record)
    {
        // A record whose preferred destination is Local is stored on the device without joining
        // the cloud blob.
        if (!key.empty())
            WriteDataAsync(key, record.Json, record.PreferredDestination == PersistentDataDestination::Local);
    }

    Engine::Task<std::optional<std::string>> FirebaseService::ReadRecordTextAsync(const std::string& key)
    {
        return Engine::Task<std::optional<std::string>>::FromResult(ReadRecordText(key));
    }

    Engine::Task<void> FirebaseService::WriteRecordAsync(const std::string& key, const SerializedRecord& record)
    {
        WriteRecord(key, record);
        return Engine::Task<>::CompletedTask();
    }

    // --- start-up ---

    void FirebaseService::OnFirebaseInitialised()
    {
        // Nobody awaits this task. StartUpReadAsync reports its own failures, and its end shows in
        // SetInitialized.
        StartUpReadAsync().Forget();
    }

    // Opens the store without a cloud read. As long as m_Database is null, WriteAllDataAsync still
    // raises the counter and saves Prefs, then returns before the upload.
    void FirebaseService::StartLocal()
    {
        SetInitialized(true);
    }

    void FirebaseService::SetInitialized(bool initialized)
    {
        m_Initialized = initialized;
        // TrySetResult tolerates a second call with true. On false, a completed source is replaced
        // so that later waiters wait for the next start, while a source still pending is kept,
        // since its waiters would otherwise hold a task that nothing completes.
        if (initialized)
            m_InitializedSource.TrySetResult();
        else if (m_InitializedSource.GetTask().IsCompleted())
            m_InitializedSource = {};
    }

    // Turns a failure into false instead of throwing. StartUpReadAsync ignores the result and goes
    // on to the read, whose own failure or timeout then counts as no record.
    Engine::Task<bool> FirebaseService::SignInAnonymouslyAsync()
    {
        try
        {
            co_await m_FirebaseAuth->SignInAnonymouslyAsync(DeviceId());
            co_return true;
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<FirebaseService>().Warning(
                "cloud save: the anonymous sign-in failed, the saved keys stay local: {}", error.what());
            co_return false;
        }
    }

    Engine::Task<> FirebaseService::StartUpReadAsync()
    {
        // Taken before the first wait, because after one the service may be gone and m_Lifetime
        // with it.
        const Engine::CancellationToken gone = m_Lifetime.Token();
        try
        {
            m_FirebaseAuth = &Engine::Platform::CloudAuth::DefaultInstance();
            m_Database = &Engine::Platform::CloudDatabase::DefaultInstance();
            co_await SignInAnonymouslyAsync();
            if (gone.IsCancellationRequested())
                co_return;
            // Writes queued earlier are dropped before the record is read, so that an older state
            // does not go out behind the copy about to be compared.
            m_Database->CancelQueuedWrites();
            std::optional<UserData> record = co_await LoadAllAsync(DataId());
            if (gone.IsCancellationRequested())
                co_return;
            co_await CheckDataAfterGameStart(std::move(record));
            if (gone.IsCancellationRequested())
                co_return;
        }
        catch (const std::exception& error)
        {
            if (gone.IsCancellationRequested())
                co_return;
            LoggingConfiguration::GetLogger<FirebaseService>().Error(
                "cloud save: the start-up read failed and counts as no record: {}", error.what());
        }
        // Also reached after a failed read. Without it m_Initialized would stay false, and
        // WriteDataAsync would refuse every key for the rest of the session.
        SetInitialized(true);
    }

    Engine::Task<> FirebaseService::CheckDataAfterGameStart(std::optional<UserData> serverUserData)
    {
        if (!serverUserData)
            co_return;
        // Clear wiped the counter with the rest of Prefs, so it is put back before the comparison.
        // If the game was cleared at 40 and the cloud still holds 40, then 40 >= 40 keeps the
        // device empty; with a counter of 0 the cleared game would return. The marks are used up
        // only when a record was found, so a start without a readable record leaves them for a
        // later one.
        if (ForceClearFlag())
        {
            SetDataCounter(ForceClearCounter());
            Prefs::SetInt(ForceClearFlagPrefName, 0);
            Prefs::SetFloat(ForceClearCounterPrefName, 0.0f);
            Prefs::Save();
        }
        // A tie keeps the device's data: 12 against 12 changes nothing, 12 against 13 restores the
        // cloud copy.
        if (DataCounter() >= serverUserData->Counter())
            co_return;
        // Set here because IsRestorable keeps this key out of the blob's restore.
        if (!serverUserData->KorvId().empty())
            Prefs::SetString(KorvIdPrefName, serverUserData->KorvId());
        // The record can name an account profile it was linked to. Its "gi" child is loaded so the
        // player's earlier profile can be described, and the info is held only when that summary
        // is not empty. A type of 0 means there is none.
        if (serverUserData->PreviouslySignIn() != 0 && !serverUserData->PreviouslySignInProfileId().empty())
        {
            SignIn::SignInServiceProfileInfo info;
            info.Type = static_cast<SignInServiceType>(serverUserData->PreviouslySignIn());
            info.ProfileId = serverUserData->PreviouslySignInProfileId();
            const Engine::CancellationToken gone = m_Lifetime.Token();
            const std::optional<std::string> summary = co_await LoadValueAsync(info.ProfileId, "gi");
            if (gone.IsCancellationRequested())
                co_return;
            if (summary && !summary->empty())
            {
                info.GameInfo = SignIn::GameInfo(*summary);
                HoldPreviousProfileInfo(std::move(info));
            }
        }
        ParseProfileAndFillToPrefs(serverUserData);
    }

    // The lenient read: no database, a failed read and a timeout all look like a missing record. A
    // record that arrives but cannot be parsed still throws.
    Engine::Task<std::optional<UserData>> FirebaseService::LoadAllAsync(std::string dataId)
    {
        return ReadRecordAsync(std::move(dataId), false);
    }

    // With failuresThrow the caller can tell "there is no record" from "the record could not be
    // read": the first is an empty result, the second an exception. GetOrWriteSignInServiceProfile
    // depends on this before it overwrites anything.
    Engine::Task<std::optional<UserData>> FirebaseService::ReadRecordAsync(std::string dataId, bool failuresThrow)
    {
        if (m_Database == nullptr)
        {
            if (failuresThrow)
                throw std::runtime_error("cloud save: there is no cloud database to read " + dataId + " from");
            co_return std::nullopt;
        }
        const Engine::Task<std::optional<std::string>> read = m_Database->GetRecordAsync(dataId);
        // The delay only ends the wait. The read itself is not cancelled, and an answer that comes
        // later is ignored.
        co_await Engine::WhenAny(Settled(read), Engine::DelayRealtime(ReadTimeoutMilliseconds));
        if (!CheckTaskCompletion(read, "read", dataId, false))
        {
            if (failuresThrow)
                throw std::runtime_error(
                    "cloud save: the record " + dataId + " could not be read: " +
                    (read.IsCompleted() ? Engine::DescribeException(read.Exception()) : "no answer in time"));
            co_return std::nullopt;
        }
        const std::optional<std::string> text = read.Result();
        // The read succeeded, so an absent or empty text truly means no record, in both modes.
        if (!text || text->empty())
            co_return std::nullopt;
        try
        {
            co_return UserData::Parse(*text);
        }
        catch (const std::runtime_error& error)
        {
            // Thrown whatever failuresThrow says, because a damaged record must not pass for a
            // missing one. The id is added so that the log or the caller can tell which record it
            // was.
            throw std::runtime_error("cloud save: the record " + dataId + " is not readable: " + error.what());
        }
    }

    // Reads one child of a record without fetching the whole. A failed or late read gives the same
    // empty result as a missing child, and callers treat it as optional.
    Engine::Task<std::optional<std::string>> FirebaseService::LoadValueAsync(std::string dataId, std::string value)
    {
        if (m_Database == nullptr)
            co_return std::nullopt;
        const Engine::Task<std::optional<std::string>> read = m_Database->GetChildAsync(dataId, value);
        co_await Engine::WhenAny(Settled(read), Engine::DelayRealtime(ChildReadTimeoutMilliseconds));
        if (!CheckTaskCompletion(read, "child read", dataId, false))
            co_return std::nullopt;
        co_return read.Result();
    }

    bool FirebaseService::IsRestorable(const std::string& key)
    {
        static const std::string own = "_gvMygD";
        // Both ends have to match for a key to be held back: a prefix at the front, tested by
        // rfind at position 0, and the suffix at the end. A key with only one of them is restored.
        if (EndsWith(key, own) && (key.rfind("firebase", 0) == 0 || key.rfind("frb", 0) == 0))
            return false;
        return key != "snapshot_enabled" && key != "snapshots" && key != KorvIdPrefName && key != "AccountOverrideID";
    }

    void FirebaseService::ParseProfileAndFillToPrefs(const std::optional<UserData>& userData)
    {
        if (!userData || userData->Data().empty())
            return;
        std::optional<CloudRecord::Entries> entries;
        try
        {
            // The whole blob is decoded before the first write to Prefs, so a damaged one leaves
            // the device's data and its counter as they were.
            entries = CloudRecord::ReadBlob(userData->Data());
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<FirebaseService>().Error(
                "cloud save: the record's blob is not whole, nothing of it is restored: {}", error.what());
            return;
        }
        if (!entries || entries->empty())
            return;
        // Merges rather than replaces: keys the blob lacks stay on the device, and an empty value
        // does not overwrite a stored one.
        for (const auto& [key, value] : *entries)
            if (!value.empty() && IsRestorable(key))
                Prefs::SetString(key, value);
        // Taking over the record's counter marks the device as level with the cloud. A device at 3
        // that restores a record at 9 goes to 9, and the next start finds 9 >= 9 and restores
        // nothing.
        SetDataCounter(userData->Counter());
        Prefs::Save();
    }

    // --- saving ---

    void FirebaseService::WriteAllData()
    {
        // The local half of a save: it raises the counter and flushes Prefs but sends nothing.
        // While the store is closed the counter has to stay still, or a restored or cleared state
        // would look newer than it is.
        if (!m_Initialized)
            return;
        IncDataCounter();
        Prefs::Save();
    }

    void FirebaseService::IncDataCounter()
    {
        SetDataCounter(DataCounter() + 1);
    }

    // Resolves DataId() at the call, so the write goes to the record that is current now, even if
    // an account switch happens during the wait.
    Engine::Task<> FirebaseService::WriteToServerAsync(bool force)
    {
        return WriteAllDataAsync(force, DataId());
    }

    Engine::Task<> FirebaseService::WriteAllDataAsync(bool force, std::string dataId)
    {
        if (!m_Initialized)
        {
            LoggingConfiguration::GetLogger<FirebaseService>().Info(
                "cloud save: no cloud write of the record {}, the save is not started or was cleared; the data "
                "stays in the local store",
                dataId);
            co_return;
        }
        // Done before the interval and database tests, so a save that is not uploaded still counts
        // and makes the device newer than the cloud copy.
        IncDataCounter();
        Prefs::Save();
        const double now = Engine::Time::RealtimeAsDouble();
        // The clock is in seconds, so 90 seconds since the last write become 1.5 to compare with
        // SAVE_INTERVAL in minutes. The first write of a session is not held back, as
        // m_LastWriteTime is still empty, and force skips the test.
        if (!force && m_LastWriteTime && (now - *m_LastWriteTime) / 60.0 < SAVE_INTERVAL)
            co_return;
        if (m_Database == nullptr)
            co_return;
        // Set before the upload, so a failed or slow write also uses up the interval instead of
        // being tried again at the next save.
        m_LastWriteTime = now;
        // The JSON built below holds the complete profile, so older queued writes have nothing to
        // add and could only arrive late.
        m_Database->CancelQueuedWrites();
        const Engine::Task<> write = m_Database->SetRawJsonAsync(dataId, GetProfileJson(dataId));
        // Returns normally after a timeout or failure too; the outcome is only logged. Callers
        // such as the linking steps go on either way, with the data kept in Prefs.
        co_await Engine::WhenAny(Settled(write), Engine::DelayRealtime(WriteTimeoutMilliseconds));
        CheckTaskCompletion(write, "write", dataId, true);
    }

    std::string FirebaseService::GetZippedUserData() const
    {
        CloudRecord::Entries entries;
        entries.reserve(m_DataKeys.size());
        // Values are read from Prefs now, so the blob holds the latest state of the listed keys.
        // Keys outside the list are not uploaded.
        for (const std::string& key : m_DataKeys)
            entries.emplace_back(key, Prefs::GetString(key));
        return CloudRecord::WriteBlob(entries);
    }

    std::string FirebaseService::GetProfileJson(const std::string& dataId) const
    {
        const std::string blob = GetZippedUserData();
        const int32_t purchases = m_Facts != nullptr ? m_Facts->Purchases() : 0;
        const std::string info = CloudRecord::GameInfoData(GetCurrentGameInfo());
        const std::string korvId = m_Facts != nullptr ? m_Facts->KorvId() : std::string();
        JsonBuilder json;
        // "c" is read after WriteAllDataAsync has raised the counter, so the record carries the
        // number just saved on the device. "p" shrinks the purchase count to a yes or no: 7
        // purchases are written as 1.
        json.AddNumber("c", DataCounter())
            .AddString("id", dataId)
            .AddString("kvid", korvId)
            .AddString("d", blob)
            .AddNumber("t", UnixTime())
            .AddNumber("p", purchases > 0 ? 1 : 0);
        // The field is left out altogether when no provider is signed in.
        if (m_SignInService != nullptr && m_SignInService->IsLoggedIn())
            json.AddNumber("sn", static_cast<int32_t>(m_SignInService->Type()));
        // Present only while an info is held. WriteSignInfoToDeviceProfile holds one just for its
        // own write, so that the device's record points to the account and the account's record
        // does not point to itself.
        if (m_PreviousProfileInfo && m_PreviousProfileInfo->HasInfo())
        {
            json.AddNumber("snp", static_cast<int32_t>(m_PreviousProfileInfo->Type));
            json.AddString("snid", m_PreviousProfileInfo->ProfileId);
        }
        // LoadValueAsync fetches "gi" by this name when it needs the summary alone, so the two
        // have to change together.
        json.AddString("gi", info).AddNumber("v", PROFILE_VERSION);
        return json.GetString();
    }

    // --- life cycle ---

    Engine::Task<> FirebaseService::OnPause(bool pauseStatus)
    {
        if (pauseStatus)
        {
            const Boothstrap::IZelvanGameState* state =
                m_ZelvanGameContext != nullptr ? m_ZelvanGameContext->GameState() : nullptr;
            // While a game is running, a pause does not flush Prefs; only a missing state or one
            // with no game running does. The resume branch looks for progress made on another
            // device instead.
            if (state == nullptr || !state->GameRunning())
                Prefs::Save();
        }
        else
            co_await CheckNewerProfileOnResume();
    }

    Engine::Task<> FirebaseService::CheckNewerProfileOnResume()
    {
        SignIn::ISignInService* service = m_SignInService;
        // Needs a cloud session and also a signed-in provider account, since another device shares
        // this record only through such an account.
        if (!LoggedIn() || service == nullptr || !service->IsLoggedIn() ||
            service->Type() == SignInServiceType::Default)
            co_return;
        const Engine::CancellationToken gone = m_Lifetime.Token();
        const std::optional<UserData> record = co_await LoadAllAsync(DataId());
        // Cancellation is tested before the service's data is used. Only a strictly larger counter
        // counts as newer, so a record written by this device at its present counter does not
        // trigger a restart.
        if (gone.IsCancellationRequested() || !record || record->Counter() == 0 || record->Counter() <= DataCounter())
            co_return;
        // Checked before the player is told anything, because past the notice the running game is
        // given up for this copy.
        if (!HasLoadableData(*record))
        {
            LoggingConfiguration::GetLogger<FirebaseService>().Error(
                "cloud save: the account's newer copy cannot be read, the running game stays");
            co_return;
        }
        const int64_t newCounter = LargerCounter(DataCounter(), record->Counter());
        const std::string summary = SignIn::GameInfo(record->Info()).GetGameInfoDesc();
        ICloudProfileHost* host = Host();
        // Without a place to show the notice the running game goes on, and the next resume checks
        // again.
        if (host == nullptr || !host->CanShowPopups())
            co_return;
        const std::string provider(Engine::Reflect::EnumName(service->Type()).value_or(""));
        const std::string notice = "\nNew " + provider +
                                   " account data detected, the game will restart now...\n\n<size=36>" + summary +
                                   "</size>";
        // The restore waits until the notice has finished, so the player learns of the restart
        // before it happens.
        co_await host->ShowNotice("Info", notice);
        if (gone.IsCancellationRequested())
            co_return;
        LoadProfileToPrefsAndRestartGame(*record, newCounter);
    }

    // --- provider accounts ---

    ICloudProfileHost* FirebaseService::Host() const
    {
        // Looked up at each call and possibly null, so callers test the result before using it.
        return m_ZelvanGameContext != nullptr ? m_ZelvanGameContext->ServiceLocator().Get<ICloudProfileHost>()
                                              : nullptr;
    }

    std::string FirebaseService::CurrentKorvId() const
    {
        return m_Facts != nullptr ? m_Facts->KorvId() : std::string();
    }

    void FirebaseService::SetKorvId(const std::string& korvId)
    {
        if (m_Facts != nullptr)
            m_Facts->SetKorvId(korvId, true);
    }

    // Links the account first, then looks at its record: one with a game in it leads to the choice
    // dialog, otherwise the current game has already become the account's copy. The service is
    // held by reference across the waits and its address is kept by SwitchToSignInService, so it
    // must outlive this task.
    Engine::Task<> FirebaseService::LinkWithSignInService(SignIn::ISignInService& service, std::string userId)
    {
        Prefs::SetInt(EverSignedInPrefName, 1);
        const std::string fromKorvId = CurrentKorvId();
        if (m_FirebaseAuth == nullptr || !LoggedIn())
            throw std::runtime_error("cloud save: the account cannot be linked while nobody is signed in to the cloud");
        const Engine::CancellationToken gone = m_Lifetime.Token();
        // The cloud lets this session reach the account's record only once it holds the link.
        Engine::Platform::CloudAccountLink link;
        link.Provider = static_cast<int>(service.Type());
        link.UserId = userId;
        link.ProfileId = GetMd5(userId);
        link.Credential = service.Credential();
        co_await m_FirebaseAuth->LinkAccountAsync(std::move(link));
        if (gone.IsCancellationRequested())
            co_return;
        std::optional<UserData> record = co_await GetOrWriteSignInServiceProfile(service, userId);
        if (gone.IsCancellationRequested())
            co_return;
        // With no record returned, SwitchToSignInService has already run, so
        // CurrentSignInServiceType() is the newly linked type in the message below.
        if (record)
            co_await AskUserToChooseProfile(service, userId, std::move(*record));
        else
            FireAnalyticsMessages(CurrentSignInServiceType(), SignIn::SignInServiceAction::Login, fromKorvId,
                                  CurrentKorvId(), SignInServiceType::Default);
    }

    Engine::Task<std::optional<UserData>> FirebaseService::GetOrWriteSignInServiceProfile(
        SignIn::ISignInService& service, std::string userId)
    {
        const std::string profileId = GetMd5(userId);
        const Engine::CancellationToken gone = m_Lifetime.Token();
        // A read that failed or took too long says nothing about the account's copy, so it
        // faults the link rather than letting the current data overwrite that copy.
        std::optional<UserData> record = co_await ReadRecordAsync(profileId, true);
        if (gone.IsCancellationRequested())
            co_return std::nullopt;
        // A record with counter 0 is treated like a missing one, and the current game is written
        // over it without a question.
        if (record && record->Counter() > 0)
            co_return record;
        // The order matters. DataId() still names the old record here and receives the pointer to
        // the account; after the switch it names the account's record, and the forced write below
        // puts the current game there.
        co_await WriteSignInfoToDeviceProfile(DataId(), service, userId, CurrentKorvId());
        if (gone.IsCancellationRequested())
            co_return std::nullopt;
        SwitchToSignInService(service, profileId);
        co_await WriteAllDataAsync(true, DataId());
        co_return std::nullopt;
    }

    Engine::Task<> FirebaseService::WriteSignInfoToDeviceProfile(std::string dataId, SignIn::ISignInService& service,
                                                                 std::string userId, std::string korvId)
    {
        // GetProfileJson reads both the held info and the KorvId, so both are set before the
        // write. The info is dropped afterwards, or the next record written, the account's own,
        // would contain it too.
        HoldPreviousProfileInfo(SignIn::SignInServiceProfileInfo{service.Type(), GetMd5(userId), {}});
        SetKorvId(korvId);
        const Engine::CancellationToken gone = m_Lifetime.Token();
        co_await WriteAllDataAsync(true, std::move(dataId));
        if (!gone.IsCancellationRequested())
            m_PreviousProfileInfo.reset();
    }

    Engine::Task<> FirebaseService::AskUserToChooseProfile(SignIn::ISignInService& service, std::string userId,
                                                           UserData signInServiceData)
    {
        // The ids and descriptions are taken before the dialog and the switch, as DataId() and the
        // KorvId may be different afterwards.
        const std::string currentId = DataId();
        const std::string currentKorvId = CurrentKorvId();
        const int64_t newCounter = LargerCounter(DataCounter(), signInServiceData.Counter());
        const std::string newDesc = SignIn::GameInfo(signInServiceData.Info()).GetGameInfoDesc();
        const std::string currentDesc = GetCurrentGameInfo().GetGameInfoDesc();
        const std::string serviceKorvId = signInServiceData.KorvId();

        const auto choice = std::make_shared<ProfileChoice>();
        const Engine::CancellationToken gone = m_Lifetime.Token();
        std::function<void()> loadAction = [choice] { choice->LoadAccountCopy = true; };
        // Does nothing because keeping is already the default of the shared choice.
        std::function<void()> keepAction = [] {};
        co_await ShowAskDialog(newDesc, currentDesc, std::move(loadAction), std::move(keepAction));
        if (gone.IsCancellationRequested())
            co_return;
        const std::string profileId = GetMd5(userId);
        if (choice->LoadAccountCopy)
        {
            // Checked before anything changes: a copy that cannot be loaded must not cost the
            // running game its data.
            if (!HasLoadableData(signInServiceData))
                throw std::runtime_error("cloud save: the account's copy cannot be read, the running game stays");
            // An account record with its own KorvId brings that identity along, and origin names
            // the provider. One without it continues under the current KorvId with origin Default,
            // so no change of id is announced.
            const bool ownIdentity = !serviceKorvId.empty();
            const std::string newKorvId = ownIdentity ? serviceKorvId : currentKorvId;
            const SignInServiceType origin = ownIdentity ? service.Type() : SignInServiceType::Default;
            // The old record is updated while its id is still at hand in currentId. The messages
            // go out next, ahead of the load, because the load ends by asking for a restart.
            co_await WriteSignInfoToDeviceProfile(currentId, service, userId, newKorvId);
            if (gone.IsCancellationRequested())
                co_return;
            FireAnalyticsMessages(service.Type(), SignIn::SignInServiceAction::Login, currentKorvId, newKorvId, origin);
            LoadProfileFromSingInService(service, signInServiceData, newCounter, profileId, newKorvId);
            co_return;
        }
        co_await WriteSignInfoToDeviceProfile(currentId, service, userId, currentKorvId);
        if (gone.IsCancellationRequested())
            co_return;
        // Switching first makes the write in StayWithCurrentProfile go to the account's record,
        // which replaces the copy the player turned down.
        SwitchToSignInService(service, profileId);
        FireAnalyticsMessages(service.Type(), SignIn::SignInServiceAction::Login, currentKorvId, CurrentKorvId(),
                              SignInServiceType::Default);
        co_await StayWithCurrentProfile(newCounter);
    }

    Engine::Task<> FirebaseService::ShowAskDialog(std::string newProfileDesc, std::string currentProfileDesc,
                                                  std::function<void()> loadAction, std::function<void()> keepAction)
    {
        ICloudProfileHost* host = Host();
        // Throws rather than choosing for the player, so the link fails and neither copy is
        // overwritten.
        if (host == nullptr || !host->CanShowPopups())
            throw std::logic_error("cloud save: there is no screen stack to ask which copy to keep");
        ProfileScreenData data;
        data.NewProfileDesc = std::move(newProfileDesc);
        data.CurrentProfileDesc = std::move(currentProfileDesc);
        data.LoadAction = std::move(loadAction);
        data.KeepAction = std::move(keepAction);
        co_await host->ShowProfileChoice(std::move(data));
    }

    // The pointer, the data id and the stored type change together. Initialize finds the service
    // again by that type, and DataId() the record by that id, so a partial change would pair one
    // account's service with another record after a restart.
    void FirebaseService::SwitchToSignInService(SignIn::ISignInService& service, const std::string& newDataId)
    {
        m_SignInService = &service;
        SetDataId(newDataId);
        SetCurrentSignInServiceType(service.Type());
    }

    // Decodes the blob and throws the result away, turning a decoding error into false. Callers
    // use it ahead of steps they cannot take back.
    bool FirebaseService::HasLoadableData(const UserData& userData)
    {
        try
        {
            const std::optional<CloudRecord::Entries> entries = CloudRecord::ReadBlob(userData.Data());
            return entries && !entries->empty();
        }
        catch (const std::exception&)
        {
            return false;
        }
    }

    void FirebaseService::LoadProfileFromSingInService(SignIn::ISignInService& service, const UserData& userData,
                                                       int64_t newDataCounter, const std::string& newDataId,
                                                       const std::string& newKorvId)
    {
        // Tested again at the point of no return: below, a key is deleted and Prefs are
        // overwritten, while ParseProfileAndFillToPrefs would only log a damaged blob and return.
        if (!HasLoadableData(userData))
            throw std::runtime_error("cloud save: the account's copy cannot be read, the running game stays");
        // The restore does not remove keys the blob lacks, so this one is deleted first; otherwise
        // the old game's value would survive in the loaded profile.
        Prefs::DeleteKey(ArmyDetailsKey);
        ParseProfileAndFillToPrefs(userData);
        // Replaces the counter the restore has just set. With the device at 30 and the account at
        // 25, the restore sets 25 and this raises it to 30. A negative value leaves the restored
        // counter alone.
        if (newDataCounter >= 0)
        {
            SetDataCounter(newDataCounter);
            Prefs::Save();
        }
        SetKorvId(newKorvId);
        SwitchToSignInService(service, newDataId);
        // Closes the store before the restart, so that the game still running cannot write its old
        // state over the restored keys. If there is no host, writes stay refused until
        // SetInitialized(true) runs.
        SetInitialized(false);
        if (ICloudProfileHost* host = Host())
            host->RestartGame();
    }

    // The variant for a newer copy of the account already in use: the sign-in service, the data id
    // and the KorvId setter are left alone, and only the saved keys and the counter change.
    void FirebaseService::LoadProfileToPrefsAndRestartGame(const UserData& userData, int64_t newDataCounter)
    {
        ParseProfileAndFillToPrefs(userData);
        if (newDataCounter >= 0)
        {
            SetDataCounter(newDataCounter);
            Prefs::Save();
        }
        SetInitialized(false);
        if (ICloudProfileHost* host = Host())
            host->RestartGame();
    }

    Engine::Task<> FirebaseService::StayWithCurrentProfile(int64_t newDataCounter)
    {
        // Starts from the larger counter, and the write raises it once more. A device at 10 that
        // keeps its game against an account copy at 25 goes to 25 and uploads 26, so the kept game
        // wins later comparisons.
        SetDataCounter(newDataCounter);
        co_await WriteAllDataAsync(true, DataId());
    }

    Engine::Task<> FirebaseService::UnLinkFromSignInService()
    {
        // Writes still queued were meant for the account's record, which this game is about to
        // leave.
        if (m_Database != nullptr)
            m_Database->CancelQueuedWrites();
        const std::string korvId = CurrentKorvId();
        const SignInServiceType type = CurrentSignInServiceType();
        // Published before the type is reset, so the logout names the provider being left. The
        // KorvId is the same on both sides, and so no id change is announced.
        FireAnalyticsMessages(type, SignIn::SignInServiceAction::Logout, korvId, korvId, type);
        SetDataId(std::string());
        SetCurrentSignInServiceType(SignInServiceType::Default);
        m_SignInService = m_ZelvanGameContext != nullptr
                              ? m_ZelvanGameContext->ServiceLocator().Get<SignIn::IDefaultSignService>()
                              : nullptr;
        // The empty id set above makes DataId() fall back to the device's id, so the current game
        // goes on under the device's own record.
        co_await WriteAllDataAsync(true, DataId());
    }

    void FirebaseService::FireAnalyticsMessages(SignInServiceType type, SignIn::SignInServiceAction action,
                                                const std::string& fromKorvId, const std::string& toKorvId,
                                                SignInServiceType originType)
    {
        using Events::ChannelId;
        using Korvel::Framework::Core::Messages;
        SignIn::SignInServiceInfo info{type, action, fromKorvId, toKorvId};
        // The payload is a local passed by address, valid only until this method returns. A
        // subscriber that needs it later has to copy it.
        Messages::Publish(ChannelId::SIGN_IN_SERVICE, &info);
        // The second message goes out only when the id really changed. It repeats the fields of
        // the first through the base-class assignment and adds the origin.
        if (fromKorvId != toKorvId)
        {
            SignIn::KorvIdChangeInfo change;
            static_cast<SignIn::SignInServiceInfo&>(change) = info;
            change.OriginType = originType;
            Messages::Publish(ChannelId::KORV_ID_CHANGED, &change);
        }
    }

    void FirebaseService::QuitGame()
    {
        Engine::Application::RequestQuit();
    }

    Engine::Task<> FirebaseService::Clear(bool quitApp)
    {
        // A second call during the waits below finds the store closed and returns, so the clear
        // does not run twice. Closing comes first for the same reason and also keeps saves from
        // refilling what is being emptied.
        if (!m_Initialized)
            co_return;
        SetInitialized(false);
        if (m_Database != nullptr)
            m_Database->CancelQueuedWrites();
        const Engine::CancellationToken gone = m_Lifetime.Token();
        // Collected before Prefs::DeleteAll, which would erase the counter, the service type and
        // the ids.
        const std::string korvId = m_Facts != nullptr ? m_Facts->KorvId() : std::string();
        const int64_t counter = DataCounter();
        const SignInServiceType type = CurrentSignInServiceType();
        const bool signedIn = m_SignInService != nullptr && m_SignInService->IsLoggedIn();
        std::string providerProfileId;
        if (signedIn)
        {
            providerProfileId = DataId();
            // A signed-in player has two records to clear. The account's goes first; the empty id
            // then makes DataId() return the device's id for the second call.
            co_await ClearProfile(providerProfileId);
            if (gone.IsCancellationRequested())
                co_return;
            SetDataId(std::string());
        }
        co_await ClearProfile(DataId());
        if (gone.IsCancellationRequested())
            co_return;
        Prefs::DeleteAll();
        m_DataKeys.clear();
        // The cached id has to go with Prefs, or DataId() would keep returning it without storing
        // it again.
        m_DataId.clear();
        // Written after DeleteAll, or they would be lost with the rest. The counter lets the next
        // start refuse a cloud copy that is not newer than the cleared game, and the signed-in
        // mark makes Initialize call SetLinked.
        Prefs::SetInt(ForceClearFlagPrefName, 1);
        Prefs::SetFloat(ForceClearCounterPrefName, static_cast<float>(counter));
        Prefs::SetInt(ForceClearSignedInPrefName, signedIn ? 1 : 0);
        SetCurrentSignInServiceType(type);
        if (m_Facts != nullptr && !korvId.empty())
            m_Facts->SetKorvId(korvId, false);
        // Points the data id back at the account's record, which was swapped for the device's
        // above, so the next start reads the account again.
        if (!providerProfileId.empty())
            SetDataId(providerProfileId);
        Prefs::Save();
        // The store remains closed after a clear without a quit too: nothing here sets
        // m_Initialized again, and further saves are refused until a new start.
        if (quitApp)
            Engine::Application::RequestQuit();
    }

    Engine::Task<> FirebaseService::ClearProfile(std::string profileId)
    {
        if (profileId.empty() || m_Database == nullptr)
            co_return;
        // Puts a small record with just the id and the "clr" mark in place of the profile, so no
        // blob and no counter are sent.
        const std::string cleared = JsonBuilder().AddString("id", profileId).AddString("clr", "1").GetString();
        const Engine::Task<> write = m_Database->SetRawJsonAsync(profileId, cleared);
        // The limited wait keeps an unreachable cloud from holding up the clear. A failure is
        // logged, and Clear goes on to empty the device.
        co_await Engine::WhenAny(Settled(write), Engine::DelayRealtime(ClearTimeoutMilliseconds));
        CheckTaskCompletion(write, "clear", profileId, true);
    }
} // namespace Scripts::Runtime::Firebase
