/*
 * Drives the map camera by scripted gestures, channel messages and direct calls inside a headless
 * runtime, and reads the results back from transforms, lens sizes and the camera stack. The
 * fixture wires one rig in which the camera control, the pinch zoom and the velocity drag share
 * two virtual cameras and one free target, so a drag moves the target and a zoom sets the lenses.
 * The glide, the zoom and the particle radius also have tests of their own that build just the
 * objects they need. Message subscriptions and the screen size are reached through static calls,
 * so tests that touch them have to put them back. What depends on a frame is checked only after
 * RunFrames has stepped one.
 */
#include "game/Map/CameraControl.h"
#include "engine/input/InputInjector.h"
#include "engine/render/CameraRig.h"
#include "engine/render/CameraStack.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "framework/Extensions/Errors.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Input/IInputService.h"
#include "game/Map/AdjustParticleShapeByCameraSize.h"

#include "ScriptedInput.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using namespace Engine;
using namespace Scripts::Runtime::Map;
using Korvel::Framework::Core::IService;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Boothstrap::IZelvanGameContext;
using Scripts::Runtime::Input::PointerData;
using MapChannel = ::Scripts::Runtime::Events::ChannelId::Map;
using State = CameraControl::CameraState;

namespace
{
    using MapTests::ScriptedInput;

    using FakeContext = Scripts::Runtime::Boothstrap::ServiceContainerGameContext;

    // The map camera rig as a map scene carries it.
    class CameraControlTest : public ::testing::Test
    {
    protected:
        // Leaves the control wired but not initialized. A test calls Initialize(context) itself,
        // so it can first set the screen size from which the start zoom is picked.
        CameraControlTest()
        {
            Messages::Reset();
            // Registered before any Initialize(context), since the context is how the control gets
            // at the gestures a test raises on input.
            context.DependencyManager().Register(Korvel::Framework::Core::DependencyDescriptor<IService>(&input));
            mainCamera = SceneObject::Create("Main")->AddComponent<Render::Camera>();
            // The map camera joins the stack of the main camera, so one camera has to carry this
            // flag, and it must not be the rig's.
            mainCamera->SetIsMain(true);

            SceneObject* rig = SceneObject::Create("MapCameraRig");
            // The depth of -10 is kept while following: with the hero at (4, 3, 0) the map camera
            // ends up at (4, 3, -10).
            rig->GetTransform()->SetPosition({0, 0, -10});
            mapCamera = rig->AddComponent<Render::Camera>();
            rig->AddComponent<Render::CameraRig>();
            zoom = rig->AddComponent<PinchAndZoom>();
            control = rig->AddComponent<CameraControl>();

            hero = SceneObject::Create("Hero");
            hero->GetTransform()->SetPosition({4, 3, 0});
            // The virtual cameras stand beside the rig, at the camera's depth.
            SceneObject* followObject = SceneObject::Create("Follow");
            followObject->GetTransform()->SetPosition({0, 0, -10});
            follow = followObject->AddComponent<Render::VirtualCamera>();
            follow->Follow = hero->GetTransform();
            SceneObject* target = SceneObject::Create("FreeTarget");
            SceneObject* lookObject = SceneObject::Create("Look");
            lookObject->GetTransform()->SetPosition({0, 0, -10});
            look = lookObject->AddComponent<Render::VirtualCamera>();
            look->Follow = target->GetTransform();
            // The glide sits on the free target itself, so it moves the same transform that drags
            // move and that the look camera follows.
            glide = target->AddComponent<VelocityDrag>();
            // Both lenses get the same zoom, so switching between the two virtual cameras does not
            // change the visible size.
            zoom->m_Targets = {follow, look};

            control->m_PlayerVirtualCamera = follow;
            control->m_LookVirtualCamera = look;
            control->m_MapCamera = mapCamera;
            control->m_FreeTarget = target->GetTransform();
            control->m_VelocityDrag = glide;
            control->m_PinchAndZoom = zoom;
            // Ten units for a drag over one full screen height at zoom factor 1.
            control->m_DragSpeed = 10.0f;
        }
        ~CameraControlTest() override
        {
            Screen::Reset();
            Messages::Reset();
        }

        Vector3 FreeTarget() const { return control->m_FreeTarget.Get()->Position(); }

