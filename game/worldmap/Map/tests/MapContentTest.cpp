// Map scene documents as the map scenes author them: the hero's navigation grid, his mover, the
// map camera rig and the map objects.
#include "game/Map/MapContent.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/Layers.h"
#include "engine/world2d/PathGraphs.h"
#include "engine/world2d/PathRequester.h"
#include "engine/world2d/Physics2D.h"
#include "engine/world2d/Tilemap.h"
#include "framework/Animation/AnimationBasic.h"
#include "game/Interaction/Behaviours/DestroyObjectAfterBehaviour.h"
#include "game/Interaction/Behaviours/ExhaustObjectAfterBehaviour.h"
#include "game/Interaction/Behaviours/MapBasicAnimationBehaviour.h"
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"
#include "game/Interaction/Behaviours/TriggerPickupEventPickupBehaviour.h"
#include "game/Interaction/CurrencyPickableItemType.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/CameraControl.h"
#include "game/Map/HeroPathMover.h"
#include "game/Map/PinchAndZoom.h"
#include "game/Map/PlayerWorldMapMovement.h"
#include "game/Map/TileMap/TilemapDataTransfer.h"
#include "game/Map/Travel/HarborBehaviour.h"
#include "game/Map/ZelvanWorldMap.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

using namespace Scripts::Runtime::Map;
using namespace Scripts::Runtime::Interaction;
using namespace Scripts::Runtime::Interaction::Behaviours;
using ::testing::HasSubstr;

namespace
{
    // The runtime is a member, so it exists before SetUp runs and outlives TearDown. A test can
    // therefore load scenes from its first line, and the type registry is reset while the runtime
    // is still there. SetUp has to come before a Load, because the $type names in a document are
    // looked up among the types registered here.
    class MapContentTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Starting from a reset registry keeps types that another test in the same process
            // registered from helping a document to build here.
            Engine::Reflect::TypeRegistry::Reset();
            RegisterMapContent();
            // The game's content files the camera with its fields; plain here.
            Engine::SceneDocument::RegisterComponent<Engine::Render::Camera>(
                "Camera", std::function<void(Engine::Render::Camera&, Engine::SceneFields&)>(
                              [](Engine::Render::Camera&, Engine::SceneFields&) {}));
        }
        void TearDown() override { Engine::Reflect::TypeRegistry::Reset(); }

        // Takes the scene's root objects as JSON text, separated by commas and without the
        // enclosing brackets. The text is parsed inside the builder, so a document error leaves
        // through LoadNow and out of this method, which the tests of broken documents rely on. The
        // address is the same for each call; a test that loads several documents relies on the
        // newest builder taking the place of the one before.
        Engine::Scene* Load(const std::string& objects)
        {
            const std::string text = R"({ "name": "Map", "objects": [ )" + objects + " ] }";
            // The builder holds its own copy of the text, since it stays registered after this
            // method has returned and its local string is gone.
            m_Runtime->Scenes().RegisterBuilder("maps/Test/map", [text](Engine::Scene& scene)
                                                { Engine::SceneDocument::Parse(text, "maps/Test/map").Build(scene); });
            return m_Runtime->Scenes().LoadNow("maps/Test/map");
        }

        // Searches the whole current world, not one scene. The tests call it for types their
        // document holds once; with two of a type, which one comes back would be open.
        template <typename T> T* Find() { return Engine::World::Current()->FindObjectOfType<T>(); }

        // The map objects' controller with its one clip, "sail".
        static void AddSailingController()
        {
            // The clip lasts 0.5, the length against which the animation test measures its playing
            // time. "sail" is the controller's one clip, so any other name in a document has to
            // fail.
            Engine::Catalog::Current().Add(
                "animators/MapObjects",
                Engine::AnimatorController::FromJson(R"({ "clips": { "sail": { "length": 0.5 } } })", "MapObjects"));
        }

        // A gold item type and a chest in the catalogue, as the pick-ups and chests name them.
        static std::pair<std::shared_ptr<Scripts::Runtime::Interaction::CurrencyPickableItemType>,
                         std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>>
        AddPickupAssets()
        {
            auto gold = std::make_shared<Scripts::Runtime::Interaction::CurrencyPickableItemType>();
            gold->m_PickupId = 2;
            Engine::Catalog::Current().Add("assets/pickups/Gold", gold);
            auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
            Engine::Catalog::Current().Add("assets/chests/Map", chest);
            // Both pointers go back to the caller so that a test can compare addresses and prove
            // that a component holds the catalogue's own object, not one equal to it.
            return {gold, chest};
        }

        // The arrow reaches the engine's runtime, such as its scene manager, while the dot drives
        // the test's clock: RunFrames, RunUntil and Await let frames pass.
        Engine::Testing::HeadlessRuntime m_Runtime;
    };

    // Two strips of land, x -3..3 at y 0 and y 2, joined at x 3 only.
    const char* const StripsAndHero = R"(
        { "name": "WorldMap", "children": [
          { "name": "Grid", "components": [ { "$type": "Grid" } ], "children": [
            { "name": "Walkable", "components": [
              { "$type": "Tilemap", "palette": [ { "name": "Walkable" } ], "origin": [-3, 0], "size": [7, 3],
                "rle": "0*7 - -*5 0 0*7" },
              { "$type": "NavigationGraphGenerator" } ] } ] },
          { "name": "Hero", "components": [
            { "$type": "HeroPathMover", "Speed": 4, "EndReachedDistance": 0.1 },
            { "$type": "PathRequester" },
            { "$type": "PlayerWorldMapMovement" } ] } ] })";
} // namespace

