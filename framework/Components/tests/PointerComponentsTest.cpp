/*
 * Drives a swipe detector, a press-and-hold component and an image-swapping button with injected
 * mouse input and checks what each reports. The base fixture owns a headless runtime and a 540 by
 * 960 render pipeline. Tests inject a press, a move or a release and then run frames, so the
 * components see the input in their normal updates. A derived fixture adds a camera and a collider
 * and logs each event with its frame number, which turns the timing rules into plain string
 * comparisons.
 */
#include "framework/Components/MultiImageButton.h"
#include "framework/Components/SaveMouseDown.h"
#include "framework/Components/SwipeDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/MakeRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/ColliderRaycaster.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Korvel::Framework::Components;
using Engine::Vector2;

namespace
{
    // Asks the detector once a frame, as a designer's script would.
    class SwipeProbe : public Engine::Behaviour<SwipeProbe>
    {
    public:
        SwipeDetector detector;
        // Stays null in the classification test, where a stroke anywhere on the screen counts; the
        // rectangle test sets it.
        const Engine::UI::LayoutRect* area = nullptr;
        std::vector<Swipe> results;

    protected:
        void Update() override
        {
            const Swipe swipe = detector.DetectSwipe(area);
            // NotDetected is recorded only in the frame of the release. A stroke that is no swipe
            // therefore still leaves one entry, while idle frames leave none.
            if (swipe != Swipe::NotDetected || Engine::Input::GetMouseButtonUp(0))
                results.push_back(swipe);
        }
    };

    class PointerComponentsTest : public ::testing::Test
    {
    protected:
        ~PointerComponentsTest() override
        {
            // Reset here so that the pipeline is gone before the screen is reset; as a member it
            // would otherwise be destroyed only after this body.
            pipeline.reset();
            Engine::Screen::Reset();
        }

        // Takes three frames: button down at the start point, moved while held, button up at the
        // end point. Running a frame after each step lets the probe's Update see them one at a
        // time.
        void Stroke(Vector2 from, Vector2 to)
        {
            Engine::Input::InputInjector input;
            input.PressAt(from);
            runtime.RunFrames(1);
            input.MoveMouse(to);
            runtime.RunFrames(1);
            input.ReleaseMouse();
            runtime.RunFrames(1);
        }

        // Must be declared before the pipeline, whose initializer uses it; members are destroyed
        // in reverse order, so it also outlives the pipeline.
        Engine::Testing::HeadlessRuntime runtime;
        // The 540 by 960 size puts the screen centre at (270, 480), the point at which later tests
        // press.
        std::unique_ptr<Engine::Render::RenderPipeline> pipeline = std::make_unique<Engine::Render::RenderPipeline>(
            runtime.Get(), std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{540, 960}));
    };
} // namespace

TEST_F(PointerComponentsTest, SwipesAreClassifiedByDirectionAndATapIsNone)
{
    auto* probe = Engine::SceneObject::Create("Probe")->AddComponent<SwipeProbe>();
    runtime.RunFrames(1);
    struct Case
    {
        Vector2 from, to;
        Swipe expected;
        const char* what;
    };
    // Screen y grows upwards, so a stroke from 300 to 600 is Up. The diagonal moves 200 pixels on
    // both axes and belongs to no direction; the tap does not move at all.
    const Case cases[] = {
        {{100, 400}, {300, 400}, Swipe::Right, "straight right"},
        {{300, 400}, {100, 400}, Swipe::Left, "straight left"},
        {{200, 300}, {200, 600}, Swipe::Up, "straight up"},
        {{200, 600}, {200, 300}, Swipe::Down, "straight down"},
        {{100, 400}, {300, 600}, Swipe::NotDetected, "45 degrees up and right"},
        {{200, 400}, {200, 400}, Swipe::NotDetected, "a tap"},
    };
    for (const Case& c : cases)
    {
        probe->results.clear();
        Stroke(c.from, c.to);
        // Fatal on failure because the next line indexes the first entry. One entry also shows
        // that a stroke is reported once, not again in a later frame.
        ASSERT_EQ(probe->results.size(), 1u) << c.what;
        EXPECT_EQ(probe->results[0], c.expected) << c.what;
        // The detector must drop its vector after the release, or the next stroke could be judged
        // by the previous one.
        EXPECT_FLOAT_EQ(probe->detector.currentSwipe.SqrMagnitude(), 0) << "cleared after " << c.what;
    }

    // The classification on its own, around the thresholds.
    SwipeDetector detector;
    // The vector is set by hand and GetSwipe called directly, with no input and no frame, so only
    // the classification is under test.
    detector.currentSwipe = {0.05f, -0.05f};
    EXPECT_EQ(detector.GetSwipe(), Swipe::NotDetected) << "inside the threshold is not down";
    detector.currentSwipe = {-0.05f, 0.0f};
    EXPECT_EQ(detector.GetSwipe(), Swipe::NotDetected) << "inside the threshold is not left";
    detector.currentSwipe = {0.0f, -1.0f};
    EXPECT_EQ(detector.GetSwipe(), Swipe::Down);
}

