/*
 * Records what is saved into a snapshot kept in Prefs, and hands it to the base class as its
 * override list. CreateSnapshot empties the list, turns capture on while the persistence manager
 * saves everything, then writes the list out as one JSON entry per line. Each save goes to the
 * wrapped service first and is added to the list only while capture is on. EnableSnapshot and
 * DisableSnapshot set the stored flag and fill or clear the list of the current instance, if there
 * is one.
 */
#include "game/Firebase/SnapshotsPersistenceService.h"

#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "framework/Persistence/IPersistenceManager.h"

namespace Scripts::Runtime::Firebase
{
    using Engine::Storage::Prefs;
    using Korvel::Framework::Persistence::SerializedRecord;

    namespace
    {
        SnapshotsPersistenceService* s_Instance = nullptr;

        // Written and split at the platform's line break.
        constexpr char LineBreak = '\n';

        // Records what the save stored once it has been stored.
        Engine::Task<void> CaptureAfter(Engine::Task<void> save, SnapshotsPersistenceService* service, std::string key,
                                        std::string value)
        {
            // An exception from the save leaves here before the capture, so a failed save is not
            // recorded. Key and value are held by value because the caller's strings may be gone
            // when the coroutine resumes; service is a plain pointer and must outlive the task.
            co_await save;
            service->SaveCapture(key, value);
        }
    } // namespace

    SnapshotsPersistenceService::SnapshotsPersistenceService(
        Korvel::Framework::Persistence::IPersistentService& service)
        : OverridablePersistenceService(service, m_DataOvveride)
    {
        // The latest instance built takes over the static calls.
        s_Instance = this;
        if (IsEnabled())
            LoadSnapshot();
    }

    SnapshotsPersistenceService::~SnapshotsPersistenceService()
    {
        // An older instance going away must not clear the pointer to a newer one.
        if (s_Instance == this)
            s_Instance = nullptr;
    }

    SnapshotsPersistenceService* SnapshotsPersistenceService::Instance()
    {
        return s_Instance;
    }

    bool SnapshotsPersistenceService::IsEnabled()
    {
        return Prefs::GetInt(EnabledPrefName, 0) == 1;
    }

    void SnapshotsPersistenceService::EnableSnapshot()
    {
        Prefs::SetInt(EnabledPrefName, 1);
        if (s_Instance != nullptr)
            s_Instance->LoadSnapshot();
    }

    void SnapshotsPersistenceService::DisableSnapshot()
    {
        Prefs::SetInt(EnabledPrefName, 0);
        if (s_Instance != nullptr)
            s_Instance->m_DataOvveride.clear();
    }

    void SnapshotsPersistenceService::Initialize(Korvel::Framework::Core::IGameContext& context)
    {
        OverridablePersistenceService::Initialize(context);
        m_PersistenceManager = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
    }

    void SnapshotsPersistenceService::CreateSnapshot()
    {
        // Cleared before SaveAll, so entries from an earlier snapshot don't mix with the new ones.
        m_DataOvveride.clear();
        m_SnapshotCapture = true;
        // Turns capture off even if SaveAll throws; in that case SaveSnapshot is not reached and
        // the stored snapshot stays as it was.
        struct EndCapture
        {
            bool& Capture;
            ~EndCapture() { Capture = false; }
        } endCapture{m_SnapshotCapture};
        if (m_PersistenceManager != nullptr)
            m_PersistenceManager->SaveAll();
        m_SnapshotCapture = false;
        SaveSnapshot();
    }

    void SnapshotsPersistenceService::SaveSnapshot()
    {
        std::string text;
        for (const PersistentDataOverride& entry : m_DataOvveride)
            text += Engine::Reflect::FieldJson::ToJson(entry) + LineBreak;
        Prefs::SetString(SnapshotsPrefName, text);
    }

    void SnapshotsPersistenceService::LoadSnapshot()
    {
        m_DataOvveride.clear();
        const std::string text = Prefs::GetString(SnapshotsPrefName);
        size_t start = 0;
        while (start < text.size())
        {
            size_t end = text.find(LineBreak, start);
            if (end == std::string::npos)
                end = text.size();
            // Empty lines are skipped. For "A\nB\n" the passes take 0 to 1 and 2 to 3, then start
            // is 4, the text's size, and the loop ends.
            if (end > start)
                m_DataOvveride.push_back(
                    Engine::Reflect::FieldJson::FromJson<PersistentDataOverride>(text.substr(start, end - start)));
            start = end + 1;
        }
    }

    void SnapshotsPersistenceService::SaveCapture(const std::string& key, const std::string& value)
    {
        if (m_SnapshotCapture)
            m_DataOvveride.push_back({key, value});
    }

    void SnapshotsPersistenceService::SaveData(const std::string& key, const std::string& value)
    {
        m_Service.SaveData(key, value);
        SaveCapture(key, value);
    }

    Engine::Task<void> SnapshotsPersistenceService::SaveDataAsync(const std::string& key, const std::string& value)
    {
        return CaptureAfter(m_Service.SaveDataAsync(key, value), this, key, value);
    }

    void SnapshotsPersistenceService::WriteRecord(const std::string& key, const SerializedRecord& record)
    {
        m_Service.WriteRecord(key, record);
        SaveCapture(key, record.Json);
    }

    Engine::Task<void> SnapshotsPersistenceService::WriteRecordAsync(const std::string& key,
                                                                     const SerializedRecord& record)
    {
        return CaptureAfter(m_Service.WriteRecordAsync(key, record), this, key, record.Json);
    }
} // namespace Scripts::Runtime::Firebase
