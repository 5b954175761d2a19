/*
 * Checks how the detector finds, filters, orders and prunes the objects a hero can interact with,
 * and how a mouse press moves a marker. MapScene wires a detector to a fake hero, world and
 * hand-set clock; Add() places objects with colliders and lists their ids as active. Seek() then
 * fills RaycastTargets with what passes the first filter and PossibleTargets with what also passes
 * the check for exhaustion. OnUpdate() later prunes PossibleTargets when the clock allows it.
 * SetupCurrentMap has to come before either, and MapScene calls it in its constructor.
 */
#include "game/Map/InteractablesDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Collider2D.h"
#include "framework/Testing/ManualClock.h"
#include "game/Interaction/Behaviours/GuardableBaseInteractionBehaviour.h"
#include "game/Interaction/InteractableMonoBase.h"
#include "game/Map/Data/MapData.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MouseClickMove.h"
#include "game/WorldmapTesting/FakeMapMover.h"
#include "game/WorldmapTesting/FakeWorldMap.h"

#include <gtest/gtest.h>

#include <vector>

using Scripts::Runtime::Interaction::IMapInteractable;
using Scripts::Runtime::Map::InteractablesDetector;
using Scripts::Runtime::Map::Interactables::MapInetractableType;

namespace
{
    // A map object: a small circle collider at its position, standing point at an offset.
    class Spot final : public Engine::Behaviour<Spot, Scripts::Runtime::Interaction::InteractableMonoBase>,
                       public IMapInteractable
    {
    public:
        // The qualified call is needed: a plain Name() would find this override and call itself
        // without end.
        const std::string& Name() const override { return Engine::Component::Name(); }
        // Where the hero would stand, as opposed to where the object is: at x = 1 with a Stand of
        // 3 this gives x = 4. Target order depends on the difference.
        Engine::Vector3 InteractionPoint() const override
        {
            const Engine::Vector3 at = WorldPosition();
            return {at.x + Stand.x, at.y + Stand.y, at.z + Stand.z};
        }
        Engine::Vector3 WorldPosition() const override { return Owner()->GetTransform()->Position(); }
        float InteractionRadius() const override { return 1; }
        void Interact() override {}
        void SetName(std::string name) override { Engine::Component::SetName(std::move(name)); }
        void SetInteractionPoint(Engine::Vector3) override {}
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        // Spot hands this event out but never raises it itself.
        Engine::Event<IMapInteractable*>& OnDestroyed() override { return m_Destroyed; }
        bool CountsAsMapProgress() const override { return true; }
        bool UseAsActiveId() const override { return true; }
        void Initialize() override {}
        // The interface wants a mutable component from a const method, hence the cast.
        Engine::Component* MonoObject() const override { return const_cast<Spot*>(this); }

        Engine::Vector3 Stand;

    private:
        int32_t m_Id = 0;
        Engine::Event<IMapInteractable*> m_Destroyed;
    };

    // The detector and the map state hold addresses of members of this struct, so a scene must
    // stay where it was built and not be copied or moved.
    struct MapScene
    {
        // The state passed to Instance points at Data, which is declared earlier and so already
        // exists here.
        MapScene() : Instance(StateOf(Data))
        {
            Hero = Engine::SceneObject::Create("Hero")->AddComponent<Scripts::Testing::FakeMapMover>();
            Detector.SetupCurrentMap(Hero, &Instance, &World);
        }

        // An object at (x, y), active on the map unless told otherwise.
        Spot* Add(int32_t id, float x, float y, bool active = true)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Object " + std::to_string(id));
            object->GetTransform()->SetPosition({x, y, 0});
            // The collider is what makes the object discoverable. Its radius is small, so reach is
            // decided almost entirely by position.
            object->AddComponent<Engine::World2D::CircleCollider2D>()->SetRadius(0.2f);
            Spot* spot = object->AddComponent<Spot>();
            spot->SetId(id);
            if (active)
                Data.ActiveInteractables.push_back(id);
            return spot;
        }

