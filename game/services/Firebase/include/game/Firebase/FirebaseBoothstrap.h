#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "framework/FirebaseBridge/FirebaseMonoBootstrap.h"
#include "game/Firebase/FirebaseBridges.h"
#include "game/Firebase/FirebaseRemoteConfig.h"
#include "game/Firebase/FirebaseService.h"

#include <memory>

namespace Korvel::Framework::Persistence
{
    class IPersistenceManager;
}

namespace Scripts::Runtime::Firebase
{
    // The game's cloud SDK bootstrap component: it brings the SDK up and holds the SDK's
    // remote-configuration store, the analytics and the cloud-save service, each told once the
    // SDK's dependency check has passed. The start waits in InitializeAsync until the
    // cloud-save service has read the cloud's copy of the profile.
    class FirebaseBoothstrap : public Bridge::FirebaseMonoBootstrap<FirebaseBoothstrap>
    {
    public:
        // The bootstrap of the running start-up scene, or null.
        static FirebaseBoothstrap* Instance();

        // The dependency check, the remote-configuration settings, then the wait until the
        // cloud-save service is initialised. A failed or throwing check is logged and the
        // cloud save starts local, as with no record. std::runtime_error when the cloud save's
        // id salt is not 16 characters; a cancelled token ends the wait with OperationCanceled.
        Engine::Task<> InitializeAsync(Engine::CancellationToken token);
        bool IsInitialized() const { return *m_Initialized; }

        // Null before InitializeAsync.
        FirebaseRemoteConfig* RemoteConfig() const { return m_RemoteConfig->get(); }
        FirebaseService* FirebasePersistentService() const { return m_Service->get(); }
        FirebaseAnalyticsServiceImpl* FirebaseAnalytics() const { return m_Analytics->get(); }
        // Awaits the cloud-save service's Clear; an error is logged ("Can not clear data ...")
        // and not passed on.
        Engine::Task<> ClearData(bool quit);
        // Registers nothing.
        void RegisterToPersistenceManager(Korvel::Framework::Persistence::IPersistenceManager& manager);

        // Designer fields (the SDK's defaults, in seconds).
        double m_FetchTimeoutSeconds = 30;
        double m_MinimumFetchIntervalSeconds = 3600;

    protected:
        void Awake() override;
        void OnDestroy() override;
        // Starts the cloud-save service's pause handling; nothing waits for it.
        void OnApplicationPause(bool paused) override;
        Bridge::IFirebaseInitialisationBridge& GetProjectBridge() override { return m_ProjectBridge; }
        void CreateFirebaseServices() override;

    private:
        FirebaseInitialisationBridge m_ProjectBridge;
        Engine::Transient<std::unique_ptr<FirebaseInitCheckService>> m_InitCheck;
        Engine::Transient<std::unique_ptr<FirebaseAnalyticsServiceImpl>> m_Analytics;
        Engine::Transient<std::unique_ptr<FirebaseRemoteConfig>> m_RemoteConfig;
        Engine::Transient<std::unique_ptr<FirebaseService>> m_Service;
        Engine::Transient<bool> m_Initialized;
    };
} // namespace Scripts::Runtime::Firebase

#include "engine/reflect/Describe.h"

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Firebase::FirebaseBoothstrap>()
{
    using T = Scripts::Runtime::Firebase::FirebaseBoothstrap;
    return Record<T>("FirebaseBoothstrap")
        .Field("m_FetchTimeoutSeconds", &T::m_FetchTimeoutSeconds)
        .Field("m_MinimumFetchIntervalSeconds", &T::m_MinimumFetchIntervalSeconds);
}