TEST_F(PointerComponentsTest, ASwipeStartingOutsideTheRectangleIsIgnored)
{
    Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::LayoutRect>();
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::SceneObject* area = Engine::Testing::MakeRect(canvas, "Area", 0, 0, 300, 300);
    auto* probe = Engine::SceneObject::Create("Probe")->AddComponent<SwipeProbe>();
    probe->area = area->GetComponent<Engine::UI::LayoutRect>();
    runtime.RunFrames(1);

    // The end point lies inside the area, so only the place of the press can rule this stroke out.
    // The probe still logs its release as one NotDetected.
    Stroke({400, 500}, {100, 100});
    EXPECT_EQ(probe->results, std::vector<Swipe>{Swipe::NotDetected}) << "pressed outside, released inside";
    probe->results.clear();
    Stroke({50, 100}, {250, 100});
    EXPECT_EQ(probe->results, std::vector<Swipe>{Swipe::Right});
}

namespace
{
    // A collider of one world unit at the origin, under a camera of 96 pixels a unit
    // centred on the screen (270, 480).
    class SaveMouseDownTest : public PointerComponentsTest
    {
    protected:
        SaveMouseDownTest()
        {
            auto* camera = Engine::SceneObject::Create("Main")->AddComponent<Engine::Render::Camera>();
            // Size 5 is half the visible height: 960 pixels over 10 units gives the 96 pixels a
            // unit.
            camera->SetOrthographicSize(5);
            camera->SetIsMain(true);
            Engine::World2D::ColliderRaycaster::Current();
            Engine::SceneObject* object = Engine::SceneObject::Create("Knob");
            object->AddComponent<Engine::World2D::BoxCollider2D>()->SetSize({1, 1});
            press = object->AddComponent<SaveMouseDown>();
            press->DISTANCE = 1;
            // Subscribes one handler to each of the four events; they differ only in the label
            // they log.
            for (auto [event, name] : {std::pair{&press->CLICK, "click"}, std::pair{&press->DOWN, "down"},
                                       std::pair{&press->UP, "up"}, std::pair{&press->HOLD, "hold"}})
            {
                // The handler captures its own string, since it runs long after this loop
                // iteration has ended.
                const std::string label = name;
                (*event)->Add(Engine::Delegate<void(SaveMouseDown*)>(
                    [this, label](SaveMouseDown* sender)
                    {
                        EXPECT_EQ(sender, press);
                        // Gives entries such as "down@1": the event, then the frame counted from
                        // start.
                        events.push_back(label + "@" + std::to_string(Frame()));
                    }));
            }
            // The setup frame runs before start is taken, so the first frame of the following Hold
            // counts as 1.
            runtime.RunFrames(1);
            start = static_cast<int64_t>(runtime->FrameCount());
        }

        int Frame() { return static_cast<int>(static_cast<int64_t>(runtime.Get().FrameCount()) - start); }

        // Presses at the centre, moves by the offset in the next frame, releases after the
        // frames.
        void Hold(int frames, Vector2 move = {})
        {
            Engine::Input::InputInjector input;
            input.PressAt({270, 480});
            runtime.RunFrames(1);
            input.MoveMouse(Vector2{270, 480} + move);
            // The press already used one frame. Hold(30) runs 1 + 29 frames with the button down
            // and the release lands in frame 31; frames must be at least 1.
            runtime.RunFrames(frames - 1);
            input.ReleaseMouse();
            runtime.RunFrames(1);
        }

