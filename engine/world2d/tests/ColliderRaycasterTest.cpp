/*
 * Sends injected mouse input through headless frames and checks which box collider receives the
 * pointer events. The fixture sets up the main camera; Box places a collider together with an
 * event recorder, and Click plays one press and release at a screen position. The tests then read
 * the recorders.
 */
#include "engine/world2d/ColliderRaycaster.h"
#include "engine/world2d/Collider2D.h"

#include "engine/core/SceneObject.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace
{
    class Touched final : public Behaviour<Touched>,
                          public Input::IPointerDown,
                          public Input::IPointerUp,
                          public Input::IPointerClick
    {
    public:
        // Kept in order of arrival, so a test can check the sequence as well as the count.
        std::vector<std::string> Events;
        void OnPointerDown(Input::PointerEvent&) override { Events.push_back("down"); }
        void OnPointerUp(Input::PointerEvent&) override { Events.push_back("up"); }
        void OnPointerClick(Input::PointerEvent&) override { Events.push_back("click"); }
    };

    // The main camera shows ten world units over the 960-pixel height: 96 pixels a unit,
    // the world origin at the screen's centre (270, 480).
    class ColliderRaycasterTest : public ::testing::Test
    {
    protected:
        ColliderRaycasterTest()
        {
            auto* camera = SceneObject::Create("Main")->AddComponent<Render::Camera>();
            camera->SetOrthographicSize(5);
            camera->SetIsMain(true);
        }

        Touched* Box(const char* name, Vector2 at, Vector2 size)
        {
            SceneObject* object = SceneObject::Create(name);
            object->GetTransform()->SetLocalPosition({at.x, at.y, 0});
            object->AddComponent<World2D::BoxCollider2D>()->SetSize(size);
            // The recorder sits on the collider's own object, where the events for that collider
            // arrive.
            return object->AddComponent<Touched>();
        }

        void Click(Vector2 screen)
        {
            Input::InputInjector input;
            input.PressAt(screen);
            // A frame runs between press and release, so each is handled in a frame of its own.
            runtime.RunFrames(1);
            input.ReleaseMouse();
            runtime.RunFrames(1);
        }

        // Members are built before the constructor's body, so the runtime already exists when the
        // camera object is created.
        Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(ColliderRaycasterTest, PressReleaseAndClickReachTheColliderUnderThePointer)
{
    Touched* box = Box("Box", {1, 0}, {1, 1});
    // The offsets are 136 / 96 = 1.42 units across and 40 / 96 = 0.42 from the centre line, inside
    // a box that spans 0.5 to 1.5 and -0.5 to 0.5.
    Click({270 + 96 + 40, 480 - 40});
    EXPECT_EQ(box->Events, (std::vector<std::string>{"down", "up", "click"}));

    box->Events.clear();
    // This is the world origin, half a unit short of the box's left edge.
    Click({270, 480});
    EXPECT_TRUE(box->Events.empty()) << "outside the box";
    EXPECT_FALSE(Input::EventSystem::Current().IsPointerOverUI());
}

TEST_F(ColliderRaycasterTest, TheHigherSortingOrderThenTheLaterColliderIsNearest)
{
    // Both boxes cover the same area and have no renderer, so only the order of creation separates
    // them.
    Touched* below = Box("Below", {0, 0}, {2, 2});
    Touched* above = Box("Above", {0, 0}, {2, 2});
    Click({270, 480});
    EXPECT_TRUE(below->Events.empty());
    EXPECT_EQ(above->Events.size(), 3u);

    above->Events.clear();
    // The sorting order comes from a renderer on the collider's object; 3 lifts the earlier box
    // over the later one.
    below->Owner()->AddComponent<Render::SpriteRenderer>()->SetSortingOrder(3);
    Click({270, 480});
    EXPECT_EQ(below->Events.size(), 3u);
    EXPECT_TRUE(above->Events.empty());
}

TEST_F(ColliderRaycasterTest, DisabledCollidersAreNotHit)
{
    Touched* box = Box("Box", {0, 0}, {2, 2});
    box->Owner()->GetComponent<World2D::BoxCollider2D>()->SetEnabled(false);
    Click({270, 480});
    EXPECT_TRUE(box->Events.empty());
}
