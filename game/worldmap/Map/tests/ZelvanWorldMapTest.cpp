/*
 * Builds small map scenes in code and takes ZelvanWorldMap through its life: initialise, show and
 * hide, set up, update, tear down, destroy. Root assembles the scene and its services but leaves
 * Initialize to each test, so that a test can first add components or services of its own. Grid
 * queries come after Initialize, and the tear-down tests call DeInitialize before destroying the
 * objects, to show that the destruction adds nothing to it. The remaining tests cover smaller
 * helpers on their own: the delayed callback, matching of layer types, the tutorial message
 * channels and the reference that lets go of a destroyed map.
 */
#include "MapServiceFixture.h"

#include "framework/Testing/ManualClock.h"
#include "game/Events/ChannelId.h"
#include "game/Map/CameraControl.h"
#include "game/Map/DelayedCallback.h"
#include "game/Map/FogOfWar/FogOfWarMapService.h"
#include "game/Map/FogOfWar/InteractableLayer.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapState.h"
#include "game/Map/MapTutorialMessagePublisher.h"
#include "game/Map/MonoMapSetup.h"
#include "game/Map/WorldMapRef.h"

#include "ScriptedInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace MapServiceTesting;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
using Engine::Vector3;
using Engine::Vector3Int;

namespace
{
    // A root with a grid of unit cells whose ground covers x and y from `from` to `to`.
    struct Root
    {
        Root(int from, int to, Vector3 hero)
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("Map");
            Map = root->AddComponent<ZelvanWorldMap>();
            Engine::SceneObject* grid = Engine::SceneObject::Create("Grid", root);
            grid->AddComponent<Engine::World2D::Grid>();
            auto* ground = Engine::SceneObject::Create("Ground", grid)->AddComponent<Engine::World2D::Tilemap>();
            Fog = Engine::SceneObject::Create("Fog", grid)->AddComponent<Engine::World2D::Tilemap>();
            auto tile = std::make_shared<Engine::World2D::Tile>();
            // Both ends are included, so 10 to 20 gives 11 cells each way. Ground and fog get the
            // same cells, and a single tile object serves them all.
            for (int x = from; x <= to; ++x)
                for (int y = from; y <= to; ++y)
                {
                    ground->SetTile({x, y, 0}, tile);
                    Fog->SetTile({x, y, 0}, tile);
                }
            Engine::SceneObject* container = Engine::SceneObject::Create("Objects", root);
            Map->m_Interactables = container->AddComponent<Interactables::MapInteractables>();
            Hero = Engine::SceneObject::Create("Hero", root);
            Hero->GetTransform()->SetPosition(hero);
            Map->Player = Hero;
            Map->m_FogOfWarTileMap = Fog;
            // The services are registered by address. Folder and Clock are declared before Context
            // and so outlive it.
            Context.ServiceLocator().Register(std::vector<Descriptor>{Descriptor(&Folder), Descriptor(&Clock)});
        }
        // Declared first so that scene objects can be created in the constructor body, and
        // therefore destroyed last, after Context, Clock and Folder. A map still alive at that
        // point has no services left to ask.
        Engine::Testing::HeadlessRuntime Runtime;
        TempFolder Folder;
        Korvel::Framework::Testing::ManualClock Clock{Engine::DateTime{}};
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext Context;
        ZelvanWorldMap* Map = nullptr;
        Engine::World2D::Tilemap* Fog = nullptr;
        Engine::SceneObject* Hero = nullptr;
    };

    // Counts its de-initialisations.
    class HeroComponent final : public Engine::Behaviour<HeroComponent>,
                                public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override { ++Initialized; }
        void DeInitialize() override { ++Deinitialized; }
        int Initialized = 0;
        int Deinitialized = 0;
    };
} // namespace

TEST(ZelvanWorldMapTest, GridBoundsAlwaysHoldTheOriginCell)
{
    // Cells 10..20: the bounds start at 0, so normalised tiles start at 10.
    {
        Root map(10, 20, {10.5f, 12.5f, 0});
        map.Map->Initialize(map.Context);
        EXPECT_EQ(map.Map->GridBounds().Min(), Vector3Int(0, 0, 0));
        // The maximum is exclusive: the last ground cell is 20, so it reads 21, and one layer in z
        // gives 1.
        EXPECT_EQ(map.Map->GridBounds().Max(), Vector3Int(21, 21, 1));
        // Normalised means the tile minus the minimum of the bounds. The hero at (10.5, 12.5)
        // stands on tile (10, 12), and with a minimum of 0 that stays unchanged. Bounds that began
        // at the first ground cell would give (0, 2).
        EXPECT_EQ(map.Map->GetPlayerTilePositionNormalized(), Vector3Int(10, 12, 0));
        EXPECT_EQ(map.Map->GetTilePositionNormalized({20.2f, 10.9f, 0}), Vector3Int(20, 10, 0));
    }
    // Cells -5..5: the hero's tile -5 is 0.
    {
        // Negative positions round down and not towards zero: -4.5 lies in cell -5. Subtracting
        // the minimum of -5 then gives 0.
        Root map(-5, 5, {-4.5f, -4.5f, 0});
        map.Map->Initialize(map.Context);
        EXPECT_EQ(map.Map->GridBounds().Min(), Vector3Int(-5, -5, 0));
        EXPECT_EQ(map.Map->GetPlayerTilePosition(), Vector3Int(-5, -5, 0));
        EXPECT_EQ(map.Map->GetPlayerTilePositionNormalized(), Vector3Int(0, 0, 0));
        ASSERT_NE(map.Map->FogOfWarMapService(), nullptr);
    }
}

