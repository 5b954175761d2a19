/*
 * Checks which virtual camera a rig shows and how a camera stack orders its cameras. The rig test
 * runs in a headless runtime and steps a frame after each change, then reads the chosen camera,
 * the lens size and the position from the real camera. The stack test needs no frames, since its
 * order, depths and clear flags are read straight after each call.
 */
#include "engine/render/CameraRig.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraStack.h"
#include "engine/render/VirtualCamera.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Render;

namespace
{
    // Between equal priorities the order of calls matters: the camera made last wins.
    VirtualCamera* MakeVirtual(const char* name, int priority, float size, Vector3 at)
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(at);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->Priority = priority;
        camera->LensOrthographicSize = size;
        return camera;
    }
} // namespace

TEST(CameraRigTest, TheRigFollowsTheLiveVirtualCamera)
{
    Testing::HeadlessRuntime runtime;
    SceneObject* cameraObject = SceneObject::Create("MapCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    auto* rig = cameraObject->AddComponent<CameraRig>();

    runtime.RunFrames(1);
    EXPECT_EQ(rig->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(camera->OrthographicSize(), 5.0f) << "no virtual camera: the camera stays as it was";

    SceneObject* hero = SceneObject::Create("Hero");
    hero->GetTransform()->SetPosition({3, 4, 0});
    // Its own z of -10 differs from the hero's 0, so the positions checked below show which of the
    // two is kept.
    VirtualCamera* follow = MakeVirtual("Follow", 10, 6.0f, {0, 0, -10});
    follow->Follow = hero->GetTransform();
    VirtualCamera* look = MakeVirtual("Look", 10, 4.0f, {-7, 1, -10});

    // Equal priorities: the one switched on last is live.
    runtime.RunFrames(1);
    EXPECT_EQ(rig->ActiveVirtualCamera(), look);
    EXPECT_EQ(camera->OrthographicSize(), 4.0f);
    EXPECT_EQ(cameraObject->GetTransform()->Position(), Vector3(-7, 1, -10));

    // Switching the look camera's object off hands the view to the follow camera, which
    // tracks its target in x and y and keeps its own z.
    look->Owner()->SetActive(false);
    runtime.RunFrames(1);
    EXPECT_EQ(rig->ActiveVirtualCamera(), follow);
    EXPECT_EQ(camera->OrthographicSize(), 6.0f);
    EXPECT_EQ(cameraObject->GetTransform()->Position(), Vector3(3, 4, -10));
    hero->GetTransform()->SetPosition({5, -2, 0});
    runtime.RunFrames(1);
    EXPECT_EQ(cameraObject->GetTransform()->Position(), Vector3(5, -2, -10));

    // A higher priority wins whatever the order; the lens is read every frame.
    look->Owner()->SetActive(true);
    // Switching look back on makes it the latest again, so at equal priority it would win; 20
    // against 10 is what keeps follow live.
    follow->Priority = 20;
    follow->LensOrthographicSize = 7.5f;
    runtime.RunFrames(1);
    EXPECT_EQ(rig->ActiveVirtualCamera(), follow);
    EXPECT_EQ(camera->OrthographicSize(), 7.5f);
    // Disabling the component alone, with its object still active, is enough to take it out of the
    // choice.
    follow->SetEnabled(false);
    runtime.RunFrames(1);
    EXPECT_EQ(rig->ActiveVirtualCamera(), look);
}

TEST(CameraRigTest, StackInsertsAtTheFrontAndRemoves)
{
    Testing::HeadlessRuntime runtime;
    auto* main = SceneObject::Create("Main")->AddComponent<Camera>();
    main->SetDepth(1);
    auto* stack = main->Owner()->AddComponent<CameraStack>();
    auto* ui = SceneObject::Create("Ui")->AddComponent<Camera>();
    auto* map = SceneObject::Create("Map")->AddComponent<Camera>();

    stack->Append(ui);
    // Inserted at 0 after ui is already in the stack, map must still get a depth between those of
    // main and ui.
    stack->Insert(0, map);
    EXPECT_EQ(stack->Cameras(), (std::vector<Camera*>{map, ui}));
    EXPECT_TRUE(stack->Contains(map));
    EXPECT_LT(main->Depth(), map->Depth()) << "drawn after the base";
    EXPECT_LT(map->Depth(), ui->Depth()) << "in stack order";
    EXPECT_EQ(map->ClearFlags(), CameraClearFlags::Depth) << "over what the base drew";

    EXPECT_TRUE(stack->Remove(map));
    // Removing a camera that is no longer there reports false and leaves the rest alone.
    EXPECT_FALSE(stack->Remove(map));
    EXPECT_FALSE(stack->Contains(map));
    EXPECT_EQ(stack->Cameras(), (std::vector<Camera*>{ui}));
}
