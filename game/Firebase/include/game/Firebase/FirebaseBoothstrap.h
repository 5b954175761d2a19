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
    // remote-configuration store, the analytics and the cloud-save service, each held back
    // until the SDK's dependency check has passed.
    class FirebaseBoothstrap : public Bridge::FirebaseMonoBootstrap<FirebaseBoothstrap>
    {
    public:
        // The bootstrap of the running start-up scene, or null.
        static FirebaseBoothstrap* Instance();

        Engine::Task<> InitializeAsync(Engine::CancellationToken token);
        bool IsInitialized() const { return *m_Initialized; }

        // Null before InitializeAsync.
        FirebaseRemoteConfig* RemoteConfig() const { return m_RemoteConfig->get(); }
        FirebaseService* FirebasePersistentService() const { return m_Service->get(); }
        ZelvanFirebaseAnalyticsService* Analytics() const { return m_Analytics->get(); }
        // Clears the profile when the cloud-save service is initialised: its cloud copy and every
        // local key but the identity values it keeps (FirebaseService::ClearLocalData). Errors are
        // logged ("Can not clear data ...") and not passed on. Quits the application after it when
        // asked.
        Engine::Task<> ClearData(bool quit);
        // Registers nothing.
        void RegisterToPersistenceManager(Korvel::Framework::Persistence::IPersistenceManager& manager);

        // Designer fields (the SDK's defaults, in seconds).
        double m_FetchTimeoutSeconds = 30;
        double m_MinimumFetchIntervalSeconds = 3600;

    protected:
        void Awake() override;
        void OnDestroy() override;
        Bridge::IFirebaseInitialisationBridge& GetProjectBridge() override { return m_ProjectBridge; }
        void CreateFirebaseServices() override;

    private:
        FirebaseInitialisationBridge m_ProjectBridge;
        Engine::Transient<std::unique_ptr<FirebaseInitCheckService>> m_InitCheck;
        Engine::Transient<std::unique_ptr<ZelvanFirebaseAnalyticsService>> m_Analytics;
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