        // Stores a pointer, not a copy, so ids that Add() or Exhaust() change in Data later are
        // seen through the map as well.
        static Scripts::Runtime::Map::MapState StateOf(Scripts::Runtime::Map::Data::MapData& data)
        {
            Scripts::Runtime::Map::MapState state;
            state.Data = &data;
            return state;
        }

        // Runs the runtime until the search is done and returns its answer, so tests can treat it
        // as a plain call.
        bool Seek() { return Runtime.Await(Detector.Seek()); }

        // Reads each target's object, so call it only while the listed objects still exist.
        std::vector<int32_t> Listed() const
        {
            std::vector<int32_t> ids;
            for (const auto& target : Detector.PossibleTargets)
                ids.push_back(target.Object->Id());
            return ids;
        }

        // Takes the id off the active list but leaves the object and its collider in the scene, as
        // with an object already used up.
        void Exhaust(int32_t id) { std::erase(Data.ActiveInteractables, id); }

        Engine::Testing::HeadlessRuntime Runtime;
        Scripts::Runtime::Map::Data::MapData Data;
        Scripts::Runtime::Map::MapInstance Instance;
        Scripts::Testing::FakeWorldMap World;
        Korvel::Framework::Testing::ManualClock Time{Engine::DateTime{}};
        // Searches within 5 units and prunes at most once in 2 s of the clock above. Declared
        // after the map, world and clock it works with, it is destroyed before them.
        InteractablesDetector Detector{5.0f, -1, 2.0f, &Time};
        Scripts::Testing::FakeMapMover* Hero = nullptr;
    };
} // namespace

TEST(InteractablesDetectorTest, LeavesOutGuardedAndExhaustedObjectsButKeepsPortals)
{
    MapScene scene;
    scene.Add(1, 1, 0);
    Spot* guarded = scene.Add(2, 2, 0);
    auto* guards =
        guarded->Owner()->AddComponent<Scripts::Runtime::Interaction::Behaviours::GuardableBaseInteractionBehaviour>();
    guards->m_Guards.push_back(Engine::SceneObject::Create("Guard"));
    scene.Add(3, 3, 0, false);
    scene.Add(4, 4, 0, false);
    scene.World.Kinds.Of[4] = MapInetractableType::Portal;
    Spot* freed = scene.Add(5, 4.5f, 0);
    Engine::SceneObject* fallen = Engine::SceneObject::Create("Fallen guard");
    freed->Owner()
        ->AddComponent<Scripts::Runtime::Interaction::Behaviours::GuardableBaseInteractionBehaviour>()
        ->m_Guards.push_back(fallen);
    // The guard list still has its entry, but the guard behind it is gone, so object 5 has to
    // count as free.
    Engine::DestroyNow(fallen);
    scene.Add(6, 9, 0);

    // Of the six, 2 is guarded and 6 lies at 9, beyond the reach of 5. That leaves 1, 3, 4 and 5
    // as the four raycast targets; 3 then drops out as exhausted, while 4 stays because it is a
    // portal.
    EXPECT_TRUE(scene.Seek());
    EXPECT_EQ(scene.Listed(), (std::vector<int32_t>{1, 4, 5})) << "guarded, exhausted and distant ones are left out";
    EXPECT_EQ(scene.Detector.PossibleTargets[1].Type, MapInetractableType::Portal);
    EXPECT_EQ(scene.Detector.PossibleTargets[0].Name, "Object 1");
    EXPECT_EQ(scene.Detector.RaycastTargets.size(), 4u) << "the exhausted object passes the filter, not the check";

    scene.Detector.Clear();
    EXPECT_TRUE(scene.Detector.PossibleTargets.empty());
    EXPECT_TRUE(scene.Detector.RaycastTargets.empty());
}

