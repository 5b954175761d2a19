/*
 * Lets a test describe a start-up scene as JSON, run it frame by frame and read back which
 * services were registered, initialized and started, and in what order. SetUp resets process-wide
 * state, registers the test components with the scene reader and points the platform settings at
 * the local server; Start then creates the runtime and loads the scene, and RunUntil drives frames
 * until a condition holds. The test components report through one shared journal. Changes to the
 * platform settings, the streaming assets path or the data folder belong before Start, while the
 * runtime, the log and the run helpers can be used only after it.
 */
#pragma once

// A start-up scene run headless on the test clock, with the probes answered by the development
// server's routes on 127.0.0.1, a temporary data folder, and recording services and installers.

#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/async/UnobservedErrors.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/StartFailure.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "framework/Core/Messages.h"
#include "framework/Storage/LocalPrefs.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Boothstrap/PlatformSettings.h"
#include "game/Boothstrap/ZelvanGameContext.h"
#include "game/Boothstrap/ZelvanGameState.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/BoothstrapCore/StandIns.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeTutorialManager.h"
#include "tools/devserver/Routes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace StartTesting
{
    using namespace Scripts::Runtime::Boothstrap;
    using Korvel::Framework::Core::IService;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<IService>;

    // What the recording services and installers saw, in order: "init:a", "start:a", ...
    inline std::vector<std::string>& Journal()
    {
        // A static in an inline function is a single object across all the test sources that
        // include this header, so the components and the tests see the same list. SetUp empties
        // it, so entries written during a test's teardown do not reach the next one.
        static std::vector<std::string> journal;
        return journal;
    }

    // Gives what follows the prefix, in journal order: from "init:a", "start:b", "init:c" the
    // prefix "init:" yields "a" and "c".
    inline std::vector<std::string> JournalWith(const std::string& prefix)
    {
        std::vector<std::string> found;
        for (const auto& entry : Journal())
            if (entry.rfind(prefix, 0) == 0)
                found.push_back(entry.substr(prefix.size()));
        return found;
    }

    // A plain object and not a component, so it has no owner object and gets its name from the
    // installer that creates and owns it.
    class RecordingService : public IService, public IInitializableContext, public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(RecordingService, IService, IInitializableContext, Korvel::Framework::Core::IStarteable);
        explicit RecordingService(std::string name) : Name(std::move(name)) {}
        void Initialize(IZelvanGameContext&) override { Journal().push_back("init:" + Name); }
        void DeInitialize() override { Journal().push_back("deinit:" + Name); }
        void OnStart() override { Journal().push_back("start:" + Name); }
        std::string Name;
    };

    // Differs from RecordingService in having a priority for its start and in writing nothing on
    // DeInitialize, so "deinit:" entries come from the plain services alone.
    class PrioritizedRecordingService : public IService,
                                        public IInitializableContext,
                                        public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable
    {
    public:
        ENGINE_DECLARE_BASES(PrioritizedRecordingService, IService, IInitializableContext,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable);
        PrioritizedRecordingService(std::string name, int32_t priority) : Name(std::move(name)), m_Priority(priority) {}
        void Initialize(IZelvanGameContext&) override { Journal().push_back("init:" + Name); }
        void DeInitialize() override {}
        void OnStart() override { Journal().push_back("start:" + Name); }
        int32_t Priority() const override { return m_Priority; }
        std::string Name;

    private:
        int32_t m_Priority;
    };

    // Counts its frame updates.
    class CountingService : public IService, public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(CountingService, IService, Korvel::Framework::Core::IUpdateable);
        void OnUpdate() override { ++Updates; }
        int Updates = 0;
    };

    // One element of the "services" array in a scene document, kept until the installer creates
    // the service for it.
    struct ServiceEntry
    {
        std::string Name;
        // Without one the service starts as a plain starter.
        std::optional<int32_t> Priority;
    };

    // An installer that registers recording services, and counts the frame updates the context
    // gives it.
    class RecordingInstaller : public Engine::Behaviour<RecordingInstaller>,
                               public IServiceInstaller<IZelvanGameContext>,
                               public Korvel::Framework::Core::IUpdateable
    {
    public:
        // Creates one service for each entry and hands all of them to the context in a single
        // call, in the order of the document, with the counter last. With no entries only the
        // counter is registered.
        void RegisterServices(IZelvanGameContext& context) override
        {
            Journal().push_back("register:" + Owner()->Name());
            std::vector<Descriptor> services;
            for (const ServiceEntry& wanted : Services)
            {
                // Tests whether a priority is given, not its value, so a priority of 0 still makes
                // a prioritized service.
                if (wanted.Priority)
                {
                    // The installer keeps ownership and registers plain pointers. Each service has
                    // its own allocation, so the pointers stay valid when the vector grows.
                    m_Prioritized->push_back(
                        std::make_unique<PrioritizedRecordingService>(wanted.Name, *wanted.Priority));
                    services.emplace_back(m_Prioritized->back().get());
                }
                else
                {
                    m_Plain->push_back(std::make_unique<RecordingService>(wanted.Name));
                    services.emplace_back(m_Plain->back().get());
                }
            }
            // The counter is updated as a registered service and the installer as a component
            // under the context. The separate counts let a test tell the two routes apart.
            services.emplace_back(&Counter);
            context.DependencyManager().Register(services);
        }
        void OnUpdate() override { ++Updates; }

        std::vector<ServiceEntry> Services;
        CountingService Counter;
        int Updates = 0;

    private:
        // These own the services that the container knows only by pointer, so the installer has to
        // outlive their use there.
        Engine::Transient<std::vector<std::unique_ptr<RecordingService>>> m_Plain;
        Engine::Transient<std::vector<std::unique_ptr<PrioritizedRecordingService>>> m_Prioritized;
    };

    // A service component of a game scene.
    class RecordingSceneService : public Engine::Behaviour<RecordingSceneService>,
                                  public IService,
                                  public IInitializableContext,
                                  public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable
    {
    public:
        ENGINE_DECLARE_BASES(RecordingSceneService, IService, IInitializableContext,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable);
        void Initialize(IZelvanGameContext&) override { Journal().push_back("init:" + Name); }
        void DeInitialize() override {}
        void OnStart() override { Journal().push_back("start:" + Name); }
        int32_t Priority() const override { return PriorityValue; }
        // The type is registered below without a field reader, so in the screens scene this name
        // is used and its entries read "init:scene" and "start:scene".
        std::string Name = "scene";
        int32_t PriorityValue = -1;
    };

    using FakeTutorials = Scripts::Testing::FakeTutorialManager;

    using FakeBattleProgress = Scripts::Testing::InMemoryBattleProgress;

    // Registers the fakes ahead of the main installer, so they are what the lookups find.
    class ProgressInstaller : public Engine::Behaviour<ProgressInstaller>, public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override
        {
            // Drops the record first, so the tutorial counts as completed only when the document
            // asks for it, whatever the fake starts with.
            Tutorials.Records.erase("RepairCastle");
            if (RepairCastleCompleted)
                Tutorials.SetCompleted("RepairCastle");
            // The document's values go into the fakes before registration, so the first service
            // that looks them up already finds the wanted progress.
            Battles.State.ArenaProgres.MaxArenaReached = MaxArenaReached;
            // Both fakes are members of this component, so the pointers are good for as long as
            // the installer exists.
            context.DependencyManager().Register(std::vector<Descriptor>{Descriptor(&Tutorials), Descriptor(&Battles)});
        }
        // The defaults describe a player without progress: the castle is not repaired and no arena
        // has been reached.
        bool RepairCastleCompleted = false;
        int32_t MaxArenaReached = 0;
        FakeTutorials Tutorials;
        FakeBattleProgress Battles;
    };

    // The root lists no objects of its own, so it scans the scene and finds the
    // RecordingSceneService on a root object; as a child of another object it would be missed. The
    // "#/" references are paths from the top of the document, here into an object that comes later
    // in the list.
    inline const char* ScreensDocument = R"({ "name": "Screens", "objects": [
        { "name": "ScreensRoot", "components": [ { "$type": "MonoBoothstrapSceneRoot" } ] },
        { "name": "ScreenHolder", "components": [ { "$type": "ZelvanScreenHolder",
            "m_ScreenRootTransform": "#/ScreensCanvas/Screens", "m_InputBlockerRootTransform": "#/ScreensCanvas",
            "m_InputBlocker": "#/ScreensCanvas/InputBlocker" } ] },
        { "name": "SceneService", "components": [ { "$type": "RecordingSceneService" } ] },
        { "name": "ScreensCanvas", "template": "ui/ScreensCanvas" },
        { "name": "TooltipCanvas", "template": "ui/TooltipCanvas" } ] })";

    // Holds a root and nothing else, which is enough for the loader to have a second scene to load
    // and process.
    inline const char* BattleDocument = R"({ "name": "Battle", "objects": [
        { "name": "BattleRoot", "components": [ { "$type": "SceneRoot" } ] } ] })";

    // The start-up scene; `installers` are extra children of the context placed after the
    // listed ones ("before" before the main installer).
    inline std::string StartupDocument(const std::string& before = {}, const std::string& after = {}, int version = 7)
    {
        // Both arguments are pasted into the children list as raw JSON and must bring their own
        // commas. `before` ends with one, as in "{ ... },", and `after` starts with one, as in ",
        // { ... }", because the last listed child has none. A missing or doubled comma makes the
        // whole document unreadable. Children in `before` register their services ahead of the
        // main installer's. The version goes into the default config only.
        return R"({ "name": "Startup", "objects": [
          { "name": "GameContext", "components": [
              { "$type": "ZelvanGameContext", "m_MainCamera": "#/Camera:Camera",
                "m_FirebaseBootstrap": "#/Firebase:FirebaseBoothstrap",
                "m_LoadingBar": "#/LoadingCanvas/Bar:SceneLoadingBar", "m_SceneLoader": "#/GameContext:SceneLoader",
                "m_ErrorPopup": "#/ErrorPopupCanvas/Popup:ZelvanStandAloneErrorPopup",
                "m_ConnectivityStatusIcon": "#/ErrorPopupCanvas/ConnectivityIcon:ConnectivityStatusIcon",
                "m_NoInternetTexts": { "Caption": "No connection", "NetworkError": "Check the connection." },
                "m_AppsFlyerSettings": "assets/AppsFlyerSettings", "m_LoadingClearDelayMilliseconds": 500,
                "m_SoundManager": "audio/SoundManager",
                "m_DefaultConfig": { "Version": )" +
               std::to_string(version) + R"( } },
              { "$type": "SceneLoader", "m_MainCamera": "#/Camera:Camera",
                "m_Scenes": [ { "Reference": "scenes/Screens", "LoadingBarWeight": 1 },
                              { "Reference": "scenes/Battle", "LoadingBarWeight": 3 } ] } ],
            "children": [ )" +
               before + R"(
              { "name": "Services", "components": [ { "$type": "ZelvanServicesInstaller" } ] },
              { "name": "Persistence", "components": [ { "$type": "PersistenceInstaller" } ] },
              { "name": "AssetDelivery", "components": [ { "$type": "AssetDeliveryInstaller" } ] },
              { "name": "MapServices", "components": [ { "$type": "MapServicesInstaller" } ] } )" +
               after + R"( ] },
          { "name": "Firebase", "components": [ { "$type": "FirebaseBoothstrap" } ] },
          { "name": "LoadingCanvas", "template": "ui/LoadingCanvas" },
          { "name": "ErrorPopupCanvas", "template": "ui/ErrorPopupCanvas" },
          { "name": "Camera", "components": [ { "$type": "Camera", "isMain": true } ] } ] })";
    }

    // The data folder and the server exist for the whole test. The runtime and the log capture
    // exist from Start until TearDown.
    class StartFixture : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Fixes the reported network state, so the result does not depend on the connection of
            // the machine that runs the tests.
            Engine::Net::Reachability::Force(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
            // These resets are repeated in TearDown for the most part. Doing them here as well
            // covers state left by tests that do not use this fixture.
            Korvel::Framework::Core::Messages::Reset();
            ZelvanGameState::ResetStatics();
            Engine::StartFailure::Reset();
            StandIns::Reset();
            Journal().clear();
            // Comes before the test's own component types are registered below, so the reset
            // cannot remove them.
            ResetGameContent();
            RegisterGameContent();
            Engine::SceneDocument::RegisterComponent<RecordingInstaller>(
                "RecordingInstaller", std::function<void(RecordingInstaller&, Engine::SceneFields&)>(
                                          [](RecordingInstaller& installer, Engine::SceneFields& fields)
                                          {
                                              // The array is optional; an installer without it
                                              // registers just its counter.
                                              if (!fields.Has("services"))
                                                  return;
                                              for (const auto& entry : fields.Entry()["services"])
                                              {
                                                  // The name has to be there, while the priority is
                                                  // looked for first: { "name": "a", "priority": 5 }
                                                  // becomes a prioritized service and { "name": "a" }
                                                  // a plain starter.
                                                  ServiceEntry wanted{entry["name"].get<std::string>(), std::nullopt};
                                                  if (entry.contains("priority"))
                                                      wanted.Priority = entry["priority"].get<int32_t>();
                                                  installer.Services.push_back(wanted);
                                              }
                                          }));
            Engine::SceneDocument::RegisterComponent<ProgressInstaller>(
                "ProgressInstaller", std::function<void(ProgressInstaller&, Engine::SceneFields&)>(
                                         [](ProgressInstaller& installer, Engine::SceneFields& fields)
                                         {
                                             fields.Read("repairCastleCompleted", installer.RepairCastleCompleted);
                                             fields.Read("maxArenaReached", installer.MaxArenaReached);
                                         }));
            // Registered twice for two uses: here so that a document can create it by name, and on
            // the next line so that a scene root accepts it as a service. Without the second the
            // root's scan throws.
            Engine::SceneDocument::RegisterComponent<RecordingSceneService>("RecordingSceneService");
            ServiceComponents::Register<RecordingSceneService>();
            PlatformSettings platform;
            // The probes, the backend and the cloud settings all lead to the fixture's own server,
            // whose address is known only once it runs. A test that wants another answer changes
            // them with EditPlatform before Start.
            platform.ProbeAddresses = {m_Probes.BaseUrl() + "/generate_204"};
            platform.BackendBaseUrl = m_Probes.BaseUrl();
            platform.Cloud = {m_Probes.BaseUrl(), "start-test-salt!"};
            PlatformSettings::Set(platform);
        }

        void TearDown() override
        {
            // The capture and then the runtime go first, in the reverse order of their creation.
            // The scene is thus taken down while the platform settings and content kinds it was
            // started with are still in place.
            m_Log.reset();
            m_Runtime.reset();
            Engine::Net::Reachability::Reset();
            PlatformSettings::Reset();
            ResetGameContent();
            Korvel::Framework::Core::Messages::Reset();
            ZelvanGameState::ResetStatics();
            Engine::StartFailure::Reset();
            // The default store keeps the folder it opened in; the next test's writes must not
            // bring this test's removed folder back.
            Korvel::Framework::Core::Utils::Storage::LocalPrefs::ResetDefault();
        }

        // Where the next start reads its bundle manifest and pack table: the shipped ones (no
        // packs) unless a test says otherwise.
        std::string StreamingAssets = std::string(ZELVAN_SOURCE_DIR) + "/content";

        // Changes the platform settings the next start reads.
        template <typename F> void EditPlatform(F&& edit)
        {
            // Works on a copy of the current settings and stores it back, so several edits in one
            // test add up and fields the edit leaves alone keep the values from SetUp.
            PlatformSettings platform = PlatformSettings::Current();
            edit(platform);
            PlatformSettings::Set(std::move(platform));
        }

        // Loads the start-up scene (as the first scene would) from the document.
        void Start(const std::string& startup = StartupDocument(), double step = 1.0 / 60.0)
        {
            // The step is the length of a frame in seconds on the test clock. A larger one gets
            // through the same game time in fewer frames.
            m_Runtime = std::make_unique<Engine::Testing::HeadlessRuntime>(step);
            // Begins before the scenes are registered and loaded, so the messages of the load
            // itself can be found with LogLines.
            m_Log = std::make_unique<Engine::Log::ScopedCapture>();
            // Assets come from the small test content, while the bundle manifest and pack table
            // come from the separate path set on the next line.
            Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
            Engine::Application::SetStreamingAssetsPath(StreamingAssets);
            auto& scenes = (*m_Runtime)->Scenes();
            const auto add = [&scenes](const std::string& key, std::string text)
            {
                // Captures the key and the text by value, because the builder runs when its scene
                // is loaded, which for the screens and battle scenes is after Start has returned.
                scenes.RegisterBuilder(key, [key, text](Engine::Scene& scene)
                                       { Engine::SceneDocument::Parse(text, key).Build(scene); });
            };
            // All three are registered before the load, since the start-up scene's loader refers
            // to the other two by these keys.
            add("scenes/Startup", startup);
            add("scenes/Screens", ScreensDocument);
            add("scenes/Battle", BattleDocument);
            // Only the start-up scene is loaded on return. The start flow goes on over the
            // following frames, so a test has to run them before it checks the outcome.
            scenes.LoadNow("scenes/Startup");
        }

        ZelvanGameContext* Context() const { return ZelvanGameContext::Instance(); }

        bool Running() const
        {
            // Can be asked from the first frame on: while there is no context, or the context has
            // no game state yet, the answer is simply false.
            auto* context = Context();
            return context != nullptr && context->GameState() != nullptr && context->GameState()->GameRunning();
        }

        // Gives up after 20 seconds, so a start that hangs fails the test instead of blocking the
        // run. Callers have to check the result, because the condition may not hold on return.
        bool RunUntil(const std::function<bool()>& condition)
        {
            return m_Runtime->RunUntil(condition, std::chrono::seconds(20));
        }

        // Waits for the whole start to finish, so it suits tests whose start succeeds. One that
        // expects a failure waits for that failure with RunUntil instead.
        bool RunUntilRunning()
        {
            return RunUntil([this] { return Running(); });
        }

        template <typename T> T* Find() const { return Engine::World::Current()->FindObjectOfType<T>(true); }

        // Lines of the log that start with the text.
        std::vector<std::string> LogLines(const std::string& start) const
        {
            // A match has to be at the very start of a message; text further in does not count.
            // Whole messages are returned, in the order they were logged.
            std::vector<std::string> found;
            for (const auto& message : m_Log->Messages())
                if (message.rfind(start, 0) == 0)
                    found.push_back(message);
            return found;
        }

        // Like Log(), this dereferences a pointer that Start fills, so calling it earlier is an
        // error.
        Engine::Testing::HeadlessRuntime& Runtime() { return *m_Runtime; }
        // Usable before Start, which lets a test place files there for the start to read.
        const std::filesystem::path& DataFolder() const { return m_Prefs.Folder(); }
        Engine::Log::ScopedCapture& Log() { return *m_Log; }

    private:
        // The order of these members matters: the folder and the server are built before SetUp
        // reads the server's address, and they are destroyed after the runtime and the log
        // declared below them.
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        // Serves every route the development server registers, so connectivity probes and backend
        // calls are answered by the same instance.
        Engine::Testing::LocalHttpServer m_Probes{[](httplib::Server& server)
                                                  { DevServer::RegisterAllRoutes(server); }};
        std::unique_ptr<Engine::Testing::HeadlessRuntime> m_Runtime;
        std::unique_ptr<Engine::Log::ScopedCapture> m_Log;
    };
} // namespace StartTesting