TEST_F(MapContentTest, TheWalkableTilemapBecomesTheHerosNavigationGridWhileTheDocumentIsBuilt)
{
    // The run-length text fills 7 x 3 cells from (-3, 0), one row after the other with y rising.
    // "0*7" is the lower strip, "- -*5 0" is 1 + 5 empty cells and then the joint at (3, 1), and
    // the last "0*7" is the upper strip. The runs must add up to 21 cells.
    Engine::Scene* scene = Load(StripsAndHero);
    ASSERT_NE(scene, nullptr);
    // Held by reference, because the last check of this test looks at the same store again after
    // the scene has gone.
    auto& graphs = Engine::World2D::PathGraphs::Current();
    // The test has run no frame yet, so the graph has to come from building the document and not
    // from a later update.
    ASSERT_EQ(graphs.Graphs().size(), 1u);

    auto* movement = Find<PlayerWorldMapMovement>();
    ASSERT_NE(movement, nullptr);
    // The positions are world points at cell centres: (-2.5, 0.5) is cell (-3, 0) and (3.5, 1.5)
    // is the joint (3, 1). Of the two refusals, (-3, 1) is an empty cell inside the tilemap's
    // bounds and (-7, 0) lies outside them, so both ways of not being land are covered.
    EXPECT_TRUE(movement->IsNavigablePosition({-2.5f, 0.5f, 0}));
    EXPECT_TRUE(movement->IsNavigablePosition({3.5f, 1.5f, 0})) << "the joint";
    EXPECT_FALSE(movement->IsNavigablePosition({-2.5f, 1.5f, 0})) << "between the strips";
    EXPECT_FALSE(movement->IsNavigablePosition({-6.5f, 0.5f, 0})) << "off the land";

    auto* mover = Find<HeroPathMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->Speed, 4);
    EXPECT_FLOAT_EQ(mover->EndReachedDistance, 0.1f);
    EXPECT_FALSE(mover->ShouldMoveAccordingToPath);

    // From one strip to the other the hero walks round by the joint, not across the gap.
    mover->Owner()->GetTransform()->SetPosition({-2.5f, 0.5f, 0});
    m_Runtime.RunFrames(1);
    // The goal lies straight above the start, 2 units away across the gap. By way of the joint it
    // is 6 right, 2 up and 6 left, about 14 units, so a hero who cut across would arrive far
    // sooner and fail the checks on his route.
    auto walk = movement->MoveToDestinationAsync({-2.5f, 2.5f}, Engine::CancellationToken::None());
    float highestBeforeTheJoint = 0;
    bool atTheJoint = false;
    ASSERT_TRUE(m_Runtime.RunUntil(
        [&]
        {
            const Engine::Vector3 at = movement->WorldPosition();
            // Once set, the flag stays set. The joint's cell spans x 3 to 4, so x above 3 means
            // the hero has reached its column. From then on his height is no longer recorded,
            // since he may climb there; until then it must stay below 1, the upper edge of the
            // lower strip's cells.
            atTheJoint = atTheJoint || at.x > 3.0f;
            if (!atTheJoint)
                highestBeforeTheJoint = std::max(highestBeforeTheJoint, at.y);
            return walk.IsCompleted();
        },
        std::chrono::seconds(30)));
    // EndReachedDistance is 0.1, so the mover may end its walk a little short of the goal; a
    // tolerance of 0.2 leaves room for that.
    EXPECT_NEAR(movement->WorldPosition().x, -2.5f, 0.2f);
    EXPECT_NEAR(movement->WorldPosition().y, 2.5f, 0.2f);
    EXPECT_TRUE(atTheJoint);
    EXPECT_LT(highestBeforeTheJoint, 1.0f) << "the hero stayed on the lower strip until the joint";

    // The grid goes with its scene.
    m_Runtime->Scenes().Unload(scene);
    // A frame passes between the unloading and the check, so the graph need not vanish within the
    // Unload call itself.
    m_Runtime.RunFrames(1);
    EXPECT_TRUE(graphs.Graphs().empty());
}

