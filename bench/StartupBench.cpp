// links: zelvan_boothstrap engine_testing engine_render engine_storage engine_net
// links: zelvan_devserver_routes httplib::httplib
//
// The start of the game, headless, from an empty process state to the first screen: the
// runtime, the content catalogue and the scene documents, the first scene, the start-up scene
// with the whole start flow (the connectivity probes answered by the development server's
// routes on 127.0.0.1), the game scenes, and the battle hub on screen. Each iteration starts
// with a fresh runtime and an empty data folder. Google Benchmark reports the wall time per
// start; "frames" is how many frames the start took.
#include "tools/devserver/Routes.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/async/MainThread.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Screen.h"
#include "engine/storage/TestPrefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "engine/core/World.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Boothstrap/PlatformSettings.h"
#include "game/Screens/BattleScreen.h"
#include "game/Screens/ZelvanScreenHolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace
{
    const std::filesystem::path ContentFolder = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";

    bool FirstScreenShown()
    {
        auto* world = Engine::World::Current();
        auto* holder =
            world != nullptr ? world->FindObjectOfType<Scripts::Runtime::Screens::ZelvanScreenHolder>() : nullptr;
        return holder != nullptr && holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true) != nullptr;
    }

    void StartToFirstScreen(benchmark::State& state)
    {
        using namespace Scripts::Runtime::Boothstrap;
        Engine::Testing::LocalHttpServer probes([](httplib::Server& server) { DevServer::RegisterAllRoutes(server); });
        Engine::Net::Reachability::Force(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::Log::SetConsoleLevel(spdlog::level::warn);
        int64_t frames = 0;
        for (auto _ : state)
        {
            Engine::Storage::Testing::ScopedPrefs prefs;
            PlatformSettings platform = PlatformSettings::Load(ContentFolder / "platform.json");
            platform.ProbeAddresses = {probes.BaseUrl() + "/generate_204"};
            PlatformSettings::Set(platform);

            // The virtual clock steps 1/60 s a frame, as the game's frame rate would.
            Engine::Testing::HeadlessRuntime runtime;
            Engine::MainThread::Install();
            Engine::Render::RenderPipeline pipeline(runtime.Get(),
                                                    Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
            RegisterGameContent();
            Engine::Catalog::Current().SetContentRoot(ContentFolder);
            Engine::SceneDocument::RegisterScenes(runtime->Scenes(), ContentFolder);
            runtime->Scenes().LoadNow("scenes/Boot");
            const uint64_t first = runtime->FrameCount();
            if (!runtime.RunUntil(FirstScreenShown, std::chrono::seconds(30)))
            {
                state.SkipWithError("The first screen did not appear within 30 s.");
                break;
            }
            frames = static_cast<int64_t>(runtime->FrameCount() - first);
            ResetGameContent();
            PlatformSettings::Reset();
            Engine::Screen::Reset();
        }
        state.counters["frames"] = static_cast<double>(frames);
        Engine::Net::Reachability::Reset();
    }
} // namespace

BENCHMARK(StartToFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
