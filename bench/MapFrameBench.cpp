// links: zelvan_map zelvan_settings zelvan_firebase zelvan_testing engine_testing engine_storage engine_world2d
// links: engine_assets engine_render engine_runtime korvel_addressables korvel_core zelvan_input zelvan_battle

// One frame of the loaded tutorial map: the map service's tick (the hero's position saved
// through the map records, the fog, the detector and the scene root) while the hero walks
// back and forth across the map, headless, over a real preferences store that commits once
// per frame. Prints the microseconds per frame of the tick ("us_per_frame") and, beside it, of
// the whole frame with the store's commit ("frame_us"). MapFrameToBareFrame draws the map too,
// at 540 x 960 on the software renderer, and prints the whole frame against a bare frame.

#include "BareFrame.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TemporaryFolder.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/ITimeService.h"
#include "game/Battle/MapBattleContent.h"
#include "game/Input/VeyraInputService.h"
#include "game/Map/Data/MapDataManager.h"
#include "game/Map/IDataPathProvider.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/MapContent.h"
#include "game/Map/MapService.h"
#include "game/Settings/MapDefinition.h"
#include "game/Testing/TestPersistenceContext.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{
    using namespace Scripts::Runtime::Map;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    class DataFolder final : public IDataPathProvider
    {
    public:
        ENGINE_DECLARE_BASES(DataFolder, IDataPathProvider);
        std::string PersistentDataPath() const override { return Path; }
        std::string Path;
    };

    class GameClock final : public Korvel::Framework::Core::ITimeService
    {
    public:
        ENGINE_DECLARE_BASES(GameClock, Korvel::Framework::Core::ITimeService);
        Engine::DateTime Now() const override { return {}; }
        Engine::DateTime UtcNow() const override { return {}; }
        float Time() const override { return At; }
        float At = 0;
    };

    // The tutorial map loaded and shown by the map service, as on a first run; drawn, it has
    // the game's renderer.
    struct LoadedMap
    {
        explicit LoadedMap(bool drawn)
        {
            if (drawn)
                Pipeline = std::make_unique<Engine::Render::RenderPipeline>(
                    Runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
            Engine::Catalog::Current().SetContentRoot(ZELVAN_CONTENT_DIR);
            RegisterMapContent();
            // The tutorial map's army is a battle object.
            Scripts::Runtime::Battle::RegisterMapBattleContent();
            // The game's content files the camera with its fields; the bench only needs it there.
            Engine::SceneDocument::RegisterComponent<Engine::Render::Camera>(
                "Camera", std::function<void(Engine::Render::Camera&, Engine::SceneFields&)>(
                              [](Engine::Render::Camera&, Engine::SceneFields&) {}));
            Engine::SceneDocument::RegisterScenes(Runtime->Scenes(), ZELVAN_CONTENT_DIR);
            Folder.Path = DataFolderFiles.Path().string();
            Tutorial.Id = 0;
            Tutorial.SceneName = "maps/TutorialMap/map";
            Tutorial.SceneAddressableReference = ::Utils::AssetReferenceAuto("maps/TutorialMap/map");
            Tutorial.SettingsReference = AssetReferenceMapSettings("maps/TutorialMap/TutorialMapSettings");
            // The map camera listens to the pointer.
            Context.Start(
                {Descriptor(&Data), Descriptor(&Folder), Descriptor(&Clock), Descriptor(&Input), Descriptor(&Service)});
            MapLoadSetup request;
            request.Map = &Tutorial;
            Runtime.Await(Service.LoadMapAsync(request, {}));
            Service.ShowMap();
            if (Service.LoadedMap() == nullptr)
                throw std::runtime_error("The tutorial map did not load.");
        }
        ~LoadedMap()
        {
            Service.DeInitialize();
            Korvel::Framework::Addressables::AddressableManager::Reset();
            Engine::Screen::Reset();
        }

        // Walks the hero a step: three cells a second at 60 frames a second, across the map
        // and back.
        void StepHero()
        {
            m_X += 3.0f / 60.0f * m_Direction;
            if (m_X > 15 || m_X < -15)
                m_Direction = -m_Direction;
            Service.LoadedMap()->PlayerTransform()->SetPosition({m_X, 2.5f, 0});
            Clock.At += 1.0f / 60.0f;
        }

        Engine::Testing::TemporaryFolder DataFolderFiles;
        Engine::Testing::HeadlessRuntime Runtime;
        std::unique_ptr<Engine::Render::RenderPipeline> Pipeline;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext Context;
        Data::MapDataManager Data{nullptr};
        DataFolder Folder;
        GameClock Clock;
        Scripts::Runtime::Input::VeyraInputService Input;
        MapService Service{nullptr};
        MapDefinition Tutorial;

    private:
        float m_X = -15;
        float m_Direction = 1;
    };

    void MapServiceTick(benchmark::State& state)
    {
        LoadedMap map(false);
        double tickSeconds = 0, frameSeconds = 0;
        int64_t frames = 0;
        for (auto _ : state)
        {
            map.StepHero();
            const auto start = std::chrono::steady_clock::now();
            map.Service.OnUpdate();
            const auto ticked = std::chrono::steady_clock::now();
            map.Runtime.RunFrames(1);
            const auto end = std::chrono::steady_clock::now();
            const double tick = std::chrono::duration<double>(ticked - start).count();
            tickSeconds += tick;
            frameSeconds += std::chrono::duration<double>(end - start).count();
            ++frames;
            state.SetIterationTime(tick);
        }
        state.counters["us_per_frame"] = frames > 0 ? tickSeconds * 1e6 / static_cast<double>(frames) : 0;
        state.counters["frame_us"] = frames > 0 ? frameSeconds * 1e6 / static_cast<double>(frames) : 0;
    }
    BENCHMARK(MapServiceTick)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMicrosecond);

    void MapFrameToBareFrame(benchmark::State& state)
    {
        LoadedMap map(true);
        Bench::CompareWithBareFrame(state,
                                    [&]
                                    {
                                        map.StepHero();
                                        map.Service.OnUpdate();
                                        map.Runtime.RunFrames(1);
                                    });
        state.counters["draw calls"] = static_cast<double>(map.Pipeline->LastDrawCalls());
    }
    BENCHMARK(MapFrameToBareFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->Apply(Bench::NineRuns);
} // namespace