TEST_F(MapContentTest, TheCameraRigFollowsTheHeroThroughTheVirtualCameraTheDocumentNames)
{
    Load(R"(
        { "name": "WorldMap", "children": [
          { "name": "Hero" },
          { "name": "MapCamera", "components": [
            { "$type": "Camera" },
            { "$type": "CameraRig" },
            { "$type": "CameraControl", "m_PlayerVirtualCamera": "#/WorldMap/PlayerCamera:VirtualCamera",
              "m_LookVirtualCamera": "#/WorldMap/LookCamera:VirtualCamera", "m_DragSpeed": 12,
              "m_MapCamera": "#/WorldMap/MapCamera:Camera", "m_FreeTarget": "#/WorldMap/FreeTarget",
              "m_VelocityDrag": "#/WorldMap/FreeTarget:VelocityDrag",
              "m_PinchAndZoom": "#/WorldMap/MapCamera:PinchAndZoom" },
            { "$type": "PinchAndZoom", "ZoomMinBound": 6, "ZoomMaxBound": 12,
              "m_Targets": [ "#/WorldMap/PlayerCamera:VirtualCamera", "#/WorldMap/LookCamera:VirtualCamera" ] } ] },
          { "name": "PlayerCamera", "components": [
            { "$type": "VirtualCamera", "Follow": "#/WorldMap/Hero", "LensOrthographicSize": 7 } ] },
          { "name": "LookCamera", "active": false, "components": [
            { "$type": "VirtualCamera", "Follow": "#/WorldMap/FreeTarget" } ] },
          { "name": "FreeTarget", "components": [ { "$type": "VelocityDrag" } ] } ] })");
    // The rig stands before PlayerCamera, LookCamera and FreeTarget in the document, and
    // CameraControl before PinchAndZoom on its own object. Its fields can be filled only if
    // references are resolved once the objects they name exist, whatever the order in the text.
    auto* control = Find<CameraControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->MapCamera(), nullptr);
    ASSERT_NE(control->m_PlayerVirtualCamera.Get(), nullptr);
    // LookCamera is inactive in the document, yet a reference to its component must still resolve.
    // Being inactive, it leaves PlayerCamera as the one active virtual camera for the rig to
    // follow.
    ASSERT_NE(control->m_LookVirtualCamera.Get(), nullptr);
    ASSERT_NE(control->m_FreeTarget.Get(), nullptr);
    ASSERT_NE(control->m_VelocityDrag.Get(), nullptr);
    EXPECT_FLOAT_EQ(control->m_DragSpeed, 12);
    auto* zoom = control->m_PinchAndZoom.Get();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->m_Targets.size(), 2u);
    EXPECT_FLOAT_EQ(zoom->ZoomMinBound, 6);
    EXPECT_FLOAT_EQ(zoom->ZoomMaxBound, 12);

    // The hero is reached through the camera's Follow reference and not by name, so the object
    // moved below is surely the one that the camera follows.
    Engine::SceneObject* hero = control->m_PlayerVirtualCamera->Follow->Owner();
    EXPECT_EQ(hero->Name(), "Hero");
    hero->GetTransform()->SetPosition({4, -3, 0});
    // One frame has to be enough: the checks ask for the hero's exact x and y, so a rig that eased
    // towards him would fail them.
    m_Runtime.RunFrames(1);
    const Engine::Vector3 at = control->MapCamera()->Owner()->GetTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, 4);
    EXPECT_FLOAT_EQ(at.y, -3);
    // The 7 can come only from the virtual camera's LensOrthographicSize, because the Camera
    // component registered in SetUp reads no fields. It also lies within the zoom bounds of 6 and
    // 12.
    EXPECT_FLOAT_EQ(control->MapCamera()->OrthographicSize(), 7);
}

