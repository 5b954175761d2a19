// links: zelvan_map zelvan_settings zelvan_firebase zelvan_foundation_testing engine_testing
// links: engine_storage engine_world2d engine_assets engine_render engine_runtime korvel_addressables
// links: korvel_core zelvan_input zelvan_battle zelvan_interaction zelvan_boothstrap

// One frame of the loaded tutorial map: the map service's tick (the hero's position saved
// through the map records, the fog, the detector and the scene root) while the hero walks
// back and forth across the map, headless, over a real preferences store that commits once
// per frame. Prints the microseconds per frame of the tick ("us_per_frame") and, beside it, of
// the whole frame with the store's commit ("frame_us"). MapFrameToBareFrame draws the map too,
// at 540 x 960 on the software renderer with the baked pictures, and prints the whole frame
// against a bare frame.
// CulledMapFrame draws a map of many objects with the culler and the same map with every object
// shown, in turn, and prints the culled frame as a ratio to the unculled one, with the number of
// objects the culler left shown.

#include "BareFrame.h"
#include "engine/assets/BakedContent.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/world2d/Collider2D.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/ITimeService.h"
#include "game/Boothstrap/GameContent.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Input/VeyraInputService.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Interaction/MapInteractableObjectVisual.h"
#include "game/Map/Culling/InteractableObjectsMapCuller.h"
#include "game/Map/Culling/MapCulling.h"
#include "game/Map/Data/MapDataManager.h"
#include "game/Map/IDataPathProvider.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/MapContent.h"
#include "game/Map/MapService.h"
#include "game/Settings/MapDefinition.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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
            // The map's sprites as the game draws them: the baked pictures where the build made them.
            Engine::BakedContent::SetRoot(ZELVAN_BAKED_DIR);
            Engine::Catalog::Current().SetContentRoot(ZELVAN_CONTENT_DIR);
            // The tutorial map holds chests, an army and the game's other objects: the game's
            // whole content registry reads it.
            Scripts::Runtime::Boothstrap::RegisterGameContent();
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
            Scripts::Runtime::Boothstrap::ResetGameContent();
            Korvel::Framework::Addressables::AddressableManager::Reset();
            Engine::Screen::Reset();
            Engine::BakedContent::SetRoot({});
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

    // 40 x 40 map objects three units apart, each a sprite in a visual of its own, under a map
    // camera that pans across them; the culler sees to it that only the few in view are drawn.
    struct CrowdedMap
    {
        static constexpr int Side = 40;
        static constexpr float Spacing = 3;

        CrowdedMap() : Pipeline(Runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({540, 960}))
        {
            Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Map camera");
            Camera = cameraObject->AddComponent<Engine::Render::Camera>();
            Camera->SetOrthographicSize(5);
            Culler = cameraObject->AddComponent<Scripts::Runtime::Map::InteractableObjectsMapCuller>();
            Culler->m_ViewCamera = Camera;
            Culler->m_CullingCameraMargin = {2, 2};
            const auto sprite = Engine::Render::Sprite::CreatePlaceholder("Chest", 100, 100);
            std::vector<Scripts::Runtime::Interaction::IMapInteractable*> objects;
            for (int x = 0; x < Side; ++x)
                for (int y = 0; y < Side; ++y)
                {
                    Engine::SceneObject* object = Engine::SceneObject::Create("Object");
                    object->GetTransform()->SetPosition({x * Spacing, y * Spacing, 0});
                    auto* box = object->AddComponent<Engine::World2D::BoxCollider2D>();
                    Engine::SceneObject* visual = Engine::SceneObject::Create("Visual");
                    visual->GetTransform()->SetParent(object->GetTransform());
                    visual->AddComponent<Scripts::Runtime::Interaction::MapInteractableObjectVisual>();
                    visual->AddComponent<Engine::Render::SpriteRenderer>()->SetSprite(sprite);
                    objects.push_back(object->AddComponent<Scripts::Runtime::Interaction::MapInteractableObject>());
                    auto* culling = object->AddComponent<Scripts::Runtime::Map::MapCulling>();
                    culling->m_OccupiedSpace = box;
                    culling->Initialize(Context);
                    Cullables.push_back(culling);
                }
            Culler->Begin(objects, nullptr);
            Runtime.RunFrames(1);
        }

        // Pans the camera a step, back and forth along the map's diagonal, and draws a frame.
        void Frame()
        {
            m_At += 0.05f * m_Direction;
            if (m_At > (Side - 1) * Spacing || m_At < 0)
                m_Direction = -m_Direction;
            Camera->Owner()->GetTransform()->SetPosition({m_At, m_At, -10});
            Runtime.RunFrames(1);
        }

        size_t ShownCount() const
        {
            size_t shown = 0;
            for (const auto* culling : Cullables)
                shown += culling->Visible() ? 1 : 0;
            return shown;
        }

        // Off, every object is shown and stays so; on, the next frame's pass hides the ones
        // out of view (that frame is not timed).
        void SetCulling(bool on)
        {
            Culler->SetEnabled(on);
            if (!on)
                for (auto* culling : Cullables)
                    culling->SetVisible(true);
            else
                Frame();
        }

        Engine::Testing::HeadlessRuntime Runtime;
        Engine::Render::RenderPipeline Pipeline;
        Scripts::Testing::FakeGameContext Context;
        Engine::Render::Camera* Camera = nullptr;
        Scripts::Runtime::Map::InteractableObjectsMapCuller* Culler = nullptr;
        std::vector<Scripts::Runtime::Map::MapCulling*> Cullables;

    private:
        float m_At = 0;
        float m_Direction = 1;
    };

    // Rounds of ten frames each way, switching untimed, so both see the same load.
    void CulledMapFrame(benchmark::State& state)
    {
        using Clock = std::chrono::steady_clock;
        constexpr int FramesPerRound = 10;
        CrowdedMap map;
        double culledSeconds = 0, unculledSeconds = 0;
        size_t shownWhenCulled = 0;
        int64_t rounds = 0;
        for (auto _ : state)
        {
            state.PauseTiming();
            map.SetCulling(true);
            state.ResumeTiming();
            auto start = Clock::now();
            for (int i = 0; i < FramesPerRound; ++i)
                map.Frame();
            culledSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            shownWhenCulled = map.ShownCount();
            state.PauseTiming();
            map.SetCulling(false);
            state.ResumeTiming();
            start = Clock::now();
            for (int i = 0; i < FramesPerRound; ++i)
                map.Frame();
            unculledSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            ++rounds;
        }
        const double frames = static_cast<double>(rounds * FramesPerRound);
        state.counters["culled_ms"] = frames > 0 ? culledSeconds * 1e3 / frames : 0;
        state.counters["unculled_ms"] = frames > 0 ? unculledSeconds * 1e3 / frames : 0;
        state.counters["ratio"] = unculledSeconds > 0 ? culledSeconds / unculledSeconds : 0.0;
        state.counters["objects"] = static_cast<double>(map.Cullables.size());
        state.counters["shown when culled"] = static_cast<double>(shownWhenCulled);
    }
    BENCHMARK(CulledMapFrame)->Iterations(60)->Unit(benchmark::kMillisecond)->Apply(Bench::NineRuns);
} // namespace