        // The services outlive the scene, as the game context's do.
        ScriptedInput input;
        FakeContext context;
        // Members are destroyed in reverse order, so the runtime and its scene objects go before
        // the input and the context declared above it. The pointers below are borrowed from that
        // scene and are not deleted here.
        Testing::HeadlessRuntime runtime;
        Render::Camera* mainCamera = nullptr;
        Render::Camera* mapCamera = nullptr;
        PinchAndZoom* zoom = nullptr;
        CameraControl* control = nullptr;
        Render::VirtualCamera* follow = nullptr;
        Render::VirtualCamera* look = nullptr;
        VelocityDrag* glide = nullptr;
        SceneObject* hero = nullptr;
    };
} // namespace

// The ratio is width / height. Ratios of 0.75 and below start at size 6, and 1.4 and above at 5.
// The 1400 x 1000 case sits right on 1.4, so it tells an inclusive comparison from a strict one.
TEST_F(CameraControlTest, StartSizeFollowsTheScreensShape)
{
    struct Case
    {
        int width, height;
        float size;
    };
    const Case cases[] = {
        {1080, 1920, 6.0f}, // 0.5625, a phone
        {1536, 2048, 6.0f}, // 0.75, a tablet
        {1920, 1080, 5.0f}, // 1.78, landscape
        {1400, 1000, 5.0f}, // exactly 1.4
    };
    for (const auto& c : cases)
    {
        Screen::SetSize(c.width, c.height);
        // The size is chosen inside Initialize, so the screen has to be set before it.
        // DeInitialize at the end of the pass lets the same control start afresh for the next
        // shape.
        control->Initialize(context);
        EXPECT_EQ(follow->LensOrthographicSize, c.size) << c.width << " x " << c.height;
        EXPECT_EQ(look->LensOrthographicSize, c.size) << c.width << " x " << c.height;
        control->DeInitialize();
    }
}

// The factor runs linearly over the zoom bounds, from 1 at the minimum to 3 at the maximum, which
// gives 2 halfway. It depends on the current zoom alone, so no Initialize is needed.
TEST_F(CameraControlTest, DragFactorGrowsWithTheZoom)
{
    const float half = (zoom->ZoomMinBound + zoom->ZoomMaxBound) / 2;
    for (const auto& [at, factor] :
         {std::pair{zoom->ZoomMinBound, 1.0f}, std::pair{zoom->ZoomMaxBound, 3.0f}, std::pair{half, 2.0f}})
    {
        zoom->SetCurrentZoom(at);
        EXPECT_FLOAT_EQ(control->CalculateZoomModifier(), factor) << at;
    }
    // The old range comes first, then the new one, then the value: 2.5 is a quarter of the way
    // from 0 to 10, so the result is 100 + 0.25 * 100 = 125.
    EXPECT_FLOAT_EQ(CameraControl::ScaleValueToNewRange(0, 10, 100, 200, 2.5f), 125.0f);
}

// The state decides which virtual camera's object is active, and the map camera follows that one.
// Between the steps the free target is parked at odd places, so entry steps that run twice, or not
// at all, show up in CameraPosition.
TEST_F(CameraControlTest, StatesSwitchTheVirtualCameras)
{
    control->Initialize(context);
    EXPECT_EQ(control->State(), State::Player);
    EXPECT_TRUE(follow->Owner()->ActiveSelf());
    EXPECT_FALSE(look->Owner()->ActiveSelf());
    // It takes a frame for the active virtual camera's place to reach the map camera.
    runtime.RunFrames(1);
    EXPECT_EQ(mapCamera->Owner()->GetTransform()->Position(), Vector3(4, 3, -10)) << "on the hero";

    // The same state again changes nothing, not even the free target.
    control->SetCameraPosition({-20, 7});
    control->SetState(State::Player);
    EXPECT_EQ(control->CameraPosition(), Vector2(-20, 7));
    EXPECT_TRUE(follow->Owner()->ActiveSelf());

    // Free look starts where the map camera is.
    control->SetState(State::FreeLook);
    // The parked (-20, 7) is overwritten with the map camera's own place, so the view does not
    // jump when the look camera takes over.
    EXPECT_EQ(control->CameraPosition(), Vector2(4, 3));
    EXPECT_FALSE(follow->Owner()->ActiveSelf());
    EXPECT_TRUE(look->Owner()->ActiveSelf());
    control->SetCameraPosition({1, 2});
    control->SetState(State::FreeLook);
    // No frame has run since the switch, so the map camera is still at (4, 3). A repeat that
    // copied its place again would lose the (1, 2) set here.
    EXPECT_EQ(control->CameraPosition(), Vector2(1, 2));

    // Recentring goes back to the hero.
    Messages::Publish(MapChannel::RECENTER_CAMERA);
    EXPECT_EQ(control->State(), State::Player);

    // None is stored, then refused.
    EXPECT_THROW(control->SetState(State::None), Korvel::Framework::Core::Extensions::ArgumentOutOfRangeError);
    EXPECT_EQ(control->State(), State::None);
}