// A map object placed by its document takes taps in its box, wherever its parent stands.
TEST_F(MapContentTest, AMapObjectsBoxColliderIsItsTapAreaWhereTheDocumentPlacesIt)
{
    Load(R"(
        { "name": "Objects", "position": [1, 0], "layer": 7, "children": [
          { "name": "Pile", "position": [2, 3], "layer": 7, "components": [
            { "$type": "BoxCollider2D", "size": [1, 0.5], "offset": [0, 0.25] } ] },
          { "name": "Zone", "position": [-4, 0], "layer": 7, "components": [
            { "$type": "BoxCollider2D", "isTrigger": true } ] } ] })");
    // The parent's (1, 0) and the pile's (2, 3) put it at (3, 3), and the offset moves the box's
    // centre to (3, 3.25). With size 1 x 0.5 it covers x 2.5 to 3.5 and y 3 to 3.5. Without the
    // offset it would cover y 2.75 to 3.25, and then this point would miss and the next one, at y
    // 2.9, would hit.
    auto* pile = Engine::World2D::Physics2D::OverlapPoint({3.2f, 3.4f}, Engine::World2D::Layers::AllLayers);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->Owner()->Name(), "Pile");
    EXPECT_EQ(Engine::World2D::Physics2D::OverlapPoint({3.2f, 2.9f}, Engine::World2D::Layers::AllLayers), nullptr)
        << "below the offset box";
    // The zone stands at 1 - 4 = -3 under its parent. It gives no size, so the test taps its
    // centre, which also shows that OverlapPoint finds triggers as well as solid colliders.
    auto* zone = Engine::World2D::Physics2D::OverlapPoint({-3, 0}, Engine::World2D::Layers::AllLayers);
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->IsTrigger());
}

TEST_F(MapContentTest, AMapDocumentTheMapCannotUseFailsToBuildNamingWhy)
{
    // One broken document: What labels it in the test's output, Objects is its JSON, and Message
    // is the part of the error text that tells the author of a map which rule was broken.
    struct Case
    {
        const char* What;
        const char* Objects;
        const char* Message;
    };
    // The two zoom cases break different halves of one rule, 0 < min <= max: 8 and 4 are in the
    // wrong order, while a minimum of 0 fails on its own without any maximum being given.
    const Case cases[] = {
        {"a grid generator without a tilemap",
         R"({ "name": "Walkable", "components": [ { "$type": "NavigationGraphGenerator" } ] })",
         "generated from a Tilemap on the same object"},
        {"a zoom whose bounds are the wrong way round",
         R"({ "name": "Rig", "components": [ { "$type": "PinchAndZoom", "ZoomMinBound": 8, "ZoomMaxBound": 4 } ] })",
         "0 < ZoomMinBound <= ZoomMaxBound"},
        {"a tap area of one number",
         R"({ "name": "Pile", "components": [ { "$type": "BoxCollider2D", "size": [2] } ] })", "size is [x, y]"},
        {"a zoom that may shrink to nothing",
         R"({ "name": "Rig", "components": [ { "$type": "PinchAndZoom", "ZoomMinBound": 0 } ] })",
         "0 < ZoomMinBound <= ZoomMaxBound"},
    };
    for (const Case& c : cases)
    {
        const std::string text = std::string(R"({ "name": "Map", "objects": [ )") + c.Objects + " ] }";
        // The scene is created by hand and not through Load, so that the test still holds it when
        // Build throws and can unload what was built up to then.
        Engine::Scene* scene = m_Runtime->Scenes().CreateScene("Broken");
        try
        {
            Engine::SceneDocument::Parse(text, "maps/Broken/map").Build(*scene);
            // Reached only when Build does not throw. ADD_FAILURE records the failure without
            // leaving the test, so the scene is still unloaded and the remaining cases still run.
            ADD_FAILURE() << c.What << " built";
        }
        catch (const Engine::SceneDocumentError& error)
        {
            // The message has to carry the address that was given to Parse as well as the reason,
            // so that the faulty document can be found from the error alone.
            EXPECT_THAT(error.what(), HasSubstr("maps/Broken/map")) << c.What;
            EXPECT_THAT(error.what(), HasSubstr(c.Message)) << c.What;
        }
        m_Runtime->Scenes().Unload(scene);
    }
    // The first case names a grid generator, so this shows that its failed build left no graph
    // behind.
    EXPECT_TRUE(Engine::World2D::PathGraphs::Current().Graphs().empty());
}

