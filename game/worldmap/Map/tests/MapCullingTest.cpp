/*
 * Tests camera culling of map objects on scene objects in a headless engine runtime. Each test
 * builds a CulledMap, whose camera starts at (50, 50), away from the objects near the origin.
 * Objects made by Add are handed to the culler in Begin, and the culler acts on the frames that
 * follow a camera move, so the frame-driven tests go Add, Begin, MoveCamera, RunFrames and then
 * check. The culling rect, the tile block and the visibility events are checked by direct calls
 * without running frames.
 */
#include "game/Map/Culling/MapCulling.h"
#include "game/Map/Culling/InteractableObjectsMapCuller.h"
#include "game/Map/Culling/TileMapExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Grid.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Interaction/MapInteractableObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Map;
using Scripts::Runtime::Interaction::IMapInteractable;
using Scripts::Runtime::Interaction::MapInteractableObject;
using Scripts::Runtime::Interaction::MapInteractableObjectVisual;

namespace
{
    // A 1920 x 1080 screen, a map camera with the culler, and map objects of 1 x 1 units.
    struct CulledMap
    {
        CulledMap()
        {
            Engine::Screen::SetSize(1920, 1080);
            Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Map camera");
            Camera = cameraObject->AddComponent<Engine::Render::Camera>();
            // This is half the view's height: the view is 10 units high and 10 * 1920 / 1080 =
            // 17.78 units wide.
            Camera->SetOrthographicSize(5);
            Culler = cameraObject->AddComponent<InteractableObjectsMapCuller>();
            Culler->m_ViewCamera = Camera;
            // The margin is added to the full width and height, so each side gains 1 unit: 10 + 2
            // = 12 high.
            Culler->m_CullingCameraMargin = {2, 2};
            // Starting far from the origin makes a later MoveCamera(0, 0) a real change of
            // position, which the culler waits for.
            MoveCamera(50, 50);
            Engine::SceneObject* grid = Engine::SceneObject::Create("Grid");
            grid->AddComponent<Engine::World2D::Grid>();
            Engine::SceneObject* fog = Engine::SceneObject::Create("Fog");
            fog->GetTransform()->SetParent(grid->GetTransform());
            Fog = fog->AddComponent<Engine::World2D::Tilemap>();
        }

        // The box becomes the occupied space before Initialize runs, and the interactable joins
        // Objects, the list the tests pass to Begin. The visual sits on a child, so it can be
        // switched off apart from its parent.
        MapCulling* Add(const std::string& name, float x, float y)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name);
            object->GetTransform()->SetPosition({x, y, 0});
            auto* box = object->AddComponent<Engine::World2D::BoxCollider2D>();
            Engine::SceneObject* visual = Engine::SceneObject::Create(name + " visual");
            visual->GetTransform()->SetParent(object->GetTransform());
            visual->AddComponent<MapInteractableObjectVisual>();
            Objects.push_back(object->AddComponent<MapInteractableObject>());
            auto* culling = object->AddComponent<MapCulling>();
            culling->m_OccupiedSpace = box;
            culling->Initialize(Context);
            return culling;
        }

        void MoveCamera(float x, float y) { Camera->Owner()->GetTransform()->SetPosition({x, y, -10}); }

        // Names keep the culler's order, so comparing the result with a vector checks order as
        // well as membership.
        std::vector<std::string> Shown() const
        {
            std::vector<std::string> names;
            for (const Engine::SceneObject* object : Culler->VisibleObjects())
                names.push_back(object->Name());
            return names;
        }

        // Declared first, so the runtime exists before the constructor body creates scene objects
        // and is destroyed after the other members.
        Engine::Testing::HeadlessRuntime Runtime;
        Scripts::Testing::FakeGameContext Context;
        Engine::Render::Camera* Camera = nullptr;
        InteractableObjectsMapCuller* Culler = nullptr;
        Engine::World2D::Tilemap* Fog = nullptr;
        std::vector<IMapInteractable*> Objects;
    };
} // namespace