TEST(ZelvanWorldMapTest, GridPositionIsTheCentreOfTheCell)
{
    Root map(0, 4, {0, 0, 0});
    map.Map->Initialize(map.Context);
    // The near corner, a point close to the far edge in x, and the centre itself all lie in cell
    // (2, 3), so each must give the same centre.
    for (const Vector3 point : {Vector3(2, 3, 0), Vector3(2.99f, 3.01f, 0), Vector3(2.5f, 3.5f, 0)})
        EXPECT_EQ(map.Map->GetGridPosition(point), Vector3(2.5f, 3.5f, 0));
}

TEST(ZelvanWorldMapTest, ShowHideAndTearDownHappenOnce)
{
    Root map(0, 4, {1, 1, 0});
    // Added before Initialize, which reaches the components on the player's object and passes them
    // the context.
    auto* component = map.Hero->AddComponent<HeroComponent>();
    map.Map->Initialize(map.Context);
    EXPECT_EQ(component->Initialized, 1);
    int shown = 0, hidden = 0;
    // The handlers are added after Initialize, so the counts cover only the explicit Hide and Show
    // below.
    map.Map->OnShow().Add([&] { ++shown; });
    map.Map->OnHide().Add([&] { ++hidden; });
    map.Map->Hide();
    EXPECT_FALSE(map.Map->Active());
    map.Map->Show();
    EXPECT_TRUE(map.Map->Active());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);

    map.Map->DeInitialize();
    EXPECT_EQ(component->Deinitialized, 1);
    Engine::DestroyNow(map.Map->Owner());
    EXPECT_EQ(component->Deinitialized, 1) << "the destruction does not de-initialise again";
    EXPECT_FALSE(map.Map->Active());
    map.Map->Hide();
    EXPECT_EQ(hidden, 1) << "a hide once destroyed does nothing";
}

// The services go before the map scene, as when the game ends: after the tear-down, the
// scene's destruction must not reach them any more.
TEST(ZelvanWorldMapTest, TearDownLeavesNothingForTheDestructionToAskTheServices)
{
    Root map(0, 4, {1, 1, 0});
    // Held by a unique_ptr so that the test can destroy the input service in the middle, ahead of
    // the scene objects that used it.
    auto input = std::make_unique<MapTests::ScriptedInput>();
    map.Context.ServiceLocator().Register(std::vector<Descriptor>{Descriptor(input.get())});
    // The rig is created outside the map's root, so destroying the map does not take it along. It
    // is destroyed separately at the end.
    Engine::SceneObject* rig = Engine::SceneObject::Create("MapCameraRig");
    rig->AddComponent<CameraControl>();
    map.Map->Initialize(map.Context);
    MapDefinition definition;
    definition.Id = 4;
    MapState state;
    // The state points to the definition and the setup points to the instance, so these locals
    // have to stay alive while the map uses them.
    state.Definition = &definition;
    MapInstance instance(state);
    MonoMapSetup setup;
    setup.Map = &instance;
    map.Map->SetupMap(setup);
    map.Map->OnUpdate();
    // Makes sure that something did subscribe. Without this, the checks for empty events after the
    // tear-down would pass even if no handler had ever been added.
    ASSERT_FALSE(input->Begin.Empty());

    map.Map->DeInitialize();
    EXPECT_TRUE(input->Begin.Empty());
    EXPECT_TRUE(input->Drag.Empty());
    EXPECT_TRUE(input->Finished.Empty());
    EXPECT_TRUE(input->Click.Empty());
    // The map's Id, 4, goes into the path, so this names the file saved for the map set up above.
    const std::string savedFog = FogOfWar::FogOfWarMapService::FormatFilePath(map.Folder.PersistentDataPath(), 4);
    EXPECT_TRUE(std::filesystem::exists(savedFog)) << "the fog is saved at the tear-down";

    // From here on the input service is gone and the saved file is deleted. A late save would
    // bring the file back, and a late unsubscribe would touch a destroyed object.
    input.reset();
    std::filesystem::remove(savedFog);
    Engine::DestroyNow(rig);
    Engine::DestroyNow(map.Map->Owner());
    EXPECT_FALSE(std::filesystem::exists(savedFog)) << "the destruction does not save through the services";
}