// Map objects as the documents author them: the object, its pick-up items and its chest by
// address, its after-steps and their conditions.
TEST_F(MapContentTest, APileAndAChestTakeTheirItemsTheirChestAndTheirAfterStepsFromTheDocument)
{
    // The assets must be in the catalogue before Load, since their addresses are resolved while
    // the document is built.
    const auto [gold, mapChest] = AddPickupAssets();
    Engine::Scene* scene = Load(R"(
        { "name": "Pile", "components": [
            { "$type": "MapInteractableObject", "m_Id": 100050, "m_Graphic": "#/Pile:SpriteRenderer",
              "m_InteractionRadius": 1.5 },
            { "$type": "SpriteRenderer" },
            { "$type": "TriggerPickupEventPickupBehaviour", "Items": [ { "Type": "assets/pickups/Gold", "Count": 25 } ] },
            { "$type": "ExhaustObjectAfterBehaviour", "TriggerCondition": 1 },
            { "$type": "DestroyObjectAfterBehaviour", "TriggerCondition": 1, "m_Priority": 4 } ] },
        { "name": "Chest", "components": [
            { "$type": "MapInteractableObject", "m_Id": 100051 },
            { "$type": "OpenChestBehaviour", "PickupChest": "assets/chests/Map", "m_RewardRankSource": 1 } ] })");
    ASSERT_NE(scene, nullptr);
    // Root objects come in document order: index 0 is the pile and index 1, used further down, is
    // the chest.
    Engine::SceneObject* pile = scene->GetRootObjects()[0];
    auto* object = pile->GetComponent<MapInteractableObject>();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Id(), 100050);
    // The graphic is named by object path and component type, and here it points back to the pile
    // itself, at a component listed after the one that refers to it.
    EXPECT_EQ(object->m_Graphic.Get(), pile->GetComponent<Engine::Render::SpriteRenderer>());
    EXPECT_FLOAT_EQ(object->InteractionRadius(), 1.5f);
    auto* pickup = pile->GetComponent<TriggerPickupEventPickupBehaviour>();
    ASSERT_EQ(pickup->Items.size(), 1u);
    EXPECT_EQ(pickup->Items[0].Type(), gold.get()) << "the catalogue's asset itself";
    EXPECT_EQ(pickup->Items[0].Count(), 25);
    // The document stores the condition as the number 1, as it does the chest's rank source below.
    // Renumbering either enumeration would change the meaning of documents already written, and
    // these two checks would notice it.
    EXPECT_EQ(pile->GetComponent<ExhaustObjectAfterBehaviour>()->TriggerCondition, InteractionCondition::WasPicked);
    EXPECT_EQ(pile->GetComponent<DestroyObjectAfterBehaviour>()->Priority(), 4);

    auto* chest = scene->GetRootObjects()[1]->GetComponent<OpenChestBehaviour>();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->PickupChest, mapChest);
    EXPECT_EQ(chest->m_RewardRankSource, RankRewardSource::ArenaRank);
    EXPECT_TRUE(chest->m_OverrideGraphic) << "left out, the default";
}

TEST_F(MapContentTest, AnItemOrChestThatIsNoneOrOfAnotherClassFailsNamingTheFileEntryAndField)
{
    // The returned pair is dropped, because the documents below find both assets by address.
    AddPickupAssets();
    // The first case expects the whole trail: file, object index and name, component index and
    // type, list entry, field. The others match just the end of it. Between them they cover an
    // address the catalogue lacks, an asset of the wrong class for an item, an item without its
    // Count, and an asset of the wrong class for a chest.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "$type": "TriggerPickupEventPickupBehaviour", "Items": [ { "Type": "assets/pickups/None", "Count": 1 } ] })",
         "maps/Test/map: objects[0] 'A': components[0] TriggerPickupEventPickupBehaviour: Items[0].Type: "
         "'assets/pickups/None' cannot be loaded"},
        {R"({ "$type": "TriggerPickupEventPickupBehaviour", "Items": [ { "Type": "assets/chests/Map", "Count": 1 } ] })",
         "Items[0].Type: 'assets/chests/Map' is no pick-up item type"},
        {R"({ "$type": "TriggerPickupEventPickupBehaviour", "Items": [ { "Type": "assets/pickups/Gold" } ] })",
         "Items[0] is { \"Type\": address, \"Count\": n }"},
        {R"({ "$type": "OpenChestBehaviour", "PickupChest": "assets/pickups/Gold" })",
         "OpenChestBehaviour: PickupChest: 'assets/pickups/Gold' is no chest"},
    };
    for (const auto& [component, expected] : cases)
    {
        // Declared inside the loop, so a document that loads without an error leaves no text from
        // the case before, and the match below fails as it should.
        std::string error;
        try
        {
            Load(std::string(R"({ "name": "A", "components": [ )") + component + " ] }");
        }
        catch (const std::exception& e)
        {
            error = e.what();
        }
        EXPECT_THAT(error, HasSubstr(expected)) << component;
    }
}

