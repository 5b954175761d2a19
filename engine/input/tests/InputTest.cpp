/*
 * Drives the input system with injected mouse and key events on a headless runtime and checks what
 * the query functions answer frame by frame. A test queues events on an InputInjector, runs a
 * frame so they take effect, then reads the state. Down and up answers hold for one frame after
 * the event, while the held state lasts until the release. The same mouse events are also read
 * back as touches, and held keys as axis values.
 */
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Input;

TEST(Input, ButtonsAndKeysGoDownAndUpForOneFrame)
{
    Testing::HeadlessRuntime runtime;
    InputInjector input;

    input.PressAt({10, 20});
    input.PressKey(Key::Escape);
    EXPECT_FALSE(GetMouseButton(0)) << "applied at the next frame";
    runtime.RunFrames(1);
    EXPECT_TRUE(GetMouseButtonDown(0));
    EXPECT_TRUE(GetMouseButton(0));
    EXPECT_TRUE(GetKeyDown(Key::Escape));
    EXPECT_TRUE(AnyKeyDown());
    EXPECT_EQ(MousePosition(), Vector2(10, 20));

    // Nothing new is injected, so this frame separates the one-frame "down" answers from the held
    // state.
    runtime.RunFrames(1);
    EXPECT_FALSE(GetMouseButtonDown(0));
    EXPECT_TRUE(GetMouseButton(0));
    EXPECT_FALSE(GetKeyDown(Key::Escape));
    EXPECT_TRUE(GetKey(Key::Escape));

    input.ReleaseMouse();
    input.ReleaseKey(Key::Escape);
    runtime.RunFrames(1);
    EXPECT_TRUE(GetMouseButtonUp(0));
    EXPECT_FALSE(GetMouseButton(0));
    EXPECT_TRUE(GetKeyUp(Key::Escape));
    runtime.RunFrames(1);
    EXPECT_FALSE(GetMouseButtonUp(0));
    EXPECT_FALSE(GetKeyUp(Key::Escape));

    EXPECT_FALSE(GetMouseButtonDown(7)) << "unknown buttons are never pressed";
    EXPECT_THROW(GetAxis("Jump"), std::invalid_argument);
}

TEST(Input, TheMouseMakesTouches)
{
    Testing::HeadlessRuntime runtime;
    InputInjector input;
    EXPECT_EQ(TouchCount(), 0);
    EXPECT_THROW(GetTouch(0), std::out_of_range);

    struct Step
    {
        void (*act)(InputInjector&);
        int count;
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
    };
    // The steps share one injector and run in order, each starting from the state the last one
    // left. The move from (100, 100) to (110, 95) gives the delta (10, -5), and the release keeps
    // the last position with a zero delta.
    const Step steps[] = {
        {[](InputInjector& i) {
             i.PressAt({100, 100});
         },
         1,
         TouchPhase::Began,
         {100, 100},
         {0, 0}},
        {[](InputInjector&) {}, 1, TouchPhase::Stationary, {100, 100}, {0, 0}},
        {[](InputInjector& i) {
             i.MoveMouse({110, 95});
         },
         1,
         TouchPhase::Moved,
         {110, 95},
         {10, -5}},
        {[](InputInjector& i) { i.ReleaseMouse(); }, 1, TouchPhase::Ended, {110, 95}, {0, 0}},
    };
    for (const auto& step : steps)
    {
        step.act(input);
        runtime.RunFrames(1);
        // Stops the test on a wrong count, since GetTouch(0) throws when there is no touch.
        ASSERT_EQ(TouchCount(), step.count);
        const Touch touch = GetTouch(0);
        EXPECT_EQ(touch.phase, step.phase);
        EXPECT_EQ(touch.position, step.position);
        EXPECT_EQ(touch.deltaPosition, step.delta);
    }
    // An ended touch is reported for one frame and then leaves the list.
    runtime.RunFrames(1);
    EXPECT_EQ(TouchCount(), 0);

    // With left control held a second finger mirrors the first through the middle.
    input.PressKey(Key::LeftControl);
    input.PressAt({170, 380});
    runtime.RunFrames(1);
    ASSERT_EQ(TouchCount(), 2);
    EXPECT_EQ(GetTouch(1).fingerId, 1);
    // The two fingers average to (270, 480), the point mirrored through: 2 * 270 - 170 = 370 and 2
    // * 480 - 380 = 580.
    EXPECT_EQ(GetTouch(1).position, Vector2(370, 580));
}

TEST(Input, ArrowsAndLettersMakeTheAxes)
{
    Testing::HeadlessRuntime runtime;
    InputInjector input;
    input.PressKey(Key::LeftArrow);
    input.PressKey(Key::W);
    runtime.RunFrames(1);
    EXPECT_EQ(GetAxis("Horizontal"), -1);
    EXPECT_EQ(GetAxis("Vertical"), 1);
    // The left arrow is still held, so its -1 and the +1 of D cancel out to 0.
    input.PressKey(Key::D);
    runtime.RunFrames(1);
    EXPECT_EQ(GetAxis("Horizontal"), 0);
}
