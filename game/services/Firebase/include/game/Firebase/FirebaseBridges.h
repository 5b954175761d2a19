#pragma once

#include "framework/FirebaseBridge/FirebaseServices.h"

namespace Scripts::Runtime::Firebase
{
    namespace Bridge = Korvel::Framework::FirebaseBridge::FirebaseServices;

    // The SDK's dependency check.
    class FirebaseInitialisationBridge final : public Bridge::IFirebaseInitialisationBridge
    {
    public:
        Engine::Task<Bridge::FirebaseResult> CheckAndFixDependenciesAsync() override;
    };

    // The SDK's analytics.
    class FirebaseAnalyticsBridge final : public Bridge::IFirebaseAnalyticsBridge
    {
    public:
        void LogEvent(const std::string& eventName) override;
        void LogEvent(const std::string& eventName, const std::string& parameter,
                      const Bridge::LogValue& value) override;
        void LogEvent(const std::string& eventName, const std::vector<Bridge::LogParameter>& parameters) override;
    };

    // Analytics over the SDK, holding events back until the SDK is ready.
    class FirebaseAnalyticsServiceImpl final : public Bridge::FirebaseAnalyticsService
    {
    protected:
        Bridge::IFirebaseAnalyticsBridge* GetFirebaseBridge() override { return &m_Bridge; }

    private:
        FirebaseAnalyticsBridge m_Bridge;
    };

    // Says when the SDK is ready.
    class FirebaseInitCheckService final : public Bridge::IFirebaseService
    {
    public:
        void OnFirebaseInitialised() override;
    };
} // namespace Scripts::Runtime::Firebase
