/*
 * Runs the game from its start to its end: Awake creates the service container and collects the
 * installers, Start launches two coroutines, and Update ticks the services while the game state
 * reports a running game. One coroutine is the start flow, from consent and connection through
 * settings, downloads and scenes to the first screen; the other keeps checking the connection and
 * sets the status icon. Both work on the shared Running object and get one quit token, cancelled
 * on quit or destruction. Scene services pass through registration, initialization and start in
 * that order, so that they can find each other before they begin work.
 */
#include "game/Boothstrap/ZelvanGameContext.h"

#include "ReportStartFailure.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/text/Culture.h"
#include "framework/Cmp/GoogleConsentService.h"
#include "framework/Connectivity/ConnectivityService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/Log.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "framework/Settings/Guid.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Analytics/AppsFlyerSettings.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/Boothstrap/ConnectivityStatusIcon.h"
#include "game/Boothstrap/PlatformSettings.h"
#include "game/Boothstrap/SceneLoader.h"
#include "game/Boothstrap/SceneLoadingBar.h"
#include "game/Boothstrap/SceneRoot.h"
#include "game/Boothstrap/ZelvanGameState.h"
#include "game/BoothstrapCore/ICommandService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/BoothstrapCore/RunningGameContext.h"
#include "game/BoothstrapCore/StandIns.h"
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"
#include "game/Campaing/CampaignService.h"
#include "game/Events/ChannelId.h"
#include "game/Firebase/FirebaseBoothstrap.h"
#include "game/Firebase/FirebaseService.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapScreen.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/ZelvanScreenHolder.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/SignIn/PlayerIdentityService.h"
#include "game/Utils/IServiceLocatorExtension.h"
#include "game/Utils/SizeFormatter.h"
#include "game/Utils/TaskExtension.h"

