/*
 * Checks when waits on a tween end, as tasks and as routines, and covers two helpers beside them:
 * a wait that can be armed again and SafeInvoke. The runtime steps 0.1 second per frame, so a
 * tween of 0.3 seconds is done after three frames and its wait ends on the fourth. Tweens from
 * Make move the fixture's value towards 1, which lets a test see separately whether the tween
 * moved and whether the wait ended.
 */
#include "framework/CoreHelpers/VantrelExtensions.h"
#include "engine/async/Routine.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/CoreHelpers/ActionExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using Engine::Tween;
using VantrelExtensions::WaitForCommandAction;

namespace
{
    class VantrelExtensionsTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime{0.1};
        float value = 0.0f;

        // The getter and setter capture this, so the tween must not be stepped once the fixture is
        // gone.
        Tween Make(float duration)
        {
            return Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, duration);
        }
    };
} // namespace

TEST(WaitForCommandActionTest, WaitsUntilDoneAndCanBeArmedAgain)
{
    WaitForCommandAction wait;
    EXPECT_TRUE(wait.KeepWaiting());
    wait.SetDone();
    EXPECT_FALSE(wait.KeepWaiting());
    // Repeating SetDone must not flip the wait back to waiting.
    wait.SetDone();
    EXPECT_FALSE(wait.KeepWaiting());
    wait.ResetInstruction();
    EXPECT_TRUE(wait.KeepWaiting());
}

TEST_F(VantrelExtensionsTest, TheTaskEndsOnTheFrameAfterTheTweenCompletes)
{
    Tween tween = Make(0.3f);
    auto done = VantrelExtensions::WaitForCompleteTask(tween);
    runtime.RunFrames(3);
    EXPECT_EQ(value, 1.0f);
    // The value is already at its end here; code that awaits the task must not expect to resume in
    // the completing frame.
    EXPECT_FALSE(done.IsCompleted());
    runtime.RunFrames(1);
    EXPECT_TRUE(done.IsCompleted());
}

TEST_F(VantrelExtensionsTest, TheWaitTakesOverTheTweensCallbacks)
{
    int earlier = 0;
    Tween tween = Make(0.1f).OnComplete([&earlier] { ++earlier; });
    auto done = VantrelExtensions::WaitForCompleteTask(tween);
    runtime.RunFrames(2);
    EXPECT_TRUE(done.IsCompleted());
    // The wait puts its own callback in place of this one, so an OnComplete set before the wait is
    // lost.
    EXPECT_EQ(earlier, 0);
}

TEST_F(VantrelExtensionsTest, AKilledTweenEndsTheWaitToo)
{
    Tween tween = Make(5.0f);
    auto done = VantrelExtensions::WaitForCompleteTask(tween);
    runtime.RunFrames(2);
    // Two of 50 frames have run, so the end comes from Kill and not from completion; the waiter is
    // again released a frame later.
    tween.Kill();
    EXPECT_FALSE(done.IsCompleted());
    runtime.RunFrames(1);
    EXPECT_TRUE(done.IsCompleted());
}

TEST_F(VantrelExtensionsTest, WaitsOnNothingEndAtOnce)
{
    // AutoKill(false) keeps the finished tween, so the list below covers three distinct cases: an
    // empty handle, a completed tween and a killed one.
    Tween finished = Make(0.1f).AutoKill(false);
    Tween killed = Make(1.0f);
    runtime.RunFrames(1);
    killed.Kill();
    const Tween cases[] = {Tween(), finished, killed};
    for (const auto& tween : cases)
    {
        EXPECT_TRUE(VantrelExtensions::WaitForCompleteTask(tween).IsCompleted());
        EXPECT_TRUE(VantrelExtensions::PlayAndWaitForCompleteTask(tween).IsCompleted());
        auto routine = Engine::RunRoutine(VantrelExtensions::WaitForCompleteCoroutine(tween));
        EXPECT_TRUE(routine.IsCompleted());
    }
}

TEST_F(VantrelExtensionsTest, OnlyThePlayFormsStartAPausedTween)
{
    Tween waited = Make(0.2f);
    waited.Pause();
    auto wait = VantrelExtensions::WaitForCompleteTask(waited);
    // Four frames are twice the tween's length, yet value stays 0 because a plain wait does not
    // resume it.
    runtime.RunFrames(4);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(wait.IsCompleted());

    auto played = VantrelExtensions::PlayAndWaitForCompleteTask(waited);
    // Two frames play the tween and the third releases the wait.
    runtime.RunFrames(3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(played.IsCompleted());
    // The second wait took over the tween's callbacks, so the first one is never released.
    EXPECT_FALSE(wait.IsCompleted());
}

TEST_F(VantrelExtensionsTest, RoutinesDoNothingUntilRunThenEndAfterTheTween)
{
    Tween tween = Make(0.2f);
    tween.Pause();
    Engine::Routine routine = VantrelExtensions::PlayAndWaitForCompleteCoroutine(tween);
    runtime.RunFrames(2);
    EXPECT_EQ(value, 0.0f);

    auto running = Engine::RunRoutine(std::move(routine));
    runtime.RunFrames(2);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(running.IsCompleted());
    runtime.RunFrames(1);
    EXPECT_TRUE(running.IsCompleted());
}

TEST(ActionExtensionsTest, SafeInvokeCallsOnlyASetCallback)
{
    using Korvel::Framework::Core::Extensions::ActionExtensions::SafeInvoke;
    std::function<void(int, std::string)> none;
    // Calling an empty std::function directly would throw std::bad_function_call; here it has to
    // do nothing.
    SafeInvoke(none, 1, std::string("x"));

    int calls = 0;
    std::string seen;
    std::function<void(int, std::string)> callback = [&](int n, std::string text)
    {
        ++calls;
        seen = std::to_string(n) + text;
    };
    SafeInvoke(callback, 7, std::string("x"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "7x");

    std::function<void()> failing = [] { throw std::runtime_error("passes through"); };
    EXPECT_THROW(SafeInvoke(failing), std::runtime_error);
}
