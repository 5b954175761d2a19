#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Analytics/AnalyticsEvent.h"
#include "game/Analytics/IAnalyticsEventProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Core
{
    class IConnectivityService;
}

namespace Scripts::Runtime::Analytics
{
    class AppsFlyerSettings;

    // Where tracked events go.
    class IAnalyticsBackend
    {
    public:
        virtual ~IAnalyticsBackend() = default;
        virtual void Send(const AnalyticsEvent& analyticsEvent) = 0;
    };

    class IAnalyticsService : public Korvel::Framework::Core::IService, public IAnalyticsEventProvider
    {
    public:
        ENGINE_DECLARE_BASES(IAnalyticsService, Korvel::Framework::Core::IService, IAnalyticsEventProvider);

        // The player's analytics identity: kept in the preference KorvIdPrefName, made once
        // from the device identifier.
        virtual std::string KorvId() = 0;
        // Makes kvid the identity; the back-ends are told only when setBackends.
        virtual void SetKorvId(const std::string& kvid, bool setBackends) = 0;
        // The analytics session of this run.
        virtual std::string GetSessionId() = 0;

        static constexpr const char* KorvIdPrefName = "og_daat_rxLtxM";
    };

    // The analytics service. Its only backend on the desktop is the log: each event is one
    // line "analytics: <event>" (the real backends would send it to the analytics and
    // attribution services).
    class AnalyticsService final : public IAnalyticsService
    {
    public:
        ENGINE_DECLARE_BASES(AnalyticsService, IAnalyticsService);

        explicit AnalyticsService(const AppsFlyerSettings* appsFlyerSettings);

        // Creates the backends once.
        void EnsureBackendsCreated();
        AnalyticsEvent Event(std::string name) override;
        // Events tracked before the backends exist are lost, as nothing could send them.
        void Send(const AnalyticsEvent& analyticsEvent) override;
        std::string KorvId() override;
        void SetKorvId(const std::string& kvid, bool setBackends) override;
        std::string GetSessionId() override;

    private:
        const AppsFlyerSettings* m_AppsFlyerSettings;
        std::string m_KorvId;
        std::string m_SessionId;
        std::vector<std::unique_ptr<IAnalyticsBackend>> m_Backends;
    };

    // The application, platform and device parameters.
    void AddSystemInfoParams(AnalyticsEvent& analyticsEvent);
    // "network_type", "connectivity_state", "is_connected", "last_latency", "last_latency_age".
    void AddConnectivityParams(AnalyticsEvent& analyticsEvent,
                               const Korvel::Framework::Core::IConnectivityService* connectivity);
} // namespace Scripts::Runtime::Analytics