TEST_F(CameraControlTest, DragsMoveTheFreeTargetOnlyWhileTheMapIsShown)
{
    // Drags are measured in screen heights, so a height of 1000 makes 100 pixels exactly 0.1.
    Screen::SetSize(500, 1000);
    control->Initialize(context);
    // The smallest zoom gives drag factor 1. It has to be set after Initialize, which sets a lens
    // size of its own.
    zoom->SetCurrentZoom(zoom->ZoomMinBound);
    runtime.RunFrames(1);

    // Hidden: nothing moves, the state stays.
    input.Begin.Invoke(PointerData{{100, 500, 0}, false});
    input.Drag.Invoke({100, 500, 0}, {100, 600, 0});
    EXPECT_EQ(control->State(), State::Player);

    Messages::Publish(MapChannel::CHANGE_VISIBILITY, true);
    input.Begin.Invoke(PointerData{{100, 500, 0}, false});
    // The same Begin that was ignored while hidden now leaves the hero and switches to free look.
    EXPECT_EQ(control->State(), State::FreeLook);
    const Vector3 start = FreeTarget();
    // A tenth of the screen height up, at drag speed 10 and factor 1: one unit down.
    input.Drag.Invoke({100, 500, 0}, {100, 600, 0});
    // The target moves against the finger, which makes the land appear to stick to it.
    EXPECT_EQ(FreeTarget(), start + Vector3(0, -1, 0));
    EXPECT_EQ(glide->HistoryCount(), 1u);

    // Drag finished: the glide carries on the way of the last step; a click stops it.
    input.Finished.Invoke(PointerData{{100, 600, 0}, false});
    EXPECT_TRUE(glide->IsGliding());
    const Vector3 released = FreeTarget();
    // No frame has run since the release, yet the target is already past the dragged unit:
    // Finished itself takes the first glide step.
    EXPECT_LT(released.y, start.y - 1.0f);
    runtime.RunFrames(1);
    EXPECT_LT(FreeTarget().y, released.y);
    input.Click.Invoke(PointerData{{100, 600, 0}, false});
    EXPECT_FALSE(glide->IsGliding());
    const Vector3 stopped = FreeTarget();
    runtime.RunFrames(3);
    EXPECT_EQ(FreeTarget(), stopped);

    // Drags switched off: a glide is still stopped, nothing moves.
    control->DragEnabled = false;
    // These 300 pixels would be 3 units, so a drag that got through could not go unnoticed.
    input.Drag.Invoke({100, 600, 0}, {100, 900, 0});
    EXPECT_EQ(FreeTarget(), stopped);

    // After DeInitialize the gestures reach it no more.
    control->DragEnabled = true;
    // DragEnabled is back on at this point, so only the ended subscription can explain a target
    // that stays put.
    control->DeInitialize();
    input.Drag.Invoke({100, 600, 0}, {100, 900, 0});
    EXPECT_EQ(FreeTarget(), stopped);
}

// Showing the map twice must not add its camera twice. The same messages also switch the zoom on
// and off.
TEST_F(CameraControlTest, TheMapCameraJoinsTheStackOnceAndLeavesOnHide)
{
    control->Initialize(context);
    Messages::Publish(MapChannel::CHANGE_VISIBILITY, true);
    Messages::Publish(MapChannel::CHANGE_VISIBILITY, true);
    // The fixture adds no CameraStack itself, so the pointer is asserted before it is used.
    auto* stack = mainCamera->GetComponent<Render::CameraStack>();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->Cameras(), (std::vector<Render::Camera*>{mapCamera}));
    EXPECT_TRUE(control->MapVisible());
    EXPECT_TRUE(zoom->Active());

    Messages::Publish(MapChannel::CHANGE_VISIBILITY, false);
    EXPECT_TRUE(stack->Cameras().empty());
    EXPECT_FALSE(zoom->Active());

    // Shown again: at the front, before what joined the stack meanwhile.
    auto* ui = SceneObject::Create("Ui")->AddComponent<Render::Camera>();
    // Joined while the map is hidden: if the map camera were merely appended on the next show, the
    // order would be {ui, mapCamera}.
    stack->Append(ui);
    Messages::Publish(MapChannel::CHANGE_VISIBILITY, true);
    EXPECT_EQ(stack->Cameras(), (std::vector<Render::Camera*>{mapCamera, ui}));
}

