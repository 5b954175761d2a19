/*
 * Tests that a runtime without a window steps a virtual clock frame by frame, runs posted work and
 * awaited tasks inside those frames, and gives up its objects and its place as the current runtime
 * when destroyed.
 */
#include "engine/testing/HeadlessRuntime.h"
#include "engine/async/Awaiters.h"
#include "engine/async/MainThread.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;

TEST(HeadlessRuntime, FramesAdvanceAVirtualClockByTheStep)
{
    struct Case
    {
        double Step;
        int Frames;
    };
    for (const Case c : {Case{1.0 / 60.0, 60}, Case{0.25, 8}, Case{1.0 / 30.0, 3}})
    {
        Testing::HeadlessRuntime runtime(c.Step);
        EXPECT_EQ(Runtime::Current(), &runtime.Get());
        runtime.RunFrames(c.Frames);
        EXPECT_EQ(Time::FrameCount(), c.Frames);
        EXPECT_NEAR(Time::RealtimeAsDouble(), c.Step * c.Frames, 1e-12);
        // The steps used here stay below the 1/3 cap, so both clocks agree: 0.25 over 8 frames
        // gives 2.0 on each.
        EXPECT_NEAR(Time::ScaledTimeAsDouble(), std::min(c.Step, 1.0 / 3.0) * c.Frames, 1e-12);
    }
    // The loop body's runtime is already destroyed here.
    EXPECT_EQ(Runtime::Current(), nullptr);
}

TEST(HeadlessRuntime, DroppingItFreesItsObjects)
{
    std::weak_ptr<Object> memory;
    {
        Testing::HeadlessRuntime runtime;
        SceneObject* object = SceneObject::Create("Temporary");
        EXPECT_EQ(object->GetScene(), &runtime.MainScene());
        memory = object->weak_from_this();
        runtime.RunFrames(1);
    }
    EXPECT_TRUE(memory.expired());
}

TEST(HeadlessRuntime, RunUntilAndAwait)
{
    Testing::HeadlessRuntime runtime;
    EXPECT_TRUE(runtime.RunUntil([] { return Time::FrameCount() >= 5; }));
    EXPECT_EQ(Time::FrameCount(), 5);

    // The wait starts at frame 5, and one second of virtual time takes 60 default frames, hence
    // 65.
    EXPECT_EQ(runtime.Await(
                  []() -> Task<int>
                  {
                      co_await Delay(1.0);
                      co_return static_cast<int>(Time::FrameCount());
                  }()),
              65);

    TaskCompletionSource<int> never;
    EXPECT_FALSE(runtime.RunUntil([] { return false; }, std::chrono::milliseconds(20)));
    EXPECT_THROW(runtime.Await(never.GetTask(), std::chrono::milliseconds(20)), std::runtime_error);
    // The task's own exception comes through; out_of_range isn't a runtime_error, so it can't be
    // mistaken for the timeout above.
    EXPECT_THROW(runtime.Await(Task<>::FromException(std::make_exception_ptr(std::out_of_range("x")))),
                 std::out_of_range);
}

TEST(HeadlessRuntime, RunsPostedWorkBeforeAnythingHasAwaited)
{
    Engine::Testing::HeadlessRuntime runtime;
    int ran = 0;
    Engine::MainThread::Post([&ran] { ++ran; });
    runtime.RunFrames(1);
    EXPECT_EQ(ran, 1);
}