// A map animation (the tutorial's boat, an escaping goblin) plays a clip of an animator
// controller the document names; its Play ends with the clip.
TEST_F(MapContentTest, AMapAnimationPlaysTheClipOfTheControllerItNamesAndEndsWithIt)
{
    // Has to come before Load: AnimationBasic looks its clip names up in the controller while the
    // document is built, as the failing load at the end of this test shows.
    AddSailingController();
    Engine::Scene* scene = Load(R"(
        { "name": "Boat", "components": [
            { "$type": "AnimationBasic", "m_Controller": "animators/MapObjects", "Animations": [ "sail" ] },
            { "$type": "MapBasicAnimationBehaviour", "Animation": "#/Boat:AnimationBasic" } ] })");
    ASSERT_NE(scene, nullptr);
    Engine::SceneObject* boat = scene->GetRootObjects()[0];
    auto* step = boat->GetComponent<MapBasicAnimationBehaviour>();
    ASSERT_NE(step, nullptr);
    auto* animation = boat->GetComponent<Korvel::Framework::Animation::AnimationBasic>();
    ASSERT_EQ(step->Animation.Get(), animation);
    ASSERT_EQ(animation->Animations.size(), 1u);
    // The document lists clips by name, but the component holds the clips themselves, so the name
    // is read back from the clip.
    EXPECT_EQ(animation->Animations[0]->Name, "sail");

    const float started = Engine::Time::ScaledTime();
    // Await lets frames pass until the task of Play completes, with 5 seconds as the limit. The
    // clip lasts 0.5, and the check asks for at least 0.45 of scaled time, which leaves a little
    // slack for frame steps. A Play that completed as soon as it had started the clip would
    // measure close to 0.
    m_Runtime.Await(step->Play(), std::chrono::seconds(5));
    EXPECT_GE(Engine::Time::ScaledTime() - started, 0.45f) << "the clip played to its end";

    std::string error;
    try
    {
        // The controller exists here and just the clip is missing, so the error has to name both
        // the controller's address and the clip.
        Load(R"({ "name": "A", "components": [
            { "$type": "AnimationBasic", "m_Controller": "animators/MapObjects", "Animations": [ "row" ] } ] })");
    }
    catch (const std::exception& e)
    {
        error = e.what();
    }
    EXPECT_THAT(error, HasSubstr("Animations: 'animators/MapObjects' has no clip 'row'"));
}

// A harbor's crossing starts the boat's animation through the method the document names.
TEST_F(MapContentTest, AHarborTakesItsSpawnPointsAndTheListenersOfItsCrossingFromTheDocument)
{
    AddSailingController();
    Engine::Scene* scene = Load(R"(
        { "name": "Boat", "components": [
            { "$type": "AnimationBasic", "m_Controller": "animators/MapObjects", "Animations": [ "sail" ] } ] },
        { "name": "Harbor", "components": [
            { "$type": "HarborBehaviour", "m_WaterSpawnPoint": "#/Harbor/Water", "m_GroundSpawnPoint": "#/Harbor/Ground",
              "m_ActionBeforeDelay": [ { "target": "#/Boat:AnimationBasic", "method": "PlayOnIndexForce" } ] } ],
          "children": [ { "name": "Water", "position": [2, 0] }, { "name": "Ground", "position": [-1, 0] } ] })");
    ASSERT_NE(scene, nullptr);
    auto* harbor = Find<HarborBehaviour>();
    auto* boat = Find<Korvel::Framework::Animation::AnimationBasic>();
    ASSERT_NE(harbor, nullptr);
    ASSERT_NE(boat, nullptr);
    // The document gives plain object paths, and the fields hold something on those objects, so
    // the names are checked through Owner(). Both points are children of the harbor that refers to
    // them.
    ASSERT_NE(harbor->m_WaterSpawnPoint.Get(), nullptr);
    EXPECT_EQ(harbor->m_WaterSpawnPoint->Owner()->Name(), "Water");
    EXPECT_EQ(harbor->m_GroundSpawnPoint->Owner()->Name(), "Ground");

    m_Runtime.RunFrames(2);
    // Player() is null until a clip has been started. Checking this after two frames proves that
    // the animation does not start by itself, without which the last check would prove nothing.
    ASSERT_EQ(boat->Player(), nullptr) << "the boat waits for the crossing";
    // The event is invoked directly instead of running a crossing, so what is tested is the link
    // from the document: the target component and the method found by its name.
    harbor->m_ActionBeforeDelay.Invoke();
    m_Runtime.RunFrames(2);
    EXPECT_NE(boat->Player(), nullptr) << "the crossing set the boat sailing";
}

