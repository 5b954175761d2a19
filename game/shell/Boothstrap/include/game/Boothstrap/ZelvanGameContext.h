#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "game/Boothstrap/ConnectivityStatusIcon.h"
#include "game/Boothstrap/SceneLoader.h"
#include "game/Boothstrap/SceneLoadingBar.h"
#include "game/BoothstrapCore/INoInternetPrompter.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"
#include "game/Commands/Commands/NoInternetCommand.h"
#include "game/Commands/ICommandServiceHost.h"
#include "game/Firebase/FirebaseBoothstrap.h"
#include "game/RemoteConfig/RemoteConfiguration.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Core
{
    class ConnectivityService;
}

namespace Scripts::Runtime::Boothstrap
{
    class ISceneRoot;
    class ZelvanGameState;

    // The one component of the start-up scene everything hangs from: it owns the service
    // container, runs the start flow behind the loading screen, updates the services every
    // frame once the game runs, and turns the application's pause and quit into the
    // APPLICATION_EXIT message. Its installers are components on its descendants.
    class ZelvanGameContext final : public Engine::Behaviour<ZelvanGameContext>,
                                    public IZelvanGameContext,
                                    public Commands::ICommandServiceHost,
                                    public INoInternetPrompterSource
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanGameContext, IZelvanGameContext, Commands::ICommandServiceHost,
                             INoInternetPrompterSource);

        using Container = Korvel::Framework::Services::PrioritizedDependencyManager<Korvel::Framework::Core::IService,
                                                                                    IZelvanGameContext>;

        static constexpr const char* BUILD = "release";

        ZelvanGameContext() = default;
        ZelvanGameContext(const ZelvanGameContext& other) = default;

        // The context of the running start-up scene, or null.
        static ZelvanGameContext* Instance();

        // --- IZelvanGameContext (valid once the engine has created the component) ---
        Korvel::Framework::Core::ILocator<Korvel::Framework::Core::IService>& ServiceLocator() const override;
        IZelvanGameState* GameState() const override;
        Korvel::Framework::Core::ILocator<Engine::RootType>* GeneralLocator() const override;
        Korvel::Framework::Services::IDependencyManager<Korvel::Framework::Core::IService>& DependencyManager()
            const override;

        // The context's one no-internet command, made on first use.
        Commands::Commands::NoInternetCommand& GetNoInternetCommand() override;
        // The same command, as the backend's retry prompt sees it.
        INoInternetPrompter* NoInternetPrompter() override { return &GetNoInternetCommand(); }
        // The context under the bases and interfaces of its class, for the command locator.
        Korvel::Framework::Core::DependencyDescriptor<Engine::RootType> CommandLocatorEntry() override;

        // The start flow's container passes, in the order the flow runs them.
        void RegisterIndependentServices();
        void RegisterSceneServices(const std::vector<ISceneRoot*>& sceneRoots);
        void OnAfterRegistration();
        void InitializeSceneServices(const std::vector<ISceneRoot*>& sceneRoots);
        void StartScenes(const std::vector<ISceneRoot*>& sceneRoots);
        void SetupUpdates(const std::vector<ISceneRoot*>& sceneRoots);

        // Steps of the start flow.
        Engine::Task<> ShowCmpDialogAsync(Engine::CancellationToken token);
        Engine::Task<> LoadFirstScreenAsync(Engine::CancellationToken token);
        Engine::Task<> TurnOffLoadingAsync(Engine::CancellationToken token);

        // The start flow and the connectivity watch, as Start launched them (for whoever
        // wants to know how they ended); empty before Start.
        const Engine::Task<>& StartFlow() const;
        const Engine::Task<>& ConnectivityWatch() const;
        Korvel::Framework::Core::ConnectivityService* Connectivity() const;

        // Designer fields.
        Engine::ObjectRef<Engine::Render::Camera> m_MainCamera;
        Engine::ObjectRef<Firebase::FirebaseBoothstrap> m_FirebaseBootstrap;
        Engine::ObjectRef<SceneLoadingBar> m_LoadingBar;
        int32_t m_LoadingClearDelayMilliseconds = 500;
        Engine::ObjectRef<SceneLoader> m_SceneLoader;
        Engine::ObjectRef<ZelvanStandAloneErrorPopup> m_ErrorPopup;
        Commands::Commands::NoInternetTexts m_NoInternetTexts;
        Engine::ObjectRef<ConnectivityStatusIcon> m_ConnectivityStatusIcon;
        float m_HighLatencyThresholdSeconds = 1.5f;
        Engine::AssetRef m_SoundManager;
        Engine::AssetRef m_AppsFlyerSettings;
        RemoteConfig::RemoteConfiguration m_DefaultConfig;

    protected:
        void Awake() override;
        void Start() override;
        void Update() override;
        void OnApplicationPause(bool paused) override;
        void OnApplicationQuit() override;
        void OnDestroy() override;

    private:
        struct Running;

        Engine::Task<> StartGameFlowAsync(Engine::CancellationToken token);
        Engine::Task<> ConnectivityWatchAsync(Engine::CancellationToken token);
        // The no-internet command's wait for a connection, told in the log.
        Engine::Task<> WaitForConnectionAsync(Engine::CancellationToken token);
        Running& Run() const;

        Engine::Transient<std::shared_ptr<Running>> m_Running;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::ZelvanGameContext>()
{
    using T = Scripts::Runtime::Boothstrap::ZelvanGameContext;
    return Record<T>("ZelvanGameContext")
        .Field("m_MainCamera", &T::m_MainCamera)
        .Field("m_FirebaseBootstrap", &T::m_FirebaseBootstrap)
        .Field("m_LoadingBar", &T::m_LoadingBar)
        .Field("m_LoadingClearDelayMilliseconds", &T::m_LoadingClearDelayMilliseconds)
        .Field("m_SceneLoader", &T::m_SceneLoader)
        .Field("m_ErrorPopup", &T::m_ErrorPopup)
        .Field("m_NoInternetTexts", &T::m_NoInternetTexts)
        .Field("m_ConnectivityStatusIcon", &T::m_ConnectivityStatusIcon)
        .Field("m_HighLatencyThresholdSeconds", &T::m_HighLatencyThresholdSeconds)
        .Field("m_SoundManager", &T::m_SoundManager)
        .Field("m_AppsFlyerSettings", &T::m_AppsFlyerSettings)
        .Field("m_DefaultConfig", &T::m_DefaultConfig);
}