namespace
{
    // Runs the drag on a bare object without the camera control, so nothing else advances its
    // timer and Wait has to.
    class VelocityDragTest : public ::testing::Test
    {
    protected:
        VelocityDragTest() { drag = SceneObject::Create("FreeTarget")->AddComponent<VelocityDrag>(); }

        Vector3 Position() const { return drag->Owner()->GetTransform()->Position(); }

        // Frames with the drag timer advanced, as the camera control does every frame.
        void Wait(int frames)
        {
            for (int i = 0; i < frames; ++i)
            {
                // One frame and one OnUpdate per turn, each worth 1/60 s on the drag timer: 15
                // turns make the 0.25 s of the late step tested below.
                runtime.RunFrames(1);
                drag->OnUpdate();
            }
        }

        Testing::HeadlessRuntime runtime;
        VelocityDrag* drag = nullptr;
    };
} // namespace

TEST_F(VelocityDragTest, GlideContinuesTheLastStepCappedAndSlowing)
{
    runtime.RunFrames(1);
    const float frame = 1.0f / 60.0f;
    drag->BeginDrag(1.0f);
    Wait(3);
    // The step of 0.3 is above the cap of 0.11, so the cap and not the finger sets the glide's
    // first speed.
    drag->Drag({0.3f, 0});
    drag->EndDrag();
    ASSERT_TRUE(drag->IsGliding());
    // The first glide step runs at once: the speed capped at 0.11, slowed by one frame.
    const float first = 0.11f * (1.0f - frame * 3.3f);
    // The value is 0.11 * (1 - 3.3 / 60) = 0.10395. Drag moved nothing by itself, so the whole
    // offset is this one glide step. The position goes against the finger, while Velocity keeps
    // the finger's sign.
    EXPECT_NEAR(Position().x, -first, 1e-5f) << "the land follows the finger";
    EXPECT_NEAR(drag->Velocity().x, first, 1e-5f);
    Wait(1);
    EXPECT_LT(drag->Velocity().x, first);
    // It slows below the end speed and stops by itself.
    Wait(120);
    // Slowed by a factor of 0.945 a frame, the speed would be down to about 0.0001 by now.
    EXPECT_FALSE(drag->IsGliding());
    const Vector3 rest = Position();
    Wait(5);
    EXPECT_EQ(Position(), rest);
}

// A glide needs a last step that is both long enough and recent enough. Each case breaks one of
// the two conditions and keeps the other.
TEST_F(VelocityDragTest, NoGlideAfterATinyOrALateStep)
{
    runtime.RunFrames(1);
    struct Case
    {
        const char* name;
        Vector2 step;
        int framesBefore;
    };
    const Case cases[] = {
        {"a step below 0.0001 screen heights", {0.00005f, 0}, 1},
        {"a step 0.25 s after the one before", {0.3f, 0}, 15},
    };
    for (const auto& c : cases)
    {
        // Both cases share one object, so it goes back to the origin that the last check compares
        // with.
        drag->Owner()->GetTransform()->SetPosition({});
        drag->BeginDrag(1.0f);
        Wait(c.framesBefore);
        drag->Drag(c.step);
        drag->EndDrag();
        EXPECT_FALSE(drag->IsGliding()) << c.name;
        Wait(2);
        EXPECT_EQ(Position(), Vector3()) << c.name;
    }
}

namespace
{
    // The position is where the finger is now; where it came from is the position minus moved.
    Input::Touch Finger(int id, Vector2 at, Vector2 moved)
    {
        Input::Touch touch;
        touch.fingerId = id;
        touch.position = at;
        touch.deltaPosition = moved;
        touch.phase = Input::TouchPhase::Moved;
        return touch;
    }
} // namespace

