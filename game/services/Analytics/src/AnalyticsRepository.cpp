/*
 * Keeps one stored text per event name, so that an event kind can remember its state between runs.
 * Init connects to the persistence manager and loads the data; until then reads give an empty text
 * and updates are ignored. Update and Clear save at once, and the load callbacks replace the whole
 * data object.
 */
#include "game/Analytics/AnalyticsRepository.h"

#include "framework/Core/IContext.h"
#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Analytics
{
    using Korvel::Framework::Persistence::IPersistenceManager;

    AnalyticsRepository::AnalyticsRepository() : m_Data(std::make_shared<AnalyticsData>()) {}

    void AnalyticsRepository::Init(Korvel::Framework::Core::IGameContext& context)
    {
        auto* manager = context.ServiceLocator().Get<IPersistenceManager>();
        if (manager == nullptr)
        {
            // Nothing is stored then; every slot reads empty, as before Init.
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<AnalyticsRepository>().Warning(
                "The analytics repository finds no persistence manager; the event kinds' slots are not kept.");
            return;
        }
        // Registers only with a manager not already held, so a repeated Init does not register
        // twice.
        if (m_PresistenceManager != manager)
            RegisterToManager(*manager);
        // Starts from empty data, so slots from an earlier Init cannot linger whatever the load
        // brings.
        m_Data = std::make_shared<AnalyticsData>();
        Load();
        m_IsInitialized = true;
    }

    void AnalyticsRepository::Update(const AnalyticsEventData& data)
    {
        if (!m_IsInitialized)
            return;
        bool found = false;
        // Replaces the text of an existing slot or appends a new one, which keeps names unique as
        // long as the loaded data had them unique.
        for (AnalyticsEventData& slot : m_Data->Data)
            if (slot.EventName == data.EventName)
            {
                slot.JsonData = data.JsonData;
                found = true;
                break;
            }
        if (!found)
            m_Data->Data.push_back(data);
        Save();
    }

    void AnalyticsRepository::Save()
    {
        // The service saves on shutdown even if Init found no manager, so the missing manager has
        // to be tolerated here.
        if (m_PresistenceManager != nullptr)
            PersistentObjectBase::Save();
    }

    std::string AnalyticsRepository::Load(const std::string& eventName)
    {
        // An empty result may mean not initialized, no such slot or a slot with empty text;
        // callers cannot tell these apart.
        if (!m_IsInitialized)
            return {};
        for (const AnalyticsEventData& slot : m_Data->Data)
            if (slot.EventName == eventName)
                return slot.JsonData;
        return {};
    }

    void AnalyticsRepository::Clear()
    {
        if (!m_IsInitialized)
            return;
        m_Data = std::make_shared<AnalyticsData>();
        Save();
    }

    void AnalyticsRepository::Load()
    {
        PersistentObjectBase::Load();
    }

    void AnalyticsRepository::OnLoadSuccessful(std::shared_ptr<AnalyticsData> loadedData)
    {
        // m_Data must never become null, since the loops above dereference it unchecked.
        m_Data = loadedData != nullptr ? std::move(loadedData) : std::make_shared<AnalyticsData>();
    }

    void AnalyticsRepository::OnLoadUnSuccessful()
    {
        m_Data = std::make_shared<AnalyticsData>();
    }
} // namespace Scripts::Runtime::Analytics