#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <utility>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Boothstrap
{
    using Korvel::Framework::Core::ConnectivityService;
    using Korvel::Framework::Core::ConnectivityState;
    using Korvel::Framework::Core::IService;
    using Korvel::Framework::Core::Messages;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<IService>;
    using Utils::IServiceLocatorExtension::GetAsync;
    using Utils::TaskExtension::MakeCancellable;

    namespace
    {
        ZelvanGameContext* s_Instance = nullptr;

        // How long the flow waits for a service that registers late before it gives up.
        constexpr double LateServiceSeconds = 10.0;

        // The late-registration lookup, bounded: a service that never comes (its installer is
        // missing or failed) ends the flow with an error instead of holding it for ever.
        template <typename T>
        Engine::Task<T*> LateService(const Korvel::Framework::Core::ILocator<IService>& locator,
                                     Engine::CancellationToken quit, const char* what)
        {
            // Linked to the quit token, so the wait ends on a quit as well as on the timeout.
            Engine::CancellationTokenSource timeout = Engine::CancellationTokenSource::Linked(quit);
            timeout.CancelAfter(LateServiceSeconds);
            T* service = co_await GetAsync<T>(locator, timeout.Token());
            // A quit must be told apart from a timeout first. Otherwise a service that is merely
            // not there yet when the player quits would be reported as one that never registered.
            quit.ThrowIfCancellationRequested();
            if (service == nullptr)
                throw std::runtime_error(std::string("The ") + what + " was not registered within " +
                                         Engine::Text::Culture::Invariant().Format(LateServiceSeconds) +
                                         " s; the start cannot go on.");
            co_return service;
        }

        std::string DownloadText(const AssetDelivery::ZelvanAssetDeliveryOperation& operation)
        {
            return Utils::SizeFormatter::Format("Downloading Content", operation.TotalSize, operation.Progress(),
                                                "...");
        }
    } // namespace

    // The state of one run, made in Awake. Fields are destroyed from the bottom up, so the two
    // tasks go before the services they work with, and the container goes last.
    struct ZelvanGameContext::Running
    {
        std::unique_ptr<Container> DependencyManager;
        std::unique_ptr<Korvel::Framework::Core::DependencyLocator<Engine::RootType>> GeneralLocator;
        std::unique_ptr<ZelvanGameState> GameState;
        std::unique_ptr<Engine::CancellationTokenSource> AppQuitCancellationTokenSource;
        std::unique_ptr<ConnectivityService> Connectivity;
        std::unique_ptr<SignIn::PlayerIdentityService> PlayerIdentity;
        std::shared_ptr<Commands::Commands::NoInternetCommand> NoInternetCommand;
        std::unique_ptr<RemoteConfig::ZelvanRemoteConfigService> RemoteConfig;
        std::unique_ptr<Analytics::AnalyticsService> Analytics;
        std::shared_ptr<Analytics::AppsFlyerSettings> AppsFlyerSettings;
        std::vector<Engine::ObjectRef<IServiceInstaller<IZelvanGameContext>>> IndependentServicesInstaller;
        std::vector<Engine::ObjectRef<Korvel::Framework::Core::IUpdateable>> Updates;
        Engine::Task<> Flow;
        Engine::Task<> Watch;
        // While the flow waits for a connection, and whether the log said there is none.
        bool WaitingForConnection = false;
        bool NoConnectionLogged = false;
    };

    ZelvanGameContext* ZelvanGameContext::Instance()
    {
        return s_Instance;
    }

    // For callers that cannot go on without a run: throws before Awake. GameState, GeneralLocator
    // and Connectivity test m_Running themselves and give null instead.
    ZelvanGameContext::Running& ZelvanGameContext::Run() const
    {
        if (!*m_Running)
            throw std::logic_error("The game context is used before the engine created it.");
        return **m_Running;
    }

    Korvel::Framework::Core::ILocator<IService>& ZelvanGameContext::ServiceLocator() const
    {
        return *Run().DependencyManager;
    }

    IZelvanGameState* ZelvanGameContext::GameState() const
    {
        return *m_Running ? (*m_Running)->GameState.get() : nullptr;
    }

    Korvel::Framework::Core::ILocator<Engine::RootType>* ZelvanGameContext::GeneralLocator() const
    {
        return *m_Running ? (*m_Running)->GeneralLocator.get() : nullptr;
    }

    Korvel::Framework::Services::IDependencyManager<IService>& ZelvanGameContext::DependencyManager() const
    {
        return *Run().DependencyManager;
    }

    // Before Start this is a default-constructed task and no error; before Awake the call throws
    // in Run.
    const Engine::Task<>& ZelvanGameContext::StartFlow() const
    {
        return Run().Flow;
    }

    const Engine::Task<>& ZelvanGameContext::ConnectivityWatch() const
    {
        return Run().Watch;
    }

    ConnectivityService* ZelvanGameContext::Connectivity() const
    {
        return *m_Running ? (*m_Running)->Connectivity.get() : nullptr;
    }

    // --- lifecycle ---

    void ZelvanGameContext::Awake()
    {
        auto running = std::make_shared<Running>();
        // From the next line on ServiceLocator and DependencyManager can be used, before Start has
        // made the rest of the run.
        running->DependencyManager = std::make_unique<Container>(*this, false, true);
        *m_Running = running;
#ifdef NDEBUG
        Korvel::Framework::Core::Logging::Log::ENABLED = false;
#else
        Korvel::Framework::Core::Logging::Log::ENABLED = true;
#endif
        // Kept as object references and tested again in each later pass, since an installer may be
        // gone by then.
        for (auto* installer : Owner()->GetComponentsInChildren<IServiceInstaller<IZelvanGameContext>>())
            running->IndependentServicesInstaller.emplace_back(installer);
        s_Instance = this;
        RunningGameContext::Set(this);
        // The scene may bring the icon in with another state; it stays hidden until the watch has
        // its first result.
        if (auto* icon = m_ConnectivityStatusIcon.Get();
            icon != nullptr && icon->State() != ConnectivityIconState::Hidden)
            icon->SetState(ConnectivityIconState::Hidden);
    }

    void ZelvanGameContext::Start()
    {
        Running& running = Run();
        // The device screen never sleeps.
        Engine::Application::SetSleepTimeout(-1);
        running.GameState = std::make_unique<ZelvanGameState>(*this);
        running.AppQuitCancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
        const auto& probes = PlatformSettings::Current().ProbeAddresses;
        // An empty address list from the platform settings is passed as no list at all, not as a
        // list with nothing in it.
        running.Connectivity = std::make_unique<ConnectivityService>(
            5, 3.0, probes.empty() ? std::nullopt : std::optional<std::vector<std::string>>(probes));
        running.PlayerIdentity = std::make_unique<SignIn::PlayerIdentityService>();

        // Both tasks below use the objects made above from their first lines on, so nothing of
        // that may move below this point. They share the one token and thus end together.
        const Engine::CancellationToken token = running.AppQuitCancellationTokenSource->Token();
        running.Watch = ConnectivityWatchAsync(token);
        // No one awaits the watch, so it is let go here; the handle stays in Running for
        // ConnectivityWatch to hand out.
        running.Watch.Forget();
        running.Flow = StartGameFlowAsync(token);
        ReportStartFailureAsync(running.Flow).Forget();
    }

    void ZelvanGameContext::Update()
    {
        if (!*m_Running)
            return;
        Running& running = **m_Running;
        // Until the state reports a running game, neither the container nor the updateables are
        // ticked, however many frames the start flow takes.
        if (!running.GameState || !running.GameState->GameRunning())
            return;
        running.DependencyManager->OnUpdate();
        // The loop walks a copy, since replacing the list during an OnUpdate would otherwise pull
        // it away from under the loop. Each reference is tested right before its call, because an
        // earlier target may have destroyed a later one.
        const auto updates = running.Updates;
        for (const auto& updateable : updates)
            if (auto* target = updateable.Get())
                target->OnUpdate();
    }

    void ZelvanGameContext::OnApplicationPause(bool paused)
    {
        // Going into the pause is published, coming back is not. APPLICATION_EXIT can therefore
        // come several times in one run and once more at the quit, and listeners have to cope with
        // the repeats.
        if (paused)
            Messages::Publish(Events::ChannelId::APPLICATION_EXIT);
    }

    void ZelvanGameContext::OnApplicationQuit()
    {
        if (*m_Running)
        {
            if (auto& source = (*m_Running)->AppQuitCancellationTokenSource; source && !source->IsDisposed())
            {
                // The flow and the watch end here, quietly.
                source->Cancel();
                // OnDestroy tests IsDisposed too, so a quit followed by the destruction does not
                // cancel the source a second time.
                source->Dispose();
            }
        }
        // Sent after the cancel, so listeners run when the flow and the watch have already been
        // told to stop. It is also sent when there is no run at all.
        Messages::Publish(Events::ChannelId::APPLICATION_EXIT);
    }

    void ZelvanGameContext::OnDestroy()
    {
        // After a restart a newer context may already have taken this place; the old one must not
        // clear it.
        if (s_Instance == this)
        {
            s_Instance = nullptr;
            RunningGameContext::Set(nullptr);
        }
        if (!*m_Running)
            return;
        Running& running = **m_Running;
        // Nothing the context started may go on into services that are going away (a restart
        // destroys the context without quitting).
        if (auto& source = running.AppQuitCancellationTokenSource; source && !source->IsDisposed())
        {
            source->Cancel();
            source->Dispose();
        }
        // Comes before the connectivity service and the attribution settings are let go, so
        // services can still reach them while they shut down.
        running.DependencyManager->Deinitialize();
        if (running.Connectivity)
        {
            running.Connectivity->Dispose();
            // The watch looks at this pointer after each check and leaves its loop once it is
            // null.
            running.Connectivity.reset();
        }
        // Filled only by a load that gave an asset, so the reference is not released without one.
        if (running.AppsFlyerSettings)
        {
            m_AppsFlyerSettings.ReleaseAsset();
            running.AppsFlyerSettings.reset();
        }
    }

    // --- the no-internet command ---

    Commands::Commands::NoInternetCommand& ZelvanGameContext::GetNoInternetCommand()
    {
        Running& running = Run();
        // Made on the first call and then reused by each wait of the flow. The token is picked at
        // that moment: a command made before Start would get an empty token, which the quit does
        // not reach.
        if (!running.NoInternetCommand)
        {
            Container* container = running.DependencyManager.get();
            const Engine::CancellationToken token = running.AppQuitCancellationTokenSource
                                                        ? running.AppQuitCancellationTokenSource->Token()
                                                        : Engine::CancellationToken();
            using Commands::TutorialCommands::CommandCategories;
            // The analytics service is looked up when the command asks for it and not now, because
            // the flow first waits for a connection long before that service is registered. The
            // raw container pointer holds because Running owns both the container and the command.
            running.NoInternetCommand = std::make_shared<Commands::Commands::NoInternetCommand>(
                9300,
                std::vector<CommandCategories>{CommandCategories::NoInternetPopup, CommandCategories::EnterMainScreen,
                                               CommandCategories::EnterMapScreen, CommandCategories::EnterCardScreen},
                m_NoInternetTexts, m_ErrorPopup.Get(),
                [container]() -> Analytics::IAnalyticsEventProvider*
                { return container->Get<Analytics::IAnalyticsService>(); },
                token);
        }
        return *running.NoInternetCommand;
    }

    Korvel::Framework::Core::DependencyDescriptor<Engine::RootType> ZelvanGameContext::CommandLocatorEntry()
    {
        return Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(this);
    }

    // --- the container passes ---

    void ZelvanGameContext::RegisterIndependentServices()
    {
        // Runs before the scenes are loaded, so an installer cannot count on services of a scene
        // root here; those come in RegisterSceneServices.
        const auto installers = Run().IndependentServicesInstaller;
        for (const auto& installer : installers)
            if (auto* target = installer.Get())
                target->RegisterServices(*this);
    }

    void ZelvanGameContext::RegisterSceneServices(const std::vector<ISceneRoot*>& sceneRoots)
    {
        // The roots are used without a null check, so the list from the scene loader must hold no
        // null.
        for (ISceneRoot* root : sceneRoots)
            root->RegisterServices(*this);
    }

    void ZelvanGameContext::OnAfterRegistration()
    {
        // Copies the descriptors known at this moment into a locator over the root type. A service
        // registered later is not in it unless this runs again. The new locator is filled before
        // it replaces the old one, so no caller sees it half full.
        Running& running = Run();
        auto general = std::make_unique<Korvel::Framework::Core::DependencyLocator<Engine::RootType>>(false);
        for (const Descriptor& service : running.DependencyManager->GetAllDescriptors<IService>())
            general->Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(service));
        running.GeneralLocator = std::move(general);
    }

    void ZelvanGameContext::InitializeSceneServices(const std::vector<ISceneRoot*>& sceneRoots)
    {
        // The installers come first, then the services in the container, then the scene roots. A
        // root can thus rely on initialized services, while an installer can set up its listeners
        // before the services initialize. Those without IInitializableContext are passed over.
        Running& running = Run();
        const auto installers = running.IndependentServicesInstaller;
        for (const auto& installer : installers)
            if (auto* initializable = dynamic_cast<IInitializableContext*>(installer.Get()))
                initializable->Initialize(*this);
        running.DependencyManager->Initialize();
        for (ISceneRoot* root : sceneRoots)
            if (auto* initializable = dynamic_cast<IInitializableContext*>(root))
                initializable->Initialize(*this);
    }

    void ZelvanGameContext::StartScenes(const std::vector<ISceneRoot*>& sceneRoots)
    {
        // Not the order of InitializeSceneServices: the container starts first, the scene roots
        // follow, and the installers come last. An installer's OnStart can therefore build on
        // started services and scenes.
        Running& running = Run();
        running.DependencyManager->Start();
        for (ISceneRoot* root : sceneRoots)
            if (auto* starteable = dynamic_cast<Korvel::Framework::Core::IStarteable*>(root))
                starteable->OnStart();
        const auto installers = running.IndependentServicesInstaller;
        for (const auto& installer : installers)
            if (auto* starteable = dynamic_cast<Korvel::Framework::Core::IStarteable*>(installer.Get()))
                starteable->OnStart();
    }

    void ZelvanGameContext::SetupUpdates(const std::vector<ISceneRoot*>& sceneRoots)
    {
        // Collects what Update calls after the container: installers first, then scene roots. The
        // list is built aside and moved in at the end, so a second call replaces it and no target
        // is ticked twice.
        Running& running = Run();
        std::vector<Engine::ObjectRef<Korvel::Framework::Core::IUpdateable>> updates;
        for (const auto& installer : running.IndependentServicesInstaller)
            if (auto* updateable = dynamic_cast<Korvel::Framework::Core::IUpdateable*>(installer.Get()))
                updates.emplace_back(updateable);
        for (ISceneRoot* root : sceneRoots)
            if (auto* updateable = dynamic_cast<Korvel::Framework::Core::IUpdateable*>(root))
                updates.emplace_back(updateable);
        running.Updates = std::move(updates);
    }

    // --- the start flow ---

    Engine::Task<> ZelvanGameContext::ShowCmpDialogAsync(Engine::CancellationToken token)
    {
        StandIns::Say("consent", "the consent SDK answers at once and requires no form on the desktop (stand-in)");
        // The result is ignored: the flow goes on whatever the player chose.
        auto consent = std::make_unique<Korvel::Framework::Cmp::Google::GoogleConsentService>();
        // The consent service lives in this coroutine's frame, which keeps it alive over both
        // waits and drops it afterwards.
        co_await consent->InitializeAsync(token);
        co_await consent->TryShowDialogAsync(token);
    }

    // Needs the screen holder from the loaded scenes and the started tutorial and progress
    // services, so the flow calls it after StartScenes.
    Engine::Task<> ZelvanGameContext::LoadFirstScreenAsync(Engine::CancellationToken token)
    {
        Running& running = Run();
        auto* holderLocator = running.DependencyManager->Get<Screens::IScreenHolderLocator>();
        auto* holder = dynamic_cast<Screens::ZelvanScreenHolder*>(
            holderLocator != nullptr ? holderLocator->GetScreenHolder() : nullptr);
        // One check for three cases: no locator, no holder, or a holder of another type.
        if (holder == nullptr)
            throw std::logic_error("No screen holder is loaded: the first screen cannot be shown.");
        // The show takes no token of its own, so MakeCancellable adds it; without that a quit
        // would have to wait until the screen is up.
        co_await MakeCancellable(holder->ShowFirstScreen<Scripts::Runtime::Screens::BattleScreen>(), token);

        const auto* tutorials = running.DependencyManager->Get<Tutorials::ITutorialManager>();
        const Tutorials::TutorialData* repairCastle =
            tutorials != nullptr ? tutorials->GetTutorialData(Tutorials::RepairCastle) : nullptr;
        const auto* progress = running.DependencyManager->Get<Arena::IBattleProgressService>();
        const int32_t maxArenaReached = progress != nullptr ? progress->MaxArenaReached() : 0;
        // Both conditions must hold, and a missing service counts as a new player: no tutorial
        // data and no progress service give null and 0, so the map opens. A completed tutorial, or
        // a highest arena of 1, is enough to stay on the hub.
        if ((repairCastle == nullptr || !repairCastle->Completed) && maxArenaReached == 0)
        {
            // A first-time player starts on the tutorial map, over the hub.
            const auto* maps =
                dynamic_cast<const Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings());
            Map::MapDefinition* tutorialMap = maps != nullptr ? maps->TutorialMap() : nullptr;
            if (tutorialMap == nullptr)
            {
                // Missing content must not keep the player out of the game.
                LoggingConfiguration::GetLogger<ZelvanGameContext>().Error(
                    "The maps settings name no tutorial map: the first run stays on the hub.");
                co_return;
            }
            Screens::MapScreenData data;
            data.MapSetup.Map = tutorialMap;
            data.Navigation = false;
            // With 0 battles fought the map comes up without its UI, with 1 it shows it. Without a
            // progress service the UI stays hidden.
            data.SetUiVisible = progress != nullptr && progress->Progress().BattlesFought > 0;
            data.SetPlusButtonsVisible = false;
            co_await MakeCancellable(holder->Show(Screens::MapScreen::ID, data, true)->WaitForShow(), token);
        }
    }

    Engine::Task<> ZelvanGameContext::TurnOffLoadingAsync(Engine::CancellationToken token)
    {
        // Delay takes seconds, so 500 milliseconds become 0.5. The cast matters, as a whole-number
        // division would turn 500 into 0.
        co_await Engine::Delay(static_cast<double>(m_LoadingClearDelayMilliseconds) / 1000.0, token);
        // Looked up after the delay, since the bar may be gone by then.
        if (auto* bar = m_LoadingBar.Get())
            bar->Finish();
    }

    // The steps build on each other, and each is awaited before the next begins. An exception ends
    // the flow where it is thrown and stays in the task; what was registered up to then is not
    // taken back here.
    Engine::Task<> ZelvanGameContext::StartGameFlowAsync(Engine::CancellationToken token)
    {
        Running& running = Run();
        Container& container = *running.DependencyManager;
        // An object reference and not a pointer, because the progress callbacks further down keep
        // a copy and test it before use: a report may arrive when the bar no longer exists.
        const Engine::ObjectRef<SceneLoadingBar> bar = m_LoadingBar;
        if (bar.Get() == nullptr)
            throw std::logic_error("The game context has no loading bar.");

        // The container gets raw pointers to these and to the remote config and analytics services
        // below. Running owns them, so they must stay there while the container can hand them out.
        container.Register(Descriptor(running.Connectivity.get()));
        container.Register(Descriptor(running.PlayerIdentity.get()));
        LoggingConfiguration::GetLogger<ZelvanGameContext>().Info("Start game flow");
        bar->SetProgress("Initializing...", 0);
        co_await bar->SetHintDetailsAsync(token).WithCancellation(token);

        co_await ShowCmpDialogAsync(token).WithCancellation(token);

        co_await WaitForConnectionAsync(token).WithCancellation(token);

        Firebase::FirebaseBoothstrap* bootstrap = m_FirebaseBootstrap.Get();
        if (bootstrap == nullptr)
            throw std::logic_error("The game context has no cloud SDK bootstrap.");
        co_await bootstrap->InitializeAsync(token).WithCancellation(token);

        // Asked again because the connection may have gone while the cloud SDK was starting, and
        // the remote config is next.
        co_await WaitForConnectionAsync(token).WithCancellation(token);

        running.RemoteConfig = std::make_unique<RemoteConfig::ZelvanRemoteConfigService>(m_DefaultConfig);
        co_await running.RemoteConfig->InitializeAsync(*bootstrap->RemoteConfig(), token).WithCancellation(token);
        // Registered after its initialization, so that no lookup finds the service before its
        // configuration has been fetched or defaulted.
        container.Register(Descriptor(running.RemoteConfig.get()));
        const RemoteConfig::RemoteConfiguration& config = *running.RemoteConfig->Config();

        Firebase::FirebaseService* cloudSave = bootstrap->FirebasePersistentService();
        // Without a cloud save service the bar gets an empty id.
        bar->SetUserId(cloudSave != nullptr ? cloudSave->DataId() : std::string());

        bar->SetProgress("Loading Settings...", 0.05f);
        // The reference is required: without the settings nothing can carry the switch.
        if (!m_AppsFlyerSettings.IsValidKey())
            throw std::runtime_error("The attribution settings reference '" + m_AppsFlyerSettings.Key() +
                                     "' names no asset.");
        const auto load = m_AppsFlyerSettings.LoadAssetAsync<Analytics::AppsFlyerSettings>();
        co_await load.Completion().WithCancellation(token);
        running.AppsFlyerSettings = load.Result();
        if (!running.AppsFlyerSettings)
            throw std::runtime_error("The attribution settings '" + m_AppsFlyerSettings.Key() +
                                     "' cannot be loaded: " + load.Error());
        // Written into the settings object before the analytics service is made from it, so the
        // switch is in place when the backends are created.
        running.AppsFlyerSettings->Roi360Enabled = config.Roi360Enabled;
        LoggingConfiguration::GetLogger<ZelvanGameContext>().Info(
            "#### ROI360: {}", Engine::Text::Culture::Current().Format(config.Roi360Enabled));
        // The variant name is the testing group as text, so group 2 asks for "2". The invariant
        // culture keeps that name the same in every player language. The settings are loaded
        // before the installers run, which may already read them.
        const std::string variant = Engine::Text::Culture::Invariant().Format(config.TestingGroup);
        if (Korvel::Framework::Settings::BaseSettingsManager::LoadSetting(variant) == nullptr)
            throw std::runtime_error("The designer settings (variant \"" + variant + "\") cannot be loaded.");

        bar->SetProgress("Registering Services...", 0.15f);
        RegisterIndependentServices();

        bar->SetProgress("Checking Content...", 0.2f);
        running.Analytics = std::make_unique<Analytics::AnalyticsService>(running.AppsFlyerSettings.get());
        // The backends have to exist before app_start, the first event, is tracked a few lines
        // down.
        running.Analytics->EnsureBackendsCreated();
        container.Register(Descriptor(running.Analytics.get()));
        {
            Analytics::AnalyticsEvent appStart = running.Analytics->Event("app_start");
            appStart.AddParam("build", BUILD)
                .AddParam("debug_menu", false)
                .AddParam("remote_config_version", config.Version);
            Analytics::AddSystemInfoParams(appStart);
            appStart.Track();
        }

        // The service may register some time after its installer ran, hence the wait with a limit:
        // after 10 seconds without it the flow ends with an error that names it.
        auto* found =
            co_await LateService<AssetDelivery::IZelvanAssetDeliveryService>(container, token, "asset-delivery service")
                .WithCancellation(token);
        // The rest of the flow works with the concrete class, so another implementation of the
        // interface is refused here and not at its first use.
        auto* delivery = dynamic_cast<AssetDelivery::ZelvanAssetDeliveryService*>(found);
        if (delivery == nullptr)
            throw std::logic_error("The asset-delivery service is not a ZelvanAssetDeliveryService.");
        co_await delivery->SetupAsync(*this).WithCancellation(token);

        // Goes out with both the start and the end event, so that the two can be matched.
        const std::string downloadId = Korvel::Framework::Settings::Guid::NewGuid().ToString();
        const double downloadStart = Engine::Time::RealtimeAsDouble();
        // The callbacks write to these through references, which hold because the downloads are
        // awaited inside this coroutine. A size stays 0 if its callback is not called.
        uint64_t fastFollowSize = 0;
        uint64_t onDemandSize = 0;
        uint64_t soundManagerSize = 0;
        {
            Analytics::AnalyticsEvent downloadingStart = running.Analytics->Event("initial_downloading_start");
            downloadingStart.AddParam("uid", downloadId);
            Analytics::AddConnectivityParams(downloadingStart, running.Connectivity.get());
            downloadingStart.Track();
        }

        std::vector<ISceneRoot*> roots;
        // Keeps the exception until the end event has been sent. That event has to go out after a
        // failure too, and the exception is thrown again right after it.
        std::exception_ptr failure;
        std::optional<std::string> errorCode;
        std::optional<std::string> errorInfo;
        // The callbacks are named before they are handed over: GCC 12 destroys the captures
        // of a lambda written inside a co_await expression twice.
        using AssetDelivery::DeliveryType;
        using AssetDelivery::ZelvanAssetDeliveryOperation;
        using AssetDelivery::ZelvanAssetDeliveryProvider;
        // Packs of this type are taken whatever their map rank or download policy.
        const AssetDelivery::ZelvanAssetDeliveryService::Match fastFollow = [](const ZelvanAssetDeliveryProvider& pack)
        { return pack.DeliveryType == DeliveryType::FastFollow; };
        const AssetDelivery::ZelvanAssetDeliveryService::ProgressCallback onFastFollow =
            [bar, &fastFollowSize](const ZelvanAssetDeliveryOperation& operation)
        {
            // Assigned and not added, because each report brings the total again; adding would
            // count the same download several times.
            fastFollowSize = operation.TotalSize;
            if (bar)
                bar->SetProgress(DownloadText(operation), 0.4f, operation.Progress());
        };
        const AssetDelivery::ZelvanAssetDeliveryService::Match firstOnDemand =
            [](const ZelvanAssetDeliveryProvider& pack)
        {
            // Critical packs of rank 0 and 1 are taken now. A pack of rank 2 has to wait for the
            // later download, when the player's highest unlocked rank is known.
            return pack.DeliveryType == DeliveryType::OnDemand && pack.UnlockMapRank < 2 &&
                   pack.DownloadPolicy == AssetDelivery::AssetBundleDownloadPolicy::Critical;
        };
        const AssetDelivery::ZelvanAssetDeliveryService::ProgressCallback onFirstOnDemand =
            [bar, &onDemandSize](const ZelvanAssetDeliveryOperation& operation)
        {
            onDemandSize = operation.TotalSize;
            if (bar)
                bar->SetProgress(DownloadText(operation), 0.6f, operation.Progress());
        };
        const AssetDelivery::ZelvanAssetDeliveryService::ProgressCallback onSoundManager =
            [bar, &soundManagerSize](const ZelvanAssetDeliveryOperation& operation)
        {
            soundManagerSize = operation.TotalSize;
            if (bar)
                bar->SetProgress("Initializing Audio...", 0.7f, operation.Progress());
        };
        const SceneLoader::ProgressCallback onScenes = [bar](float progress)
        {
            if (bar)
                bar->SetProgress("Loading Assets...", 0.9f, progress);
        };
        // Everything up to the loaded scenes is inside one try, so a missing scene loader is
        // reported in the end event just as a failed download is.
        try
        {
            co_await delivery->DownloadBundlesAsync(fastFollow, onFastFollow, token).WithCancellation(token);
            co_await delivery->DownloadBundlesAsync(firstOnDemand, onFirstOnDemand, token).WithCancellation(token);
            Engine::SceneObject* soundManager =
                co_await delivery->TryInstantiateAssetAsync(m_SoundManager, onSoundManager, token)
                    .WithCancellation(token);
            // A null result is tolerated and the start goes on. An exception from the same call is
            // not, and lands in the handlers below.
            if (soundManager == nullptr)
                LoggingConfiguration::GetLogger<ZelvanGameContext>().Warning(
                    "No sound manager could be made from '{}'; the game runs without sound.", m_SoundManager.Key());
            SceneLoader* loader = m_SceneLoader.Get();
            if (loader == nullptr)
                throw std::logic_error("The game context has no scene loader.");
            roots = co_await loader->LoadScenesAsync(*delivery, onScenes, token).WithCancellation(token);
        }
        catch (const Engine::OperationCanceled&)
        {
            // This handler stands before the one for std::exception, so a quit leaves both the
            // error code and the error text empty.
            failure = std::current_exception();
        }
        catch (const std::exception& error)
        {
            failure = std::current_exception();
            errorInfo = error.what();
            // Compares the exact type: an exception of a class derived from the delivery exception
            // is reported with its text but without a code.
            if (typeid(error) == typeid(AssetDelivery::ZelvanAssetDeliveryException))
                errorCode = AssetDelivery::ToString(
                    static_cast<const AssetDelivery::ZelvanAssetDeliveryException&>(error).ErrorCode());
        }
        catch (...)
        {
            // Something that is no std::exception has no text to report, but it still ends the
            // flow after the event.
            failure = std::current_exception();
        }
        {
            // The event gets whole mebibytes, rounded down: 5242879 bytes, one short of 5 MiB,
            // give 4, and anything under 1 MiB gives 0. The time is cut to whole seconds in the
            // same way, so 12.9 becomes 12.
            const uint64_t totalSize = fastFollowSize + onDemandSize + soundManagerSize;
            Analytics::AnalyticsEvent downloadingEnd = running.Analytics->Event("initial_downloading_end");
            downloadingEnd.AddParam("uid", downloadId)
                .AddParam("download_size", static_cast<int64_t>(totalSize / 1048576u))
                .AddParam("download_time", Engine::MathCs::TruncToInt(Engine::Time::RealtimeAsDouble() - downloadStart))
                .AddParam("iteration", 1)
                .AddParam("error_code", errorCode ? Analytics::AnalyticsValue(*errorCode) : nullptr)
                .AddParam("error_info", errorInfo ? Analytics::AnalyticsValue(*errorInfo) : nullptr);
            Analytics::AddConnectivityParams(downloadingEnd, running.Connectivity.get());
            downloadingEnd.Track();
        }
        if (failure)
            std::rethrow_exception(failure);

        bar->SetProgress("Starting Services...", 0.95f);
        // The order is fixed: the general locator copies what is registered, so it comes after the
        // scene roots have registered, and it must be ready before the initialization, where
        // services may start to look each other up.
        RegisterSceneServices(roots);
        OnAfterRegistration();
        InitializeSceneServices(roots);
        running.GameState->Initialised();

        // Sits between initialization and start, so that each OnStart runs with the sign-in call
        // already finished.
        co_await running.PlayerIdentity->SignInAsync(token).WithCancellation(token);

        StartScenes(roots);
        SetupUpdates(roots);

        // Each of the two lookups has its own limit of 10 seconds, and the second begins when the
        // first has succeeded.
        auto* campaigns = co_await LateService<Campaing::ICampaignService>(container, token, "campaign service")
                              .WithCancellation(token);
        auto* maps = co_await LateService<Map::IMapService>(container, token, "map service").WithCancellation(token);
        const int32_t highestRank = Campaing::CampaignServiceExtension::FindHighestUnlockedMapRank(campaigns, maps);
        const AssetDelivery::ZelvanAssetDeliveryService::Match unlockedMaps =
            [highestRank](const AssetDelivery::ZelvanAssetDeliveryProvider& pack)
        {
            // The same filter as for the first on-demand packs, now with the player's own rank as
            // the upper bound, which is included. With a highest rank of 3, packs of rank 2 and 3
            // are new here, while those of rank 0 and 1 match a second time.
            return pack.DeliveryType == AssetDelivery::DeliveryType::OnDemand && pack.UnlockMapRank <= highestRank &&
                   pack.DownloadPolicy == AssetDelivery::AssetBundleDownloadPolicy::Critical;
        };
        const AssetDelivery::ZelvanAssetDeliveryService::ProgressCallback onUnlockedMaps =
            [bar](const AssetDelivery::ZelvanAssetDeliveryOperation& operation)
        {
            if (bar)
                bar->SetProgress(DownloadText(operation), 0.99f, operation.Progress());
        };
        co_await delivery->DownloadBundlesAsync(unlockedMaps, onUnlockedMaps, token).WithCancellation(token);

        bar->SetProgress("Starting the Game...", 1);
        auto* commands = container.Get<Commands::ICommandService>();
        if (commands == nullptr)
            throw std::logic_error("The command service is not registered.");
        // This call and GameStarted enclose the first screen: the one must come before it is
        // shown, the other once its show has ended.
        commands->BeforeGameStarted();
        co_await LoadFirstScreenAsync(token).WithCancellation(token);
        commands->GameStarted();
        co_await TurnOffLoadingAsync(token).WithCancellation(token);

        // With an empty mask the main camera draws no layer. This waits until the first screen is
        // up and the loading bar has finished.
        if (auto* camera = m_MainCamera.Get())
            camera->SetCullingMask(0);
        // Update waits for this state object to report a running game, so the call comes after the
        // services have started and the list of updateables is filled.
        running.GameState->Start();
        // The flow does not wait for these bundles; game_start is tracked while they may still be
        // loading.
        delivery->StartDownloadMapBundles();
        running.Analytics->Event("game_start").Track();

        // Their own lines are at debug level; this one says what is not real in this run.
        const std::vector<std::string> standIns = StandIns::InUse();
        if (!standIns.empty())
        {
            std::string names;
            for (const std::string& name : standIns)
                names += (names.empty() ? "" : ", ") + name;
            LoggingConfiguration::GetLogger<ZelvanGameContext>().Info("Local stand-ins in use: {}.", names);
        }
    }

    // Headless nobody sees the popup, so the log says why the start stands still: the watch once
    // its check has found no connection (before the first check "not connected" only means "not
    // known yet"), and this wait once the connection is back.
    Engine::Task<> ZelvanGameContext::WaitForConnectionAsync(Engine::CancellationToken token)
    {
        Running& running = Run();
        // Set just for the length of the wait, because the watch may write its warning only while
        // the flow stands still here.
        running.WaitingForConnection = true;
        co_await GetNoInternetCommand().WaitForConnectionAsync(running.Connectivity.get()).WithCancellation(token);
        running.WaitingForConnection = false;
        // A quit ends the wait too, with no connection back.
        token.ThrowIfCancellationRequested();
        // Reads and clears the flag in one step. The line appears only if the watch has warned
        // before, and the next wait can warn afresh.
        if (std::exchange(running.NoConnectionLogged, false))
            LoggingConfiguration::GetLogger<ZelvanGameContext>().Info("Connection back.");
    }

    Engine::Task<> ZelvanGameContext::ConnectivityWatchAsync(Engine::CancellationToken token)
    {
        while (*m_Running && (*m_Running)->Connectivity)
        {
            ConnectivityService& connectivity = *(*m_Running)->Connectivity;
            co_await connectivity.CheckAsync(token).WithCancellation(token);
            // Tested again because the context may have been destroyed during the check: OnDestroy
            // frees the service that the reference above points to.
            if (!*m_Running || !(*m_Running)->Connectivity)
                break;
            ConnectivityIconState state = ConnectivityIconState::Hidden;
            switch (connectivity.CurrentState())
            {
            case ConnectivityState::Connected:
                // A connection that answers too slowly counts as degraded. With a threshold of 0.5
                // seconds a latency of 0.6 gives Degraded, while exactly 0.5 still hides the icon.
                state = connectivity.LastResponseLatency() > m_HighLatencyThresholdSeconds
                            ? ConnectivityIconState::Degraded
                            : ConnectivityIconState::Hidden;
                break;
            case ConnectivityState::ReachableNoInternet:
                state = ConnectivityIconState::Degraded;
                break;
            case ConnectivityState::Unreachable:
                state = ConnectivityIconState::Lost;
                break;
            default:
                // A new connectivity state needs its own case above; without one this ends the
                // watch, and the icon keeps the state it had.
                throw std::logic_error("Unknown connectivity state.");
            }
            if (auto* icon = m_ConnectivityStatusIcon.Get())
                icon->SetState(state);
            Running& running = **m_Running;
            // The flag makes this one warning per wait, although the loop may come by here on each
            // frame.
            if (running.WaitingForConnection && !running.NoConnectionLogged && !connectivity.IsConnected())
            {
                running.NoConnectionLogged = true;
                LoggingConfiguration::GetLogger<ZelvanGameContext>().Warning(
                    "No connection: waiting for the network (retrying).");
            }
            // Gives the frame back on each round. Without it the loop could spin inside one frame
            // whenever CheckAsync finishes at once.
            co_await Engine::NextFrame(token).WithCancellation(token);
        }
    }
} // namespace Scripts::Runtime::Boothstrap
