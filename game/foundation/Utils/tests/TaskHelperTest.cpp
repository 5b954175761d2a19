/*
 * Runs the delay helpers and the cancellation source helpers on a headless runtime that moves time
 * one fixed frame at a time, so durations are checked by counting frames, not by waiting. The
 * duration tests start a delay through Start, step it with FramesUntilDone and compare the frames'
 * real time with the case. The cancellation tests use the same loop, with a hook that cancels
 * between frames. The time scale is global engine state, set before a delay starts and changed
 * during one test to show when it is read.
 */
#include "game/Utils/TaskHelper.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Utils/CancellationTokenSourceExtension.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
    using Engine::CancellationToken;
    using Engine::CancellationTokenSource;
    using Engine::Task;
    namespace TaskHelper = Scripts::Runtime::Utils::TaskHelper;
    namespace SourceExtension = Scripts::Runtime::Utils::CancellationTokenSourceExtension;

    // A step of 1/64 s keeps every sum of frame times exact.
    constexpr double Step = 1.0 / 64.0;

    // The forms with and without a token are listed apart because they run on different clocks, as
    // the expected times of the cases show.
    enum class Form
    {
        ScaledWithToken,
        ScaledWithoutToken,
        UnScaledWithToken,
        UnScaledWithoutToken,
    };

    // The token is ignored by the two forms without one, so every case can pass it and share a
    // single test body.
    Task<> Start(Form form, float seconds, CancellationToken token)
    {
        switch (form)
        {
        case Form::ScaledWithToken:
            return TaskHelper::DelayScaled(seconds, token);
        case Form::ScaledWithoutToken:
            return TaskHelper::DelayScaled(seconds);
        case Form::UnScaledWithToken:
            return TaskHelper::DelayUnScaled(seconds, token);
        case Form::UnScaledWithoutToken:
            return TaskHelper::DelayUnScaled(seconds);
        }
        // Each of the four forms returns inside the switch, so only a value outside the enum gets
        // here; a new form needs its own case.
        return {};
    }

    struct DelayCase
    {
        std::string Name;
        Form DelayForm;
        float Seconds;
        float TimeScale;
        // Has to be a whole multiple of Step, since the test compares it with a count of whole
        // frames.
        double ExpectedRealSeconds;
    };

    // GoogleTest finds this by argument-dependent lookup and prints the case by name in failure
    // messages, so it has to stay in the namespace of the type.
    std::ostream& operator<<(std::ostream& out, const DelayCase& c)
    {
        return out << c.Name;
    }

    // Frames run until the task completes (at most `limit`).
    int FramesUntilDone(Engine::Testing::HeadlessRuntime& runtime, const Task<>& task, int limit = 1000,
                        const std::function<void(int)>& beforeFrame = {})
    {
        // A task that is already complete gives 0, without running a frame. The default limit of
        // 1000 frames is 15.625 s, well above the longest expected delay of 4 s (256 frames).
        int frames = 0;
        while (!task.IsCompleted() && frames < limit)
        {
            // The hook is optional, as an empty function tests false. It gets the number of frames
            // already run, so 0 comes before the first frame.
            if (beforeFrame)
                beforeFrame(frames);
            runtime.RunFrames(1);
            ++frames;
        }
        return frames;
    }

    class DelayDuration : public testing::TestWithParam<DelayCase>
    {
    };

    TEST_P(DelayDuration, LastsItsTimeOnItsClock)
    {
        const DelayCase& c = GetParam();
        Engine::Testing::HeadlessRuntime runtime(Step);
        // Set before the delay starts, because a scaled delay with a token takes the scale at the
        // call.
        Engine::Time::SetTimeScale(c.TimeScale);
        CancellationTokenSource token;

        const Task<> delay = Start(c.DelayForm, c.Seconds, token.Token());
        const int frames = FramesUntilDone(runtime, delay);

        // Tells a finished delay from one that merely ran into the frame limit.
        EXPECT_TRUE(delay.IsCompletedSuccessfully());
        EXPECT_DOUBLE_EQ(frames * Step, c.ExpectedRealSeconds);
    }

    // At scale 0.5, one second becomes 1 / 0.5 = 2 s. With a token that is 2 s of real time, or
    // 128 frames; without one it is 2 s of game time running at half speed, so 4 s or 256 frames.
    // The last argument turns Name into the test name, so names must be unique and free of spaces
    // and punctuation.
    INSTANTIATE_TEST_SUITE_P(
        Cases, DelayDuration,
        testing::Values(
            // Scaled with a token: seconds / scale of real time.
            DelayCase{"ScaledWithTokenAtHalf", Form::ScaledWithToken, 1.0f, 0.5f, 2.0},
            DelayCase{"ScaledWithTokenAtTwo", Form::ScaledWithToken, 1.0f, 2.0f, 0.5},
            DelayCase{"ScaledWithTokenAtFour", Form::ScaledWithToken, 2.0f, 4.0f, 0.5},
            // Scaled without a token: seconds / scale of game time, so the scale counts twice.
            DelayCase{"ScaledWithoutTokenAtHalf", Form::ScaledWithoutToken, 1.0f, 0.5f, 4.0},
            DelayCase{"ScaledWithoutTokenAtTwo", Form::ScaledWithoutToken, 1.0f, 2.0f, 0.25},
            DelayCase{"ScaledWithoutTokenAtFour", Form::ScaledWithoutToken, 2.0f, 4.0f, 0.125},
            // Unscaled with a token: real time whatever the scale.
            DelayCase{"UnScaledWithTokenAtTwo", Form::UnScaledWithToken, 1.0f, 2.0f, 1.0},
            // Unscaled without a token: game time.
            DelayCase{"UnScaledWithoutTokenAtTwo", Form::UnScaledWithoutToken, 1.0f, 2.0f, 0.5},
            // Whole milliseconds: 15.9 ms waits 15 ms (one frame of 15.625 ms), 0.5 ms waits 0 ms,
            // which still ends at the next update step.
            DelayCase{"UnScaledTruncatesToWholeMilliseconds", Form::UnScaledWithToken, 0.0159f, 1.0f, Step},
            DelayCase{"UnScaledBelowOneMillisecond", Form::UnScaledWithToken, 0.0005f, 1.0f, Step}),
        [](const auto& info) { return info.param.Name; });

    // The delay is fixed at 2 / 4 = 0.5 s, or 32 frames, and the change to scale 1 after four
    // frames must not stretch it. Following the new scale would leave 1.75 s to wait after the
    // first 0.25 s of game time, 116 frames in all.
    TEST(TaskHelperTest, ScaledDelayWithTokenReadsTheScaleOnceAtTheCall)
    {
        Engine::Testing::HeadlessRuntime runtime(Step);
        Engine::Time::SetTimeScale(4.0f);
        CancellationTokenSource token;

        const Task<> delay = TaskHelper::DelayScaled(2.0f, token.Token());
        const int frames = FramesUntilDone(runtime, delay, 1000,
                                           [](int frame)
                                           {
                                               if (frame == 4)
                                                   Engine::Time::SetTimeScale(1.0f);
                                           });

        EXPECT_DOUBLE_EQ(frames * Step, 0.5);
    }

    struct CancelCase
    {
        std::string Name;
        // A callable instead of a Form, so the quiet variants fit the same test body.
        std::function<Task<>(CancellationToken)> Delay;
        // False for the quiet variants, which report a cancelled delay as a successful completion.
        bool EndsCanceled;
    };

    std::ostream& operator<<(std::ostream& out, const CancelCase& c)
    {
        return out << c.Name;
    }

    class DelayCancellation : public testing::TestWithParam<CancelCase>
    {
    };

    // The hook cancels after three frames and the fourth runs in the same pass of the loop, so a
    // count of 4 means that no further frame was needed. Left alone, the 10 s delays would take
    // 640 frames, still below the limit, so a missed cancel shows up as a wrong count.
    TEST_P(DelayCancellation, EndsAtTheNextUpdateAfterTheCancel)
    {
        const CancelCase& c = GetParam();
        Engine::Testing::HeadlessRuntime runtime(Step);
        CancellationTokenSource token;

        const Task<> delay = c.Delay(token.Token());
        const int frames = FramesUntilDone(runtime, delay, 1000,
                                           [&token](int frame)
                                           {
                                               if (frame == 3)
                                                   token.Cancel();
                                           });

        EXPECT_EQ(frames, 4);
        EXPECT_EQ(delay.IsCanceled(), c.EndsCanceled);
        EXPECT_EQ(delay.IsCompletedSuccessfully(), !c.EndsCanceled);
    }

    INSTANTIATE_TEST_SUITE_P(
        Cases, DelayCancellation,
        testing::Values(
            CancelCase{"Scaled", [](CancellationToken t) { return TaskHelper::DelayScaled(10.0f, t); }, true},
            CancelCase{"UnScaled", [](CancellationToken t) { return TaskHelper::DelayUnScaled(10.0f, t); }, true},
            CancelCase{"ScaledQuiet", [](CancellationToken t) { return TaskHelper::DelayScaledQuiet(10.0f, t); },
                       false},
            CancelCase{"UnScaledQuiet", [](CancellationToken t) { return TaskHelper::DelayUnScaledQuiet(10.0f, t); },
                       false}),
        [](const auto& info) { return info.param.Name; });

    // No frame is run here: both tasks must already be finished when the call returns, one as
    // cancelled and the quiet one as successful.
    TEST(TaskHelperTest, AnAlreadyCancelledTokenEndsTheDelayAtOnce)
    {
        Engine::Testing::HeadlessRuntime runtime(Step);
        CancellationTokenSource token;
        token.Cancel();

        EXPECT_TRUE(TaskHelper::DelayScaled(1.0f, token.Token()).IsCanceled());
        EXPECT_TRUE(TaskHelper::DelayScaledQuiet(1.0f, token.Token()).IsCompletedSuccessfully());
    }

    // The last call has no expectation of its own; the test passes if it returns without throwing.
    TEST(CancellationTokenSourceExtensionTest, NoSourceGivesANeverCancelledTokenAndNothingToCancel)
    {
        const CancellationToken token = SourceExtension::GetTokenOrDefault(nullptr);
        EXPECT_FALSE(token.CanBeCanceled());
        EXPECT_FALSE(token.IsCancellationRequested());
        SourceExtension::CancelAndDisposeSafe(nullptr);
    }

    TEST(CancellationTokenSourceExtensionTest, CancelAndDisposeCancelsFirstAndToleratesASecondCall)
    {
        CancellationTokenSource source;
        const CancellationToken token = SourceExtension::GetTokenOrDefault(&source);
        // Starts as true so that the test also fails if the callback never runs.
        bool disposedWhenCancelled = true;
        // Looks at the source from inside the cancellation, which is the moment that shows whether
        // disposal came before or after it.
        token.Register([&] { disposedWhenCancelled = source.IsDisposed(); });

        SourceExtension::CancelAndDisposeSafe(&source);
        EXPECT_TRUE(token.IsCancellationRequested());
        EXPECT_FALSE(disposedWhenCancelled);
        EXPECT_TRUE(source.IsDisposed());

        // The pointer still names the same source, now disposed, so this covers a repeated call
        // and not the null case.
        EXPECT_NO_THROW(SourceExtension::CancelAndDisposeSafe(&source));
    }
} // namespace
