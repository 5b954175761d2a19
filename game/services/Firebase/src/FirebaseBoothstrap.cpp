/*
 * Creates the cloud services, starts them and holds the game's start until the cloud save is
 * ready. CreateFirebaseServices has to run before InitializeAsync, which throws without a cloud
 * save service. InitializeAsync runs the SDK's check and sets up the remote values once, then
 * waits for the service on any call that finds it not yet initialized. A failed check does not
 * stop the start: the service is told to begin with local data instead.
 */
#include "game/Firebase/FirebaseBoothstrap.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataPaths.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/StandIns.h"
#include "game/Firebase/CloudSaveSettings.h"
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
        s_Instance = this;
        FirebaseMonoBootstrap::Awake();
    }

    // The members own the services and the initialization service gets plain pointers to them. The
    // salt is read from the settings here, so those must be set before this runs.
    void FirebaseBoothstrap::CreateFirebaseServices()
    {
        *m_InitCheck = std::make_unique<FirebaseInitCheckService>();
        *m_Analytics = std::make_unique<FirebaseAnalyticsServiceImpl>();
        *m_Service = std::make_unique<FirebaseService>(true, CloudSaveSettings::Current().Salt);
        InitializationService()->AddService(m_InitCheck->get());
        InitializationService()->AddService(m_Analytics->get());
        InitializationService()->AddService(m_Service->get());
    }

    void FirebaseBoothstrap::OnDestroy()
    {
        // Another instance may have taken the pointer in its own Awake; it must not be cleared
        // when an older one goes away.
        if (s_Instance == this)
            s_Instance = nullptr;
    }

    void FirebaseBoothstrap::OnApplicationPause(bool paused)
    {
        // The pause work is started and not awaited, since this callback is not a coroutine.
        if (FirebaseService* service = FirebasePersistentService())
            service->OnPause(paused).Forget();
    }

    Engine::Task<> FirebaseBoothstrap::InitializeAsync(Engine::CancellationToken token)
    {
        token.ThrowIfCancellationRequested();
        FirebaseService* service = FirebasePersistentService();
        if (service == nullptr)
            throw std::logic_error("The cloud SDK bootstrap has no cloud-save service.");
        // The flag is set at the end of this block, so a wrong salt or a cancellation leaves it
        // unset and the next call goes through the whole setup again. An unavailable SDK does set
        // it, and the check is then not repeated.
        if (!*m_Initialized)
        {
            CloudSaveSettings::CheckSalt(CloudSaveSettings::Current().Salt);
            Boothstrap::StandIns::Say("cloud SDK",
                                      "no cloud SDK on the desktop: its dependency check passes, analytics go to the "
                                      "log and remote values come from the data folder; sign-in and the database "
                                      "talk to the cloud address");
            bool ready = false;
            try
            {
                ready = co_await InitializationService()->Initialise().WithCancellation(token) ==
                        Bridge::FirebaseResult::Sucess;
            }
            catch (const Engine::OperationCanceled&)
            {
                // Cancellation is passed on to the caller here instead of being logged below as a
                // failed check and answered with a local start.
                throw;
            }
            catch (const std::exception& error)
            {
                LoggingConfiguration::GetLogger<FirebaseBoothstrap>().Error(
                    "cloud SDK: the dependency check failed: {}", error.what());
            }
            // Reached both when the check threw and when it returned something other than success.
            if (!ready)
            {
                // Without the SDK the queued services are never told; the cloud save starts
                // local, as if the cloud had no record.
                LoggingConfiguration::GetLogger<FirebaseBoothstrap>().Error(
                    "cloud SDK: not available; the game goes on with the saved keys of this device");
                service->StartLocal();
            }
            // Stays empty when the data folder cannot be found; the remote config is still
            // created, just without a folder.
            std::optional<std::filesystem::path> folder;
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
        if (!service->Initialized())
        {
            // The frame is noted before the wait, so the second await counts from when waiting
            // began and not from when the service finished.
            const int64_t began = Engine::Time::FrameCount();
            co_await service->WhenInitialized().WithCancellation(token);
            co_await Engine::NextUpdateAfter(began, token);
        }
        // Catches a cancellation that came in on the path where the service was already
        // initialized and nothing was awaited.
        token.ThrowIfCancellationRequested();
    }

    Engine::Task<> FirebaseBoothstrap::ClearData(bool quit)
    {
        try
        {
            // Without a service there is nothing to clear and the task simply completes. Failures
            // are logged and not passed on, so a caller cannot tell from the task whether the data
            // was cleared.
            if (FirebaseService* service = FirebasePersistentService())
                co_await service->Clear(quit);
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<FirebaseBoothstrap>().Error("Can not clear data {}", error.what());
        }
    }

    // Registers nothing with the manager.
    void FirebaseBoothstrap::RegisterToPersistenceManager(Korvel::Framework::Persistence::IPersistenceManager&) {}
} // namespace Scripts::Runtime::Firebase