TEST(InteractablesDetectorTest, OrdersTargetsByWhereTheHeroWouldStand)
{
    MapScene scene;
    Spot* near = scene.Add(1, 1, 0);
    near->Stand = {3, 0, 0};
    Spot* far = scene.Add(2, 2, 0);
    far->Stand = {-1.5f, 0, 0};
    scene.Add(3, 0, 3);

    // Standing points lie 4, 0.5 and 3 from the hero for objects 1, 2 and 3, which gives the order
    // 2, 3, 1. By their own positions the distances are 1, 2 and 3, so object 1 leads
    // RaycastTargets.
    EXPECT_TRUE(scene.Seek());
    EXPECT_EQ(scene.Listed(), (std::vector<int32_t>{2, 3, 1}));
    ASSERT_EQ(scene.Detector.RaycastTargets.size(), 3u);
    EXPECT_EQ(scene.Detector.RaycastTargets[0], near) << "the found objects themselves go by their position";
}

TEST(InteractablesDetectorTest, ASeekThatFindsNothingKeepsTheOldList)
{
    MapScene scene;
    scene.Add(1, 1, 0);
    Spot* guarded = scene.Add(2, 20, 0);
    guarded->Owner()
        ->AddComponent<Scripts::Runtime::Interaction::Behaviours::GuardableBaseInteractionBehaviour>()
        ->m_Guards.push_back(Engine::SceneObject::Create("Guard"));
    ASSERT_TRUE(scene.Seek());

    // The farthest object is at x = 20, so nothing lies within 5 of the hero here.
    scene.Hero->PlaceAt({50, 0, 0});
    EXPECT_FALSE(scene.Seek()) << "no collider in reach";
    EXPECT_EQ(scene.Listed(), (std::vector<int32_t>{1}));

    scene.Hero->PlaceAt({20, 0, 0});
    EXPECT_FALSE(scene.Seek()) << "only a guarded object in reach";
    EXPECT_EQ(scene.Listed(), (std::vector<int32_t>{1}));

    // Unlike the guarded one, this object passes the first filter, so the list is rebuilt. It then
    // fails the check for exhaustion, which leaves the new list empty and the answer false.
    scene.Add(3, 21, 0, false);
    EXPECT_FALSE(scene.Seek()) << "an exhausted object empties the list";
    EXPECT_TRUE(scene.Listed().empty());
}

