// links: zelvan_map zelvan_settings zelvan_firebase zelvan_testing engine_testing engine_storage engine_world2d
// links: engine_assets engine_render engine_runtime korvel_addressables korvel_core zelvan_input

// One frame of the loaded tutorial map: the map service's tick (the hero's position saved
// through the map records, the fog, the detector and the scene root) while the hero walks
// back and forth across the map, headless, over a real preferences store that commits once
// per frame. Prints the microseconds per frame of the tick ("us_per_frame") and, beside it, of
// the whole frame with the store's commit ("frame_us").

#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/render/Camera.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/ITimeService.h"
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

    // The tutorial map loaded and shown by the map service, as on a first run.
    struct LoadedMap
    {
        LoadedMap()
        {
            Engine::Catalog::Current().SetContentRoot(ZELVAN_CONTENT_DIR);
            RegisterMapContent();
            // The game's content files the camera with its fields; the bench only needs it there.
            Engine::SceneDocument::RegisterComponent<Engine::Render::Camera>(
                "Camera", std::function<void(Engine::Render::Camera&, Engine::SceneFields&)>(
                              [](Engine::Render::Camera&, Engine::SceneFields&) {}));
            Engine::SceneDocument::RegisterScenes(Runtime->Scenes(), ZELVAN_CONTENT_DIR);
            Folder.Path = (std::filesystem::temp_directory_path() / "zelvan_map_bench").string();
            std::filesystem::create_directories(Folder.Path);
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
            std::filesystem::remove_all(Folder.Path);
        }

        Engine::Testing::HeadlessRuntime Runtime;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext Context;
        Data::MapDataManager Data{nullptr};
        DataFolder Folder;
        GameClock Clock;
        Scripts::Runtime::Input::VeyraInputService Input;
        MapService Service{nullptr};
        MapDefinition Tutorial;
    };

    void MapServiceTick(benchmark::State& state)
    {
        LoadedMap map;
        Engine::Transform* hero = map.Service.LoadedMap()->PlayerTransform();
        // Three cells a second at 60 frames a second, across the map and back.
        const float step = 3.0f / 60.0f;
        float x = -15, direction = 1;
        double tickSeconds = 0, frameSeconds = 0;
        int64_t frames = 0;
        for (auto _ : state)
        {
            x += step * direction;
            if (x > 15 || x < -15)
                direction = -direction;
            hero->SetPosition({x, 2.5f, 0});
            map.Clock.At += 1.0f / 60.0f;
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
} // namespace