TEST_F(MapContentTest, TileChangesTakeTheirTilemapsPointsAndMapFromTheDocument)
{
    using Scripts::Runtime::TileMap::TilemapDataTransfer;
    // The component reads its scene's record from the data folder.
    Engine::Storage::Testing::ScopedPrefs dataFolder;
    // References come in two forms here: "#/WorldMap/Grid/Ground:Tilemap" names the component,
    // while "#/WorldMap/Grid/Meadow" names just the object and leaves the field's type to pick the
    // component. The checks below expect a Tilemap from both, and the ZelvanWorldMap from
    // "#/WorldMap".
    Load(R"(
        { "name": "WorldMap", "components": [ { "$type": "ZelvanWorldMap" } ], "children": [
          { "name": "Grid", "components": [ { "$type": "Grid" } ], "children": [
            { "name": "Meadow", "components": [ { "$type": "Tilemap" } ] },
            { "name": "Ground", "components": [ { "$type": "Tilemap" } ] },
            { "name": "Flowers", "components": [ { "$type": "Tilemap" } ] } ] },
          { "name": "Camp", "components": [ { "$type": "ExhaustObjectAfterBehaviour" } ] },
          { "name": "Well", "position": [4, 2] },
          { "name": "Tile changes", "components": [ { "$type": "TilemapDataTransfer",
            "m_SourceTilemaps": [ "#/WorldMap/Grid/Meadow" ], "m_TargetTilemaps": [ "#/WorldMap/Grid/Ground:Tilemap" ],
            "m_CopyAllSourceTilemaps": [ "#/WorldMap/Grid/Flowers" ], "m_CopyAllTargetTilemaps": [ "#/WorldMap/Grid/Ground" ],
            "m_UseProgressive": true, "m_WorldMap": "#/WorldMap", "m_DeleteTargetIndex": [0],
            "m_PointOfInterests": [ { "UseExhaustAfterBehaviour": true, "ExhaustAfterBehaviour": "#/WorldMap/Camp",
              "Radius": 3, "SubPoints": [ { "PointOfInterest": "#/WorldMap/Well", "Radius": 1.5 } ] } ] } ] } ] })");

    auto* transfer = Find<TilemapDataTransfer>();
    ASSERT_NE(transfer, nullptr);
    // Finds the expected tilemap by object name, independently of the references under test. The
    // name must exist in the document, since the result is used without a check.
    const auto tilemap = [](const char* name)
    { return Engine::World::Current()->FindObject(name)->GetComponent<Engine::World2D::Tilemap>(); };
    ASSERT_EQ(transfer->m_SourceTilemaps.size(), 1u);
    EXPECT_EQ(transfer->m_SourceTilemaps[0].Get(), tilemap("Meadow"));
    ASSERT_EQ(transfer->m_TargetTilemaps.size(), 1u);
    EXPECT_EQ(transfer->m_TargetTilemaps[0].Get(), tilemap("Ground"));
    ASSERT_EQ(transfer->m_CopyAllSourceTilemaps.size(), 1u);
    EXPECT_EQ(transfer->m_CopyAllSourceTilemaps[0].Get(), tilemap("Flowers"));
    EXPECT_EQ(transfer->m_WorldMap.Get(), Find<ZelvanWorldMap>());
    EXPECT_EQ(transfer->m_DeleteTargetIndex, std::vector<int32_t>{0});
    EXPECT_TRUE(transfer->m_UseProgressive);
    // The document leaves this switch out, so false is the component's default, next to
    // m_UseProgressive, which the document sets.
    EXPECT_FALSE(transfer->m_UseSingleSource);

    ASSERT_EQ(transfer->m_PointOfInterests.size(), 1u);
    const auto& camp = transfer->m_PointOfInterests[0];
    EXPECT_EQ(camp.ExhaustAfterBehaviour.Get(), Find<ExhaustObjectAfterBehaviour>());
    // The point of interest sets UseExhaustAfterBehaviour, and GetBehaviour() then has to lead to
    // the behaviour on Camp.
    EXPECT_EQ(camp.GetBehaviour()->Owner()->Name(), "Camp");
    EXPECT_FLOAT_EQ(camp.Radius, 3);
    EXPECT_FLOAT_EQ(camp.LayerDelay, 0.3f) << "left out, it keeps its default";
    ASSERT_EQ(camp.SubPoints.size(), 1u);
    EXPECT_EQ(camp.SubPoints[0].PointOfInterest->Owner()->Name(), "Well");
    EXPECT_FLOAT_EQ(camp.SubPoints[0].Radius, 1.5f);
    EXPECT_FALSE(transfer->Stopped()) << "the two pairs of lists match";

    std::string error;
    try
    {
        // No object named Nowhere exists, and such a reference has to stop the load instead of
        // leaving the field null.
        Load(R"({ "name": "A", "components": [ { "$type": "TilemapDataTransfer", "m_WorldMap": "#/Nowhere" } ] })");
    }
    catch (const std::exception& e)
    {
        error = e.what();
    }
    EXPECT_THAT(error, HasSubstr("m_WorldMap")) << "a reference to nothing names the field";
}

namespace
{
    // A 4 x 4 sprite of one colour at the address.
    void AddPlainSprite(const std::string& address, Engine::Color32 color)
    {
        // The address also serves as the name of the texture and of the sprite, and the asset is
        // filed under it, so a tilemap's palette can refer to it.
        auto texture = std::make_shared<Engine::Render::Texture2D>(4, 4, color, address);
        Engine::Catalog::Current().Add(
            address, std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::Create(texture, address)));
    }

    Engine::Color32 CentreOf(const Engine::World2D::Tilemap& tilemap, Engine::Vector3Int cell)
    {
        // A cell without a tile, sprite or texture gives a default colour, so the caller's
        // comparison decides and no null is followed.
        const auto& tile = tilemap.GetTile(cell);
        if (tile == nullptr || tile->TileSprite == nullptr || tile->TileSprite->Texture() == nullptr)
            return {};
        // The sprite may be one part of a larger texture, so the pixel is counted from the corner
        // of its own rectangle. In a 4 x 4 sprite the pixels run from 0 to 3, and 2 is one of the
        // middle ones.
        const Engine::Render::RectF rect = tile->TileSprite->TextureRect();
        return tile->TileSprite->Texture()->GetPixel(static_cast<int>(rect.x) + 2, static_cast<int>(rect.y) + 2);
    }
} // namespace