TEST(InteractablesDetectorTest, APruningLooksAtTheFirstFiveTargetsOnly)
{
    struct Case
    {
        std::vector<int32_t> exhausted;
        std::vector<int32_t> left;
    };
    // In the first case 2 goes and 1, 3, 4, 5 and 6 fill the five places, so 7 stays although
    // exhausted. In the second, 1, 2 and 3 go, which moves 7 up to fourth place, and it is removed
    // too.
    const Case cases[] = {
        // The seventh is never looked at while five kept ones precede it.
        {{2, 7}, {1, 3, 4, 5, 6, 7}},
        // Removals above it bring it within reach.
        {{1, 2, 3, 7}, {4, 5, 6}},
        // An exhausted portal stays.
        {{4}, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases)
    {
        MapScene scene;
        // Distances run from 0.5 to 3.5, all within reach, so the list order equals the id order
        // that the cases rely on.
        for (int32_t id = 1; id <= 7; ++id)
            scene.Add(id, 0.5f * static_cast<float>(id), 0);
        scene.World.Kinds.Of[4] = MapInetractableType::Portal;
        scene.Time.Frame = 10;
        ASSERT_TRUE(scene.Seek());
        // Exhausted after the search, since a search would have left these objects out and given
        // the pruning nothing to do.
        for (int32_t id : c.exhausted)
            scene.Exhaust(id);
        scene.Detector.OnUpdate();
        EXPECT_EQ(scene.Listed(), c.left);
    }
}

TEST(InteractablesDetectorTest, PrunesEveryFewSecondsAndDropsDestroyedObjects)
{
    MapScene scene;
    scene.Add(1, 1, 0);
    Spot* second = scene.Add(2, 2, 0);
    scene.Add(3, 3, 0);
    scene.Time.Frame = 1;
    ASSERT_TRUE(scene.Seek());
    // This first pruning removes nothing but starts the interval: the next is due at 1 + 2 = 3.
    scene.Detector.OnUpdate();
    EXPECT_EQ(scene.Listed().size(), 3u);

    scene.Exhaust(1);
    scene.Time.Frame = 2.5f;
    scene.Detector.OnUpdate();
    EXPECT_EQ(scene.Listed().size(), 3u) << "the next pruning comes 2 s after the last";
    // Exactly 2 s after the last one is already enough.
    scene.Time.Frame = 3;
    scene.Detector.OnUpdate();
    EXPECT_EQ(scene.Listed(), (std::vector<int32_t>{2, 3}));

    // Id 2 is still on the active list, so it is the destruction, not exhaustion, that removes it.
    // Listed() is called only after the pruning because it would read the dead object.
    Engine::DestroyNow(second->Owner());
    scene.Time.Frame = 5;
    scene.Detector.OnUpdate();
    EXPECT_EQ(scene.Listed(), (std::vector<int32_t>{3})) << "a destroyed object is not read any more";
}

TEST(InteractablesDetectorTest, DoesNotPruneBeforeItKnowsTheMap)
{
    Engine::Testing::HeadlessRuntime runtime;
    // With an interval of 0 it is not the waiting time that holds the pruning back, but the lack
    // of a map.
    InteractablesDetector detector(5.0f, -1, 0.0f, nullptr);
    EXPECT_FALSE(detector.Initialised());
    // An empty entry gives a pruning something to drop, so a size still at 1 shows that none took
    // place.
    detector.PossibleTargets.push_back({});
    detector.OnUpdate();
    EXPECT_EQ(detector.PossibleTargets.size(), 1u);
    EXPECT_FALSE(runtime.Await(detector.Seek())) << "no hero to seek around";
}

TEST(MouseClickMoveTest, MovesItsObjectWhereThePointerGoesDownOnEmptyGround)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* eye = Engine::SceneObject::Create("Main");
    eye->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Engine::Render::Camera>();
    camera->SetIsMain(true);
    Engine::SceneObject* marker = Engine::SceneObject::Create("Marker");
    // Starts at z = 5, so the z of 0 expected later shows that the press sets the depth as well.
    marker->GetTransform()->SetPosition({0, 0, 5});
    marker->AddComponent<Scripts::Runtime::Map::MouseClickMove>();
    Engine::SceneObject* rock = Engine::SceneObject::Create("Rock");
    rock->GetTransform()->SetPosition({-2, -1, 0});
    rock->AddComponent<Engine::World2D::CircleCollider2D>()->SetRadius(0.5f);
    runtime.RunFrames(1);

    Engine::Input::InputInjector input;
    // Turns a world point into the screen point the camera shows it at, so the tests can think in
    // world coordinates. The release gets a frame of its own, so that the next press counts as
    // going down anew.
    auto pressAt = [&](Engine::Vector3 world)
    {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        input.PressAt({screen.x, screen.y});
        runtime.RunFrames(1);
        input.ReleaseMouse();
        runtime.RunFrames(1);
    };
    pressAt({2, 1, 0});
    Engine::Vector3 at = marker->GetTransform()->Position();
    EXPECT_NEAR(at.x, 2.0f, 1e-3f);
    EXPECT_NEAR(at.y, 1.0f, 1e-3f);
    EXPECT_EQ(at.z, 0.0f);

    // Aims at the middle of the rock's collider, so the marker has to keep the x = 2 from the
    // first press.
    pressAt({-2, -1, 0});
    at = marker->GetTransform()->Position();
    EXPECT_NEAR(at.x, 2.0f, 1e-3f) << "a press on a collider leaves it";
}