TEST(MapCulling, TheCullingRectIsTheCameraViewGrownByTheMargin)
{
    CulledMap map;
    map.MoveCamera(3, 4);
    const Engine::Rect rect = InteractableObjectsMapCuller::CullingRect(*map.Camera, {2, 2});
    EXPECT_NEAR(rect.width, 19.7778f, 1e-3f);
    EXPECT_FLOAT_EQ(rect.height, 12.0f);
    EXPECT_NEAR(rect.Center().x, 3.0f, 1e-5f);
    EXPECT_NEAR(rect.Center().y, 4.0f, 1e-5f);
}

TEST(MapCulling, OnlyObjectsOverlappingTheViewAreShownOnceTheCameraMoves)
{
    CulledMap map;
    MapCulling* inView = map.Add("in view", 1, 1);
    // Its box ends at y = -6, the view's lower edge: touching is not overlapping.
    MapCulling* touching = map.Add("touching", 0, -6.5f);
    MapCulling* far = map.Add("far", 30, 0);
    // With no fog map given, only the overlap with the grown view decides: y from -6 to 6 and x
    // from about -9.89 to 9.89.
    map.Culler->Begin(map.Objects, nullptr);
    map.MoveCamera(0, 0);
    map.Runtime.RunFrames(1);

    EXPECT_EQ(map.Shown(), std::vector<std::string>{"in view"});
    EXPECT_TRUE(inView->Visible());
    EXPECT_FALSE(touching->Visible());
    EXPECT_FALSE(far->Visible());
    EXPECT_FALSE(far->Owner()->GetComponentInChildren<MapInteractableObjectVisual>(true)->Owner()->ActiveSelf());
}

TEST(MapCulling, NothingChangesBeforeTheCameraFirstMoves)
{
    CulledMap map;
    MapCulling* far = map.Add("far", 0, 0);
    map.Culler->Begin(map.Objects, nullptr);
    map.Runtime.RunFrames(3);
    EXPECT_TRUE(far->Visible());
    // An empty list here means that nothing has been judged yet; the object itself still counts as
    // visible.
    EXPECT_TRUE(map.Culler->VisibleObjects().empty());
}

TEST(MapCulling, AnObjectUnderFogOnEveryCellIsHiddenUntilOneCellOpens)
{
    CulledMap map;
    MapCulling* fogged = map.Add("fogged", 0.5f, 0.5f);
    const auto tile = std::make_shared<Engine::World2D::Tile>();
    // The object's box spans 0 to 1 on both axes, so it lies in cell (0, 0), and these nine cells
    // are that cell with its neighbours.
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            map.Fog->SetTile({x, y, 0}, tile);
    map.Culler->Begin(map.Objects, map.Fog);
    map.MoveCamera(0, 0);
    map.Runtime.RunFrames(1);
    EXPECT_FALSE(fogged->Visible());

    // Opening a single corner cell is enough. The camera moves too before the next frame, so the
    // result below covers both changes together.
    map.Fog->SetTile({1, -1, 0}, nullptr);
    map.MoveCamera(0.5f, 0);
    map.Runtime.RunFrames(1);
    EXPECT_TRUE(fogged->Visible());
    EXPECT_EQ(map.Shown(), std::vector<std::string>{"fogged"});
}

TEST(MapCulling, AOneUnitObjectCoversTheThreeByThreeBlockAroundItsCell)
{
    CulledMap map;
    const auto cells = TileMapExtensions::GetMapTiles({2, 3, 1, 1}, *map.Fog, 1);
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells.front(), Engine::Vector3Int(1, 2, 0));
    EXPECT_EQ(cells.back(), Engine::Vector3Int(3, 4, 0));
}

TEST(MapCulling, HidingTwiceRaisesOneEvent)
{
    CulledMap map;
    MapCulling* object = map.Add("object", 0, 0);
    int hidden = 0;
    int shown = 0;
    object->OnNotVisible += [&] { ++hidden; };
    object->OnVisible += [&] { ++shown; };
    // The object starts visible, so the first call is a change, the second is not, and the third
    // changes it back.
    object->SetVisible(false);
    object->SetVisible(false);
    object->SetVisible(true);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
}