// A grass cell draws the later terrain beside it reaching in: from its side, or only from its
// corner when the terrain lies diagonally to it; a reach the catalogue lacks is left out and the
// cell keeps its own tile.
TEST_F(MapContentTest, ATerrainCellShowsTheLaterTerrainsBesideItReachingInBySideOrCorner)
{
    // The two colours differ in green and blue and share red and alpha, which is why the loop at
    // the end compares just g and b.
    const Engine::Color32 grass{0, 200, 0, 255};
    const Engine::Color32 water{0, 0, 200, 255};
    AddPlainSprite("sprites/test/grass", grass);
    AddPlainSprite("sprites/test/water", water);
    // North (1) of the cell, and its north-west corner (8) alone; none from the west.
    AddPlainSprite("sprites/test/water-over-1-0", water);
    // In these addresses the first number stands for the sides the terrain reaches in from and the
    // second for the corners: 1-0 is the north side alone, 0-8 the north-west corner alone.
    AddPlainSprite("sprites/test/water-over-0-8", water);
    // Row 0: grass grass; row 1: water grass.
    Load(R"({ "name": "Ground", "components": [ { "$type": "Tilemap",
              "palette": [ { "name": "Grass", "sprite": "sprites/test/grass" },
                           { "name": "Water", "sprite": "sprites/test/water" } ],
              "origin": [0, 0], "size": [2, 2], "rle": "0*2 1 0" } ] })");
    auto* tilemap = Find<Engine::World2D::Tilemap>();
    ASSERT_NE(tilemap, nullptr);

    // Later means further down the palette: Water has index 1 and Grass 0, so water reaches into
    // grass and never the other way round. For (1, 0) the cell to the north, (1, 1), is grass and
    // just the diagonal (0, 1) is water, so the corner sprite is the one to use.
    const std::pair<Engine::Vector3Int, Engine::Color32> cells[] = {
        {{0, 0, 0}, water}, // water to its north
        {{1, 0, 0}, water}, // water only at its north-west corner
        {{1, 1, 0}, grass}, // water to its west: no such reach in the catalogue
        {{0, 1, 0}, water}, // water itself, under no later terrain
    };
    for (const auto& [cell, colour] : cells)
    {
        // The reaching sprites are plain water over their whole area, so a single pixel at the
        // centre tells whether one was drawn over the grass.
        const Engine::Color32 centre = CentreOf(*tilemap, cell);
        EXPECT_EQ(centre.g, colour.g) << cell.x << "," << cell.y;
        EXPECT_EQ(centre.b, colour.b) << cell.x << "," << cell.y;
    }
}