TEST(ZelvanWorldMapTest, ADelayedCallbackAskedTwiceCallsOnceAfterTheSecond)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto* delayed = Engine::SceneObject::Create("Delayed")->AddComponent<DelayedCallback>();
    delayed->m_Delay = 0.5f;
    int calls = 0;
    delayed->m_Callback.Add([&] { ++calls; });
    delayed->InvokeDelayed();
    runtime.RunFrames(15); // 0.25 s
    delayed->InvokeDelayed();
    // A second ask restarts the wait. Counted from the first ask, 35 frames exceed the 0.5 s
    // delay, so a timer that was not restarted would already have called.
    runtime.RunFrames(20); // 0.58 s after the first ask, 0.33 s after the second
    EXPECT_EQ(calls, 0);
    // Now 32 frames, about 0.53 s, have passed since the second ask, just over the delay.
    runtime.RunFrames(12);
    EXPECT_EQ(calls, 1);
    // Another full second shows that the first ask left no call of its own pending.
    runtime.RunFrames(60);
    EXPECT_EQ(calls, 1);

    delayed->InvokeDelayed();
    delayed->CancelDelayed();
    runtime.RunFrames(60);
    EXPECT_EQ(calls, 1) << "cancelled";
}

TEST(ZelvanWorldMapTest, LayerTypesMatchBySharedFlagsAndOtherOnlyByItself)
{
    using T = Interactables::MapInetractableType;
    FogOfWar::InteractableLayer battlesAndChests;
    // The enum values are combined as integers and cast back, giving a Type with two flags set
    // that matches either of them.
    battlesAndChests.Type = static_cast<T>(static_cast<int32_t>(T::Battle) | static_cast<int32_t>(T::Chest));
    // Type is left at its default, which the cases below show to match Other and none of the
    // flags.
    FogOfWar::InteractableLayer other;
    struct Case
    {
        T Type;
        bool BattlesAndChests;
        bool Other;
    };
    for (const Case c : {Case{T::Battle, true, false}, Case{T::Chest, true, false}, Case{T::Resource, false, false},
                         Case{T::Other, false, true}, Case{T::Portal, false, false}})
    {
        EXPECT_EQ(battlesAndChests.IsType(c.Type), c.BattlesAndChests) << static_cast<int>(c.Type);
        EXPECT_EQ(other.IsType(c.Type), c.Other) << static_cast<int>(c.Type);
    }
}

TEST(ZelvanWorldMapTest, TutorialMessagesGoToTheirChannels)
{
    Engine::Testing::HeadlessRuntime runtime;
    using Korvel::Framework::Core::Messages;
    using MapChannel = Scripts::Runtime::Events::ChannelId::Map;
    std::vector<std::string> heard;
    Messages::Subscribe(MapChannel::VIP_GATE_DISCOVERED, [&] { heard.push_back("vip"); });
    Messages::Subscribe(MapChannel::QUESTS_DISCOVERED, [&] { heard.push_back("quests"); });
    Messages::Subscribe(MapChannel::ARENA_DISCOVERED, [&] { heard.push_back("arena"); });
    Messages::Subscribe(MapChannel::SHOP_DISCOVERED, [&] { heard.push_back("shop"); });
    auto* publisher = Engine::SceneObject::Create("Tutorial")->AddComponent<MapTutorialMessagePublisher>();
    // The expected list shows the mapping: 0 is vip, 1 quests, 2 arena and 3 shop. The values are
    // sent out of order so that a fixed or shifted mapping would fail, and 7, which belongs to no
    // message, must publish nothing to these channels.
    for (int type : {3, 0, 2, 1, 7})
    {
        publisher->m_MessageType = static_cast<MessageType>(type);
        publisher->PublishMessage();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"shop", "vip", "arena", "quests"}));
    // The subscribed handlers hold a reference to the local list, so they are dropped before it
    // goes out of scope.
    Messages::Reset();
}

// The map service may load another map under the map screen: a widget's hold on the old map
// lets go once that map is gone, while a map that is no component is held as it is.
TEST(WorldMapRefTest, AHeldMapIsReleasedOnceItIsDestroyed)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("Map");
    auto* map = root->AddComponent<ZelvanWorldMap>();
    // The map is held through its interface and not as a component, so the reference has to
    // recognise by itself that the object's life is managed by the engine.
    const WorldMapRef<IWorldMap> held(static_cast<IWorldMap*>(map));
    EXPECT_EQ(held.Get(), map);
    Engine::DestroyNow(root);
    // Get gives null after the destruction and not a dangling pointer, so a holder can test it
    // before use.
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_TRUE(held == nullptr);

    // A type with no engine base, whose end the engine cannot report. The reference simply returns
    // the pointer it was given, and the caller has to keep the object alive.
    struct PlainMap
    {
        virtual ~PlainMap() = default;
    } plain;
    EXPECT_EQ(WorldMapRef<PlainMap>(&plain).Get(), &plain);
    EXPECT_TRUE(WorldMapRef<PlainMap>() == nullptr);
}
