/*
 * Starts the cloud SDK's services and owns them for as long as the component lives. Awake makes
 * the cloud-save service, CreateFirebaseServices adds the other two and registers all three, and
 * InitializeAsync runs the registered initialisation before it builds the remote-configuration
 * store. ClearData works on the cloud-save service alone. A file-wide pointer lets other code find
 * the component.
 */
#include "game/Firebase/FirebaseBoothstrap.h"

#include "engine/runtime/Application.h"
#include "engine/storage/DataPaths.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/StandIns.h"
#include "game/Firebase/FirebaseRemoteConfig.h"
#include "game/Firebase/FirebaseService.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Firebase
{
    namespace
    {
        FirebaseBoothstrap* s_Instance = nullptr;
    }

    FirebaseBoothstrap* FirebaseBoothstrap::Instance()
    {
        return s_Instance;
    }

    void FirebaseBoothstrap::Awake()
    {
        // The component that woke last is the one Instance returns.
        s_Instance = this;
        *m_Service = std::make_unique<FirebaseService>();
        // CreateFirebaseServices registers the pointer held in m_Service, so the service has to
        // exist before the base class runs.
        FirebaseMonoBootstrap::Awake();
    }

    void FirebaseBoothstrap::CreateFirebaseServices()
    {
        *m_InitCheck = std::make_unique<FirebaseInitCheckService>();
        *m_Analytics = std::make_unique<ZelvanFirebaseAnalyticsService>();
        // Plain pointers are handed over while this component keeps ownership, so the services
        // must not be replaced once they are registered.
        InitializationService()->AddService(m_InitCheck->get());
        InitializationService()->AddService(m_Analytics->get());
        InitializationService()->AddService(m_Service->get());
    }

    void FirebaseBoothstrap::OnDestroy()
    {
        // A newer component may have taken the pointer since, and its entry must survive the end
        // of this one.
        if (s_Instance == this)
            s_Instance = nullptr;
    }

    Engine::Task<> FirebaseBoothstrap::InitializeAsync(Engine::CancellationToken token)
    {
        // Cancellation is checked at entry only; past this point the token is not looked at again.
        token.ThrowIfCancellationRequested();
        // The flag is set last, so once IsInitialized is true RemoteConfig is not null. If the
        // initialisation throws, the flag stays false and a later call tries again.
        if (!*m_Initialized)
        {
            Boothstrap::StandIns::Say("cloud SDK",
                                      "no cloud SDK on the desktop: its dependency check passes, analytics "
                                      "go to the log and remote values come from the data folder");
            co_await InitializationService()->Initialise();
            std::optional<std::filesystem::path> folder;
            // A missing data folder is not fatal: the store is then built with no folder and
            // start-up goes on.
            try
            {
                folder = Engine::Storage::DataPaths::Persistent();
            }
            catch (const std::exception& error)
            {
                LoggingConfiguration::GetLogger<FirebaseBoothstrap>().Warning(
                    "cloud SDK: no data folder for the remote values: {}", error.what());
            }
            *m_RemoteConfig = std::make_unique<FirebaseRemoteConfig>(std::move(folder));
            (*m_RemoteConfig)->FetchTimeoutSeconds = m_FetchTimeoutSeconds;
            (*m_RemoteConfig)->MinimumFetchIntervalSeconds = m_MinimumFetchIntervalSeconds;
            *m_Initialized = true;
        }
    }

    Engine::Task<> FirebaseBoothstrap::ClearData(bool quit)
    {
        try
        {
            FirebaseService* service = FirebasePersistentService();
            // This is the service's own flag, set by its Initialize, and not the one
            // InitializeAsync sets here.
            if (service != nullptr && service->IsInitialized())
                service->ClearLocalData();
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<FirebaseBoothstrap>().Error("Can not clear data {}", error.what());
        }
        // Outside the try block, so a clearing that failed with a logged error still leads to the
        // requested quit.
        if (quit)
            Engine::Application::RequestQuit();
        // Nothing is awaited here, so this statement is what makes the function a coroutine.
        co_return;
    }

    void FirebaseBoothstrap::RegisterToPersistenceManager(Korvel::Framework::Persistence::IPersistenceManager&) {}
} // namespace Scripts::Runtime::Firebase
