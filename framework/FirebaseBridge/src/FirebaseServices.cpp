/*
 * Holds services back until the SDK's dependency check succeeds, then tells them from the next
 * tick. Initialise starts a check, Tick looks at its outcome, and the walk over the services runs
 * once to its end. The analytics service relies on that call: it stores events until then, and
 * afterwards replays them through the real bridge.
 */
#include "framework/FirebaseBridge/FirebaseServices.h"

#include "engine/core/TypeInfo.h"
#include "engine/reflect/TypeNames.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <typeinfo>

namespace Korvel::Framework::FirebaseBridge::FirebaseServices
{
    namespace
    {
        // A free coroutine that holds the bridge but not the service, so the bridge must live
        // until the check ends. A failure is logged and still returned to the caller.
        Engine::Task<FirebaseResult> Check(IFirebaseInitialisationBridge& bridge)
        {
            const FirebaseResult result = co_await bridge.CheckAndFixDependenciesAsync();
            if (result != FirebaseResult::Sucess)
                Logging::LoggingConfiguration::GetLogger<FirebaseInitialisationService>().Error(
                    "Firebase CheckAndFixDependenciesAsync failed");
            co_return result;
        }
    } // namespace

    FirebaseInitialisationService::FirebaseInitialisationService(IFirebaseInitialisationBridge& firebaseBridge)
        : m_FirebaseBridge(firebaseBridge)
    {
    }

    Engine::Task<FirebaseResult> FirebaseInitialisationService::Initialise()
    {
        Engine::Task<FirebaseResult> check = Check(m_FirebaseBridge);
        // A later check cannot undo a success: if the first succeeded and a second fails, the
        // service stays ready, and only the caller of the second sees the failure.
        if (!Initialised())
            m_Check = check;
        return check;
    }

    bool FirebaseInitialisationService::Initialised() const
    {
        // The order matters: before the first Initialise there is no valid task to ask, and the
        // result is read only from a task that completed successfully.
        return m_Check.IsValid() && m_Check.IsCompletedSuccessfully() && m_Check.Result() == FirebaseResult::Sucess;
    }

    void FirebaseInitialisationService::AddService(IFirebaseService* service)
    {
        if (Initialised())
        {
            // Not stored, so a service added between the success and the first tick is not told a
            // second time by that tick.
            service->OnFirebaseInitialised();
            return;
        }
        m_ServicesToInit.push_back(service);
    }

    void FirebaseInitialisationService::Tick()
    {
        if (Initialised() && !m_Triggered)
            InitialiseServices();
    }

    void FirebaseInitialisationService::InitialiseServices()
    {
        // A service may add another while it is told; that one is told at once.
        const std::vector<IFirebaseService*> services = m_ServicesToInit;
        for (IFirebaseService* service : services)
            service->OnFirebaseInitialised();
        // Set only after the whole walk. If a service throws, the flag stays false and the next
        // tick also tells those already reached, so they must accept a repeated call.
        m_Triggered = true;
    }

    FirebaseAnalyticsService::FirebaseAnalyticsService(IFirebaseAnalyticsBridge* bridge) : m_Bridge(bridge) {}

    void FirebaseAnalyticsService::OnFirebaseInitialised()
    {
        // Flag and bridge are set before the replay, so an event logged during it goes straight to
        // the bridge instead of growing the list being walked.
        m_Initialised = true;
        m_Bridge = GetFirebaseBridge();
        LogCashed();
        // Looks up the type of the actual object, so the log names the concrete subclass.
        Logging::LoggingConfiguration::GetLogger<FirebaseAnalyticsService>().Debug(
            "Initialised {}", Engine::Reflect::TypeNames::Simple(typeid(*this)));
    }

    void FirebaseAnalyticsService::LogCashed()
    {
        // Without a bridge the records stay stored for a later call.
        if (m_Bridge == nullptr)
            return;
        for (const EventRecord& record : m_EventCashe)
        {
            if (record.Parameters.empty())
                m_Bridge->LogEvent(record.EventName);
            else
                m_Bridge->LogEvent(record.EventName, record.Parameters);
        }
        m_EventCashe.clear();
    }

    void FirebaseAnalyticsService::LogEvent(const std::string& eventName)
    {
        // Both conditions count: a bridge given at construction gets nothing from here before
        // initialisation, and a null bridge afterwards keeps events in the cache.
        if (!m_Initialised || m_Bridge == nullptr)
        {
            m_EventCashe.push_back(EventRecord{eventName, {}});
            return;
        }
        m_Bridge->LogEvent(eventName);
    }

    void FirebaseAnalyticsService::LogEvent(const std::string& eventName, const std::string& parameter,
                                            const LogValue& value)
    {
        if (!m_Initialised || m_Bridge == nullptr)
        {
            // Stored as a list of one, so the replay sends it through the bridge's list overload,
            // not the single-parameter one.
            m_EventCashe.push_back(EventRecord{eventName, {LogParameter{parameter, value}}});
            return;
        }
        m_Bridge->LogEvent(eventName, parameter, value);
    }

    void FirebaseAnalyticsService::LogEvent(const std::string& eventName, const std::vector<LogParameter>& parameters)
    {
        if (!m_Initialised || m_Bridge == nullptr)
        {
            m_EventCashe.push_back(EventRecord{eventName, parameters});
            return;
        }
        m_Bridge->LogEvent(eventName, parameters);
    }
} // namespace Korvel::Framework::FirebaseBridge::FirebaseServices
