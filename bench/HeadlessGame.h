#pragma once
// The game started headless to its first screen (the battle hub), for the benchmarks that
// time the start or the frames after it. A program that includes this links:
//     zelvan_boothstrap engine_testing engine_render engine_storage engine_net engine_input
//     zelvan_devserver_routes zelvan_shell_testing httplib::httplib
#include "engine/assets/BakedContent.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/async/MainThread.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "engine/testing/TestPrefs.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Messages.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Boothstrap/PlatformSettings.h"
#include "game/Screens/ZelvanScreenHolder.h"
#include "game/ShellTesting/CompletedTutorials.h"
#include "tools/devserver/Routes.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>

namespace Bench
{
    inline const std::filesystem::path ContentFolder = ZELVAN_CONTENT_DIR;
    // The sprites the build bakes from the content, which the game draws where it has them.
    inline const std::filesystem::path BakedFolder = ZELVAN_BAKED_DIR;

    // What every start shares: the connectivity probes and the backend answered by the
    // development server's routes on 127.0.0.1, and quiet logs.
    class GameServices
    {
    public:
        GameServices()
        {
            Engine::Net::Reachability::Force(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
            Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
        }
        ~GameServices() { Engine::Net::Reachability::Reset(); }
        GameServices(const GameServices&) = delete;
        GameServices& operator=(const GameServices&) = delete;

        std::string ProbeUrl() const { return m_Server.BaseUrl() + "/generate_204"; }
        std::string BackendUrl() const { return m_Server.BaseUrl(); }

    private:
        Engine::Testing::LocalHttpServer m_Server{[](httplib::Server& server)
                                                  { DevServer::RegisterAllRoutes(server); }};
    };

    // One start of the game with a fresh runtime and a data folder of its own, drawn headless at
    // 540 x 960. The virtual clock steps 1/60 s a frame, as the game's frame rate would.
    class HeadlessGame
    {
    public:
        explicit HeadlessGame(const GameServices& services) : m_Platform(services)
        {
            Engine::MainThread::Install();
            m_Pipeline = std::make_unique<Engine::Render::RenderPipeline>(
                m_Runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
            Scripts::Runtime::Boothstrap::RegisterGameContent();
            Engine::BakedContent::SetRoot(BakedFolder);
            Engine::Catalog::Current().SetContentRoot(ContentFolder);
            // The start reads its asset-pack table from there, as the game does.
            Engine::Application::SetStreamingAssetsPath(ContentFolder.string());
            Engine::SceneDocument::RegisterScenes(m_Runtime->Scenes(), ContentFolder);
            // The start as the benchmarks have always timed it: the tutorial map without the
            // tutorials, which would play over it.
            Scripts::Testing::SeedCompletedTutorials(ContentFolder);
        }

        HeadlessGame(const HeadlessGame&) = delete;
        HeadlessGame& operator=(const HeadlessGame&) = delete;

        // Loads the boot scene and runs frames until the first screen is up; false when it
        // did not come within 30 s.
        bool RunToFirstScreen()
        {
            m_Runtime->Scenes().LoadNow("scenes/Boot");
            const uint64_t first = m_Runtime->FrameCount();
            const bool shown = m_Runtime.RunUntil(FirstScreenShown, std::chrono::seconds(30));
            m_StartFrames = static_cast<int64_t>(m_Runtime->FrameCount() - first);
            return shown;
        }

        // Before RunToFirstScreen: a player who has won battles and reached the first arena, to
        // whom the start puts what is on sale in front.
        void SeedReturningPlayer()
        {
            Engine::Storage::Prefs::SetString(
                "Battle_Progress",
                R"({"BattlesWon":2,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":1}})");
            Engine::Storage::Prefs::Save();
        }

        // The screen once it is on the stack and the stack has settled; null after `limit`.
        template <typename Screen> Screen* WaitForScreen(std::chrono::seconds limit)
        {
            Screen* screen = nullptr;
            m_Runtime.RunUntil(
                [&]
                {
                    auto* holder = Holder();
                    if (holder == nullptr || holder->IsProcessing())
                        return false;
                    screen = dynamic_cast<Screen*>(holder->template GetOnStack<Screen>(true));
                    return screen != nullptr;
                },
                limit);
            return screen;
        }

        // A tap on the centre of an interface object, with the frames a button needs to see it.
        void Tap(const Engine::SceneObject* object)
        {
            auto* rect = dynamic_cast<const Engine::UI::LayoutRect*>(object->GetTransform());
            if (rect == nullptr)
                return;
            const auto corners = rect->GetWorldCorners();
            m_Input.PressAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
            m_Runtime.RunFrames(1);
            m_Input.ReleaseMouse();
            m_Runtime.RunFrames(2);
        }

        // The child of that name, if the parent has one.
        static Engine::SceneObject* Child(const Engine::SceneObject* parent, std::string_view name)
        {
            if (parent == nullptr)
                return nullptr;
            for (Engine::SceneObject* child : parent->Children())
                if (child->Name() == name)
                    return child;
            return nullptr;
        }

        static Scripts::Runtime::Screens::ZelvanScreenHolder* Holder()
        {
            auto* world = Engine::World::Current();
            return world != nullptr ? world->FindObjectOfType<Scripts::Runtime::Screens::ZelvanScreenHolder>()
                                    : nullptr;
        }

        int64_t StartFrames() const { return m_StartFrames; }
        Engine::Testing::HeadlessRuntime& Runtime() { return m_Runtime; }
        Engine::Render::RenderPipeline& Pipeline() { return *m_Pipeline; }

    private:
        static bool FirstScreenShown()
        {
            auto* world = Engine::World::Current();
            auto* holder =
                world != nullptr ? world->FindObjectOfType<Scripts::Runtime::Screens::ZelvanScreenHolder>() : nullptr;
            return holder != nullptr && holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true) != nullptr;
        }

        // The platform settings with the probes, the backend and the cloud save pointed at the
        // local server, set before the runtime exists; the sign-in of the start flow would
        // otherwise wait on the backend address of platform.json. They are reset only once the
        // runtime is gone: its teardown still saves through the cloud save.
        struct Platform
        {
            explicit Platform(const GameServices& services)
            {
                using Scripts::Runtime::Boothstrap::PlatformSettings;
                PlatformSettings platform = PlatformSettings::Load(ContentFolder / "platform.json");
                platform.ProbeAddresses = {services.ProbeUrl()};
                platform.BackendBaseUrl = services.BackendUrl();
                platform.Cloud.BaseUrl = services.BackendUrl();
                PlatformSettings::Set(platform);
            }
            ~Platform()
            {
                Scripts::Runtime::Boothstrap::ResetGameContent();
                Scripts::Runtime::Boothstrap::PlatformSettings::Reset();
                Engine::BakedContent::SetRoot({});
                Engine::Screen::Reset();
                // The next start in this process subscribes afresh; nothing of this one may
                // still be listening.
                Korvel::Framework::Core::Messages::Reset();
            }
            Platform(const Platform&) = delete;
            Platform& operator=(const Platform&) = delete;
        };

        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        Platform m_Platform;
        Engine::Testing::HeadlessRuntime m_Runtime;
        std::unique_ptr<Engine::Render::RenderPipeline> m_Pipeline;
        Engine::Input::InputInjector m_Input;
        int64_t m_StartFrames = 0;
    };
} // namespace Bench
