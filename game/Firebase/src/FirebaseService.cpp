/*
 * Keeps saved texts in the preferences store and tracks which keys belong in the cloud as well.
 * SaveData, Delete and WriteRecord all go through Write, which updates the store and the mirrored
 * set together; reads go straight to the store. Writes are not flushed one by one: WriteAllData
 * and ClearLocalData call Save. The asynchronous forms do the work first and then return a
 * finished task.
 */
#include "game/Firebase/FirebaseService.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/storage/Prefs.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/StandIns.h"
#include "game/SignIn/SignInServices.h"

#include <algorithm>
#include <optional>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Firebase
{
    using Engine::Storage::Prefs;
    using Korvel::Framework::Persistence::PersistentDataDestination;
    using Korvel::Framework::Persistence::SerializedRecord;

    FirebaseService::FirebaseService() = default;

    void FirebaseService::Initialize(Korvel::Framework::Core::IGameContext&)
    {
        // A repeated call changes nothing and does not announce the service again.
        if (m_Initialized)
            return;
        m_Initialized = true;
        Boothstrap::StandIns::Say("cloud save", "the real service would sign in to the cloud database and mirror the "
                                                "saved keys there; keys stay in the preferences store (stand-in)");
    }

    // Leaves the initialized flag and the mirrored keys alone, so WriteAllData still counts and
    // flushes after it.
    void FirebaseService::DeInitialize() {}

    void FirebaseService::OnFirebaseInitialised()
    {
        LoggingConfiguration::GetLogger<FirebaseService>().Debug(
            "the cloud SDK is ready; the keys stay in the preferences store until the cloud database exists");
    }

    const std::string& FirebaseService::DataId()
    {
        // Looks in memory first, then in the preferences store, and makes a new id only when both
        // are empty.
        if (!m_DataId.empty())
            return m_DataId;
        m_DataId = Prefs::GetString(DataIdKey);
        if (m_DataId.empty())
        {
            // An anonymous id, made once: 16 random bytes as URL-safe text.
            std::string text = Engine::Crypto::Base64::Encode(Engine::Crypto::SecureRandom::Generate(16));
            // Sixteen bytes encode to 24 Base64 characters, two of them '=' padding. Swapping '+'
            // and '/' and dropping the padding leaves 22 characters that need no escaping in a
            // URL.
            std::replace(text.begin(), text.end(), '+', '-');
            std::replace(text.begin(), text.end(), '/', '_');
            text.erase(std::remove(text.begin(), text.end(), '='), text.end());
            m_DataId = text;
            Prefs::SetString(DataIdKey, m_DataId);
        }
        return m_DataId;
    }

    void FirebaseService::WriteAllData()
    {
        // Before Initialize a call neither counts nor flushes; values already set stay in the
        // store unsaved by it.
        if (!m_Initialized)
            return;
        ++m_DataCounter;
        Prefs::Save();
    }

    Engine::Task<> FirebaseService::WriteToServerAsync(bool force)
    {
        // Asking for DataId here can create and store the id as a side effect. The mirrored set is
        // not emptied, so the next call reports the same keys again, and force alters only the
        // message.
        Boothstrap::StandIns::Say("cloud save", "the real service would upload " + std::to_string(m_Mirrored.size()) +
                                                    " mirrored keys" + (force ? " (forced)" : "") + " for '" +
                                                    DataId() + "' (stand-in)");
        return Engine::Task<>::CompletedTask();
    }

    void FirebaseService::ClearLocalData()
    {
        // Both identity values are read before DeleteAll wipes them. Each is optional so that a
        // key that was absent stays absent, rather than coming back as an empty text or a zero.
        std::optional<std::string> dataId;
        if (Prefs::HasKey(DataIdKey))
            dataId = Prefs::GetString(DataIdKey);
        std::optional<int32_t> signInLink;
        if (Prefs::HasKey(SignIn::AppleSignInService::LinkedKey))
            signInLink = Prefs::GetInt(SignIn::AppleSignInService::LinkedKey);
        m_Mirrored.clear();
        Prefs::DeleteAll();
        // Writing the same id back keeps the store in step with the copy DataId may already hold
        // in m_DataId.
        if (dataId)
            Prefs::SetString(DataIdKey, *dataId);
        if (signInLink)
            Prefs::SetInt(SignIn::AppleSignInService::LinkedKey, *signInLink);
        // Saved at once, because ClearData may ask the application to quit right after this
        // returns.
        Prefs::Save();
        Boothstrap::StandIns::Say("cloud save", "the real service would also clear the player's cloud records; the "
                                                "local keys are cleared (stand-in)");
    }

    // The single write path, which keeps the store and the mirrored set in step. An empty key is
    // dropped silently.
    void FirebaseService::Write(const std::string& key, const std::string& value, bool localOnly)
    {
        if (key.empty())
            return;
        Prefs::SetString(key, value);
        // The last write decides: saving \"Score\" as \"12\" mirrors it, and a later local-only or
        // empty write takes it out of the set again.
        if (localOnly || value.empty())
            m_Mirrored.erase(key);
        else
            m_Mirrored.insert(key);
    }

    std::string FirebaseService::GetData(const std::string& key)
    {
        return Prefs::GetString(key);
    }

    void FirebaseService::SaveData(const std::string& key, const std::string& value)
    {
        Write(key, value, false);
    }

    void FirebaseService::Delete(const std::string& key)
    {
        // Written with no value rather than removed, as the cloud store does.
        Write(key, std::string(), false);
    }

    bool FirebaseService::HasKey(const std::string& uniqueDataKey)
    {
        // True for a deleted key as well, since Delete leaves the key with an empty value;
        // ReadRecordText is the call that treats it as gone.
        return Prefs::HasKey(uniqueDataKey);
    }

    Engine::Task<std::string> FirebaseService::GetDataAsync(const std::string& key)
    {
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

    std::optional<std::string> FirebaseService::ReadRecordText(const std::string& key)
    {
        // An empty text counts as no record, so a deleted key and one never written both give
        // none.
        std::string text = Prefs::GetString(key);
        if (text.empty())
            return std::nullopt;
        return text;
    }

    void FirebaseService::WriteRecord(const std::string& key, const SerializedRecord& record)
    {
        // Only the Local destination keeps a record off the mirrored set; any other preference
        // mirrors it, unless its text is empty.
        Write(key, record.Json, record.PreferredDestination == PersistentDataDestination::Local);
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

    std::optional<SignIn::SignInServiceProfileInfo> FirebaseService::GetPreviousProfileInfo() const
    {
        Boothstrap::StandIns::Say("cloud save", "the real service would hand back the profile of an earlier sign-in; "
                                                "none is kept here (stand-in)");
        return std::nullopt;
    }
} // namespace Scripts::Runtime::Firebase