        SaveMouseDown* press = nullptr;
        std::vector<std::string> events;
        int64_t start = 0;
    };
} // namespace

TEST_F(SaveMouseDownTest, AShortHoldClicksALongOneOnlyHoldsAndAMovingOneDoesNeither)
{
    // 60 frames a second: the press lands in frame 1, a hold is due 15 frames (0.25 s)
    // later, and the release comes 30 frames (0.5 s) after the press.
    Hold(30);
    EXPECT_EQ(events, (std::vector<std::string>{"down@1", "hold@16", "up@31", "click@31"}));

    // The log and the origin are both renewed before each further hold, so its frames count from 1
    // again.
    events.clear();
    start = static_cast<int64_t>(runtime->FrameCount());
    // 48 frames at 60 a second. The pointer never moves, so the missing click comes from the
    // length of the press alone.
    Hold(48); // 0.8 s
    EXPECT_EQ(events, (std::vector<std::string>{"down@1", "hold@16", "up@49"}));

    events.clear();
    start = static_cast<int64_t>(runtime->FrameCount());
    // 200 pixels over 96 is about 2.08 units, more than the DISTANCE of 1 set in the fixture. The
    // release is still reported.
    Hold(30, {200, 0}); // two world units away before the hold and the release
    EXPECT_EQ(events, (std::vector<std::string>{"down@1", "up@31"}));

    events.clear();
    start = static_cast<int64_t>(runtime->FrameCount());
    // The hold would now be due 30 frames after the press, in frame 31, but the button comes up in
    // frame 21. At 20 frames, about 0.33 s, the press is still short enough for a click.
    press->SetHoldTime(0.5f);
    Hold(20);
    EXPECT_EQ(events, (std::vector<std::string>{"down@1", "up@21", "click@21"})) << "released before the new hold time";
}

TEST_F(SaveMouseDownTest, TimesAreUnscaled)
{
    // On scaled time the hold would come about 4 frames after the press (0.25 s * 60 / 4 = 3.75),
    // and the 0.5 s press would count as 2 s, too long for a click. The expected log is the one of
    // the unscaled test.
    Engine::Time::SetTimeScale(4);
    Hold(30);
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(events, (std::vector<std::string>{"down@1", "hold@16", "up@31", "click@31"}))
        << "a fast battle does not turn a click into a long press";
}

TEST_F(PointerComponentsTest, PressedImagesSwapAndComeBack)
{
    Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::LayoutRect>();
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::SceneObject* object = Engine::SceneObject::Create("Button", canvas);
    auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
    rect->SetSizeDelta({200, 100});
    object->AddComponent<Engine::UI::Image>();
    auto* button = object->AddComponent<MultiImageButton>();
    Engine::SceneObject* extra = Engine::SceneObject::Create("Extra", object);
    extra->AddComponent<Engine::UI::LayoutRect>();
    auto* image = extra->AddComponent<Engine::UI::Image>();
    // The extra image belongs to the button's child object; as no raycast target it leaves the
    // pointer to the button's own image.
    image->SetRaycastTarget(false);
    auto own = Engine::Render::Sprite::CreatePlaceholder("own", 10, 10);
    auto pressed = Engine::Render::Sprite::CreatePlaceholder("pressed", 10, 10);
    image->SetSprite(own);
    // One graphic and one sprite, the sprite this graphic must show while the button is pressed.
    button->_AditionalGraphics = {image};
    button->_PressedSwitchSprites = {pressed};
    runtime.RunFrames(1);

    Engine::Input::InputInjector input;
    input.PressAt({270, 480});
    runtime.RunFrames(1);
    EXPECT_EQ(image->GetSprite(), pressed);
    input.ReleaseMouse();
    runtime.RunFrames(1);
    EXPECT_EQ(image->GetSprite(), own) << "highlighted again under the pointer";
    input.PressAt({270, 480});
    runtime.RunFrames(1);
    EXPECT_EQ(image->GetSprite(), pressed);
    // The move and the release reach the button in the same frame, so it must restore the sprite
    // although the pointer is no longer over it.
    input.MoveMouse({10, 10});
    input.ReleaseMouse();
    runtime.RunFrames(1);
    EXPECT_EQ(image->GetSprite(), own) << "normal again";
}
