#include "game/Analytics/AnalyticsService.h"
#include "game/Analytics/IAnalyticsEventProvider.h"

#include "engine/platform/Device.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Culture.h"
#include "framework/Connectivity/ConnectivityService.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/StandIns.h"

#include <sys/utsname.h>

namespace Scripts::Runtime::Analytics
{
    namespace
    {
        std::string ValueText(const AnalyticsValue& value)
        {
            const auto& culture = Engine::Text::Culture::Invariant();
            if (std::holds_alternative<std::nullptr_t>(value))
                return "null";
            if (const bool* flag = std::get_if<bool>(&value))
                return *flag ? "true" : "false";
            if (const int64_t* number = std::get_if<int64_t>(&value))
                return culture.Format(*number);
            if (const double* number = std::get_if<double>(&value))
                return culture.Format(*number);
            return std::get<std::string>(value);
        }

        // Analytics go to the log on the desktop.
        class LogBackend final : public IAnalyticsBackend
        {
        public:
            void Send(const AnalyticsEvent& analyticsEvent) override
            {
                Boothstrap::StandIns::Say("analytics", analyticsEvent.ToString());
            }
        };
    } // namespace

    AnalyticsEvent& AnalyticsEvent::AddParam(std::string name, AnalyticsValue value)
    {
        m_Params.emplace_back(std::move(name), std::move(value));
        return *this;
    }

    AnalyticsEvent& AnalyticsEvent::AddParam(std::string name, const char* value)
    {
        if (value == nullptr)
            return AddParam(std::move(name), AnalyticsValue(nullptr));
        return AddParam(std::move(name), AnalyticsValue(std::string(value)));
    }

    void AnalyticsEvent::Track()
    {
        if (m_Service != nullptr)
            m_Service->Send(*this);
    }

    std::string AnalyticsEvent::ToString() const
    {
        std::string text = m_Name;
        for (size_t i = 0; i < m_Params.size(); ++i)
        {
            text += i == 0 ? ": " : ", ";
            text += m_Params[i].first + "=" + ValueText(m_Params[i].second);
        }
        return text;
    }

    AnalyticsService::AnalyticsService(const AppsFlyerSettings* appsFlyerSettings)
        : m_AppsFlyerSettings(appsFlyerSettings)
    {
    }

    std::string AnalyticsService::KorvId()
    {
        if (!m_KorvId.empty())
            return m_KorvId;
        m_KorvId = Engine::Storage::Prefs::GetString(KorvIdPrefName);
        if (m_KorvId.empty())
        {
            // No advertising id on the desktop: the device identifier stands in.
            m_KorvId = Engine::Platform::Device::UniqueIdentifier();
            Engine::Storage::Prefs::SetString(KorvIdPrefName, m_KorvId);
        }
        return m_KorvId;
    }

    void AnalyticsService::SetKorvId(const std::string& kvid, bool setBackends)
    {
        m_KorvId = kvid;
        Engine::Storage::Prefs::SetString(KorvIdPrefName, kvid);
        if (setBackends)
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger("Analytics")
                .Info("analytics: the back-ends' user id is now {}", kvid);
    }

    std::string AnalyticsService::GetSessionId()
    {
        if (m_SessionId.empty())
            m_SessionId = Engine::Platform::Device::UniqueIdentifier() + "-" +
                          std::to_string(static_cast<int64_t>(Engine::Time::RealtimeAsDouble() * 1000));
        return m_SessionId;
    }

    void AnalyticsService::EnsureBackendsCreated()
    {
        if (!m_Backends.empty())
            return;
        m_Backends.push_back(std::make_unique<LogBackend>());
    }

    AnalyticsEvent AnalyticsService::Event(std::string name)
    {
        return AnalyticsEvent(this, std::move(name));
    }

    void AnalyticsService::Send(const AnalyticsEvent& analyticsEvent)
    {
        for (const auto& backend : m_Backends)
            backend->Send(analyticsEvent);
    }

    void AddSystemInfoParams(AnalyticsEvent& analyticsEvent)
    {
        std::string os = "Linux";
        struct utsname name = {};
        if (uname(&name) == 0)
            os = std::string(name.sysname) + " " + name.release;
        analyticsEvent.AddParam("app_version", Engine::Application::Version())
            .AddParam("app_build", Engine::Application::VersionCode())
            .AddParam("platform", "Desktop")
            .AddParam("device_model", "Desktop")
            .AddParam("os", os);
    }

    void AddConnectivityParams(AnalyticsEvent& analyticsEvent,
                               const Korvel::Framework::Core::IConnectivityService* connectivity)
    {
        using Korvel::Framework::Core::ConnectivityState;
        analyticsEvent.AddParam("network_type", Korvel::Framework::Core::ConnectivityService::NetworkType());
        if (connectivity == nullptr)
        {
            analyticsEvent.AddParam("connectivity_state", nullptr)
                .AddParam("is_connected", false)
                .AddParam("last_latency", nullptr)
                .AddParam("last_latency_age", nullptr);
            return;
        }
        std::string state;
        switch (connectivity->CurrentState())
        {
        case ConnectivityState::Unreachable:
            state = "Unreachable";
            break;
        case ConnectivityState::ReachableNoInternet:
            state = "ReachableNoInternet";
            break;
        case ConnectivityState::Connected:
            state = "Connected";
            break;
        }
        const double age = Engine::Time::RealtimeAsDouble() - connectivity->LastResponseTime();
        analyticsEvent.AddParam("connectivity_state", state)
            .AddParam("is_connected", connectivity->IsConnected())
            .AddParam("last_latency", connectivity->LastResponseLatency())
            .AddParam("last_latency_age", age);
    }
} // namespace Scripts::Runtime::Analytics