TEST(PinchAndZoomTest, TwoFingersPinchOtherCountsDoNot)
{
    Testing::HeadlessRuntime runtime;
    auto* zoom = SceneObject::Create("Rig")->AddComponent<PinchAndZoom>();
    auto* camera = SceneObject::Create("Look")->AddComponent<Render::VirtualCamera>();
    zoom->m_Targets = {camera};
    zoom->SetCurrentZoom(50.0f);
    EXPECT_EQ(camera->LensOrthographicSize, 50.0f) << "applied at once";

    // Spreading from 300 to 400 pixels apart lowers the zoom by (400 - 300) x 0.1.
    const std::array<Input::Touch, 2> spread{Finger(0, {100, 500}, {-50, 0}), Finger(1, {500, 500}, {50, 0})};
    // The fingers came from x = 100 + 50 = 150 and x = 500 - 50 = 450, 300 apart, and are now 400
    // apart: 50 - 100 * 0.1 = 40.
    zoom->ApplyInput(true, 0.0f, spread);
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 40.0f);
    EXPECT_FLOAT_EQ(camera->LensOrthographicSize, 40.0f);

    const std::array<Input::Touch, 3> three{spread[0], spread[1], Finger(2, {300, 100}, {0, 30})};
    for (std::span<const Input::Touch> touches :
         {std::span<const Input::Touch>(spread).first(1), std::span<const Input::Touch>(three)})
    {
        // With touch support, one or three fingers change nothing, and the wheel value of 0.5
        // passed along is ignored too.
        zoom->ApplyInput(true, 0.5f, touches);
        EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 40.0f) << touches.size() << " touches";
    }

    // Within the bounds: a huge pinch stops at the smallest zoom.
    const std::array<Input::Touch, 2> wide{Finger(0, {0, 500}, {-400, 0}), Finger(1, {1000, 500}, {400, 0})};
    // The distance grows from 200 to 1000, which would take the zoom to 40 - 80 = -40 without the
    // bound.
    zoom->ApplyInput(true, 0.0f, wide);
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), zoom->ZoomMinBound);

    // The wheel without touch support, or with ForceScroll; NaN falls to the minimum.
    zoom->SetCurrentZoom(10.0f);
    // The wheel counts 15 times its value: 10 + 0.2 * 15 = 13. A positive value raises the zoom,
    // whereas spreading the fingers lowers it.
    zoom->ApplyInput(false, 0.2f, {});
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 13.0f);
    zoom->ForceScroll = true;
    // The spread is passed as well but must not count: 13 - 0.2 * 15 = 10, where an added pinch
    // would take off 10 more.
    zoom->ApplyInput(true, -0.2f, spread);
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 10.0f);
    // Comparisons with NaN are false, so a clamp made of two plain comparisons would let it
    // through to the lenses.
    zoom->SetCurrentZoom(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), zoom->ZoomMinBound);
}

TEST(PinchAndZoomTest, TheWheelZoomsOnlyWhileTheMapIsShown)
{
    Testing::HeadlessRuntime runtime;
    // Emptied before the component is made, because a later reset would also drop whatever the
    // component subscribes to.
    Messages::Reset();
    auto* zoom = SceneObject::Create("Rig")->AddComponent<PinchAndZoom>();
    zoom->SetCurrentZoom(10.0f);
    Input::InputInjector input;
    input.Scroll({0, 1});
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 10.0f);

    Messages::Publish(MapChannel::CHANGE_VISIBILITY, true);
    input.Scroll({0, 1});
    runtime.RunFrames(1);
    // The notch turned while hidden is dropped, not saved up: 10 + 0.1 * 15 = 11.5, where both
    // notches would give 13.
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 11.5f) << "0.1 a notch, times 15";
    Messages::Reset();
}

// The radius is the camera's size plus the adjustment: 7 + 1.5 = 8.5, then 3 + 1.5 = 4.5. The
// second size shows that the radius keeps following and is not read just once.
TEST(AdjustParticleShapeByCameraSizeTest, RadiusFollowsTheCamerasSize)
{
    Testing::HeadlessRuntime runtime;
    SceneObject* rig = SceneObject::Create("Rig");
    auto* camera = rig->AddComponent<Render::Camera>();
    camera->SetOrthographicSize(7.0f);
    SceneObject* sea = SceneObject::Create("Sea", rig);
    auto* particles = sea->AddComponent<Render::ParticleSystem>();
    sea->AddComponent<AdjustParticleShapeByCameraSize>()->m_Adjustment = 1.5f;
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(particles->ShapeRadius(), 8.5f);
    camera->SetOrthographicSize(3.0f);
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(particles->ShapeRadius(), 4.5f);
}
