/*
 * Exercises tasks on the headless runtime: outcomes, waits, cancellation, combinators, worker jobs
 * and abandoned coroutines. A coroutine runs inside its call up to the first suspension, and a
 * completion source resumes a plain awaiter inline, so many checks need no frame. Waits tied to
 * frames or clocks move on when the test calls RunFrames or Await. Where failures are involved,
 * UnobservedErrors::Count shows whether reading an error kept it from being reported.
 */
#include "engine/async/Task.h"
#include "engine/async/Awaiters.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/MainThread.h"
#include "engine/async/RunOnWorker.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/UnobservedErrors.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace
{
    // Takes the log by reference, so the log has to outlive the suspended coroutine; the source
    // comes by value and is kept in the frame.
    Task<int> AwaitSource(TaskCompletionSource<int> source, std::vector<std::string>& log)
    {
        log.push_back("before");
        int value = co_await source.GetTask();
        log.push_back("after " + std::to_string(value));
        co_return value * 2;
    }

    Task<> Throws()
    {
        throw std::runtime_error("boom");
        // Unreachable, yet it makes the function a coroutine. Without it the throw would leave the
        // call itself instead of being stored in the task.
        co_return;
    }

    Task<int> Immediate(int value)
    {
        co_return value;
    }

    class AsyncTest : public ::testing::Test
    {
    protected:
        Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(AsyncTest, TaskRunsEagerlyAndCompletionResumesAwaiterInline)
{
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    Task<int> task = AwaitSource(source, log);

    // Ran up to its first suspension inside the call.
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(task.IsPending());

    // The awaiter runs inside this call: 21 is logged and doubled to 42 before SetResult returns.
    source.SetResult(21);
    // Resumed inline, at the point of completion, with no frame run.
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after 21"}));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(AsyncTest, AwaitingAFinishedTaskContinuesSynchronously)
{
    std::vector<std::string> log;
    auto outer = [&log]() -> Task<>
    {
        log.push_back("a");
        int value = co_await Immediate(5);
        log.push_back("b" + std::to_string(value));
    };
    Task<> task = outer();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b5"}));
}

TEST_F(AsyncTest, OutcomesAndTheirTests)
{
    struct Case
    {
        const char* Name;
        std::function<Task<int>()> Make;
        bool Succeeded;
        bool Faulted;
        bool Canceled;
    };
    // A default-constructed task counts as succeeded, and a thrown OperationCanceled ends as
    // canceled rather than faulted, as SetError classifies it.
    const std::vector<Case> cases = {
        {"result", [] { return Task<int>::FromResult(3); }, true, false, false},
        {"default task", [] { return Task<int>(); }, true, false, false},
        {"exception", [] { return Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x"))); }, false,
         true, false},
        {"canceled", [] { return Task<int>::FromCanceled(); }, false, false, true},
        {"coroutine throwing OperationCanceled",
         []() -> Task<int>
         {
             throw OperationCanceled();
             co_return 0;
         },
         false, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Task<int> task = c.Make();
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.IsCompletedSuccessfully(), c.Succeeded);
        EXPECT_EQ(task.IsFaulted(), c.Faulted);
        EXPECT_EQ(task.IsCanceled(), c.Canceled);
        // Result throws for both kinds, but with different types: the cancellation exception or
        // the stored one.
        if (c.Canceled)
        {
            EXPECT_THROW(task.Result(), OperationCanceled);
        }
        else if (c.Faulted)
        {
            EXPECT_THROW(task.Result(), std::runtime_error);
        }
    }
    // Result's throw counts as reading the failure, so the faulted case was not reported when its
    // task went away.
    EXPECT_EQ(UnobservedErrors::Count(), 0u);
}

TEST_F(AsyncTest, ExceptionTravelsToTheAwaiter)
{
    auto outer = []() -> Task<std::string>
    {
        try
        {
            co_await Throws();
        }
        catch (const std::runtime_error& e)
        {
            co_return std::string("caught ") + e.what();
        }
        co_return "not caught";
    };
    // Throws has already failed when it is awaited, so outer finishes in the call and Result is
    // ready without a frame.
    EXPECT_EQ(outer().Result(), "caught boom");
}

TEST_F(AsyncTest, PendingResultIsAnError)
{
    TaskCompletionSource<int> source;
    // Result does not wait: on a pending task it throws at once. Below, SetResult on a finished
    // source throws while the Try form returns false.
    EXPECT_THROW(source.GetTask().Result(), std::logic_error);
    source.SetResult(1);
    EXPECT_THROW(source.SetResult(2), std::logic_error);
    EXPECT_FALSE(source.TrySetCanceled());
}

TEST_F(AsyncTest, UnobservedFailuresAreReported)
{
    Log::ScopedCapture capture;
    // Forgotten: reported when it fails.
    TaskCompletionSource<> source;
    // The temporary task goes away, but the source keeps the state, which remembers being
    // forgotten and reports as soon as the error is set.
    source.GetTask().Forget();
    EXPECT_EQ(UnobservedErrors::Count(), 0u);
    source.SetException(std::make_exception_ptr(std::runtime_error("late failure")));
    EXPECT_EQ(UnobservedErrors::Count(), 1u);
    EXPECT_EQ(UnobservedErrors::LastMessage(), "late failure");

    // Dropped without anyone reading the failure.
    {
        // Fails inside the call and is reported by the state's destructor at the end of this
        // block.
        Task<> dropped = Throws();
    }
    EXPECT_EQ(UnobservedErrors::Count(), 2u);
    EXPECT_TRUE(capture.Contains("Unobserved task exception: boom"));

    // Read, or canceled: not reported.
    {
        Task<> observed = Throws();
        // Reading Exception marks the failure as observed.
        EXPECT_NE(observed.Exception(), nullptr);
        Task<> canceled = Task<>::FromCanceled();
        // Forget reports faults alone; a canceled state passes silently.
        canceled.Forget();
    }
    EXPECT_EQ(UnobservedErrors::Count(), 2u);
}

TEST_F(AsyncTest, WhenAllCollectsInOrderAndPrefersFailures)
{
    TaskCompletionSource<int> a, b;
    // One input is finished from the start and b completes before a; results still follow input
    // order, giving 1, 2, 3.
    Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), Task<int>::FromResult(3)});
    EXPECT_TRUE(all.IsPending());
    b.SetResult(2);
    EXPECT_TRUE(all.IsPending());
    a.SetResult(1);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    TaskCompletionSource<> c, d, e;
    Task<> mixed = WhenAll(c.GetTask(), d.GetTask(), e.GetTask());
    c.SetCanceled();
    d.SetException(std::make_exception_ptr(std::runtime_error("d failed")));
    // One canceled and one failed input do not end it: it waits for the last one, then the failure
    // outranks the earlier cancellation.
    EXPECT_TRUE(mixed.IsPending());
    e.SetResult();
    EXPECT_TRUE(mixed.IsFaulted());
    EXPECT_THROW(mixed.Result(), std::runtime_error);

    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
    EXPECT_EQ(UnobservedErrors::Count(), 0u);
}

TEST_F(AsyncTest, WhenAnyGivesTheFirstToComplete)
{
    TaskCompletionSource<int> a, b;
    // The result is the position of the first finished input, not its value: b sits at 1, so 7
    // does not appear.
    Task<size_t> any = WhenAny(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
    EXPECT_TRUE(any.IsPending());
    b.SetResult(7);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1u);
    a.SetResult(1); // later completions change nothing

    TaskCompletionSource<> pending;
    EXPECT_EQ(WhenAny(pending.GetTask(), Task<>::CompletedTask()).Result(), 1u);
    // Refused by a throw from the call itself, not through a faulted task; an empty list could
    // never complete.
    EXPECT_THROW((void)WhenAny(std::vector<Task<>>{}), std::invalid_argument);
}

TEST_F(AsyncTest, NextFrameAndEndOfFrameResumeAtTheirPhases)
{
    std::vector<std::string> log;
    auto waiter = [&log]() -> Task<>
    {
        log.push_back("start " + std::to_string(Time::FrameCount()));
        co_await NextFrame();
        log.push_back("next " + std::to_string(Time::FrameCount()));
        // At its update, the end of frame 1 still lies ahead, so this wait ends in the same frame;
        // the next one, begun at that end, needs frame 2.
        co_await EndOfFrame();
        log.push_back("end " + std::to_string(Time::FrameCount()));
        co_await NextFrame();
        log.push_back("next " + std::to_string(Time::FrameCount()));
    };
    Task<> task = waiter();
    runtime.RunFrames(1);
    runtime.RunFrames(1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "next 1", "end 1", "next 2"}));
}

// Started before the update phase of a frame, the wait ends at that phase; started at or after
// it (or between frames), at the next frame's. NextUpdateAfter(the frame it began in) never ends
// in that frame.
TEST_F(AsyncTest, NextUpdateEndsAtTheComingUpdatePhase)
{
    struct Case
    {
        const char* Name;
        // Between frames when none.
        std::optional<FramePhase> StartedAt;
        bool AfterItsFrame;
        // Of the two frames run, the one it ends in.
        uint64_t EndsInFrame;
    };
    for (const Case& c :
         {Case{"between frames", std::nullopt, false, 1}, Case{"I/O completions", FramePhase::IoCompletions, false, 1},
          Case{"start pass", FramePhase::Start, false, 1}, Case{"update", FramePhase::Update, false, 2},
          Case{"end of frame", FramePhase::EndOfFrame, false, 2},
          Case{"I/O completions, after its frame", FramePhase::IoCompletions, true, 2},
          Case{"between frames, after its frame", std::nullopt, true, 1}})
    {
        SCOPED_TRACE(c.Name);
        // Moves past the frames of the previous case, so the new case starts between frames.
        runtime.RunFrames(1);
        Task<> wait;
        std::optional<FramePhase> endPhase;
        uint64_t endFrame = 0;
        auto start = [&]
        {
            // The closure is a temporary, so it has no captures. The coroutine gets its outputs as
            // reference parameters, which refer to locals that live until the end of the
            // iteration.
            wait = [](bool afterItsFrame, std::optional<FramePhase>& phase, uint64_t& frame) -> Task<>
            {
                // During a frame the count is already that frame's number, so the wait skips it
                // and ends in the second. Between frames the count is that of the frame already
                // run, so the first of the two qualifies.
                if (afterItsFrame)
                    co_await NextUpdateAfter(Time::FrameCount());
                else
                    co_await NextUpdate();
                phase = Runtime::Current()->CurrentPhase();
                frame = Time::FrameCount();
            }(c.AfterItsFrame, endPhase, endFrame);
        };
        std::optional<Runtime::HookId> hook;
        if (c.StartedAt)
            hook = runtime->AddPhaseHook(
                *c.StartedAt,
                [&]
                {
                    // The hook fires in both frames; a default task is not valid, so the wait
                    // starts in the first one and is not replaced in the second.
                    if (!wait.IsValid())
                        start();
                },
                100);
        else
            start();
        const uint64_t before = Time::FrameCount();
        runtime.RunFrames(2);
        // The hook refers to locals of this iteration, so it has to go before they do.
        if (hook)
            runtime->RemovePhaseHook(*hook);
        ASSERT_TRUE(wait.IsCompletedSuccessfully());
        EXPECT_EQ(endFrame - before, c.EndsInFrame);
        EXPECT_EQ(endPhase, FramePhase::Update);
    }

    CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(NextUpdate(cancelled.Token()).IsCanceled()) << "a cancelled token ends it at once";
}

TEST_F(AsyncTest, DelaysFollowTheirClocks)
{
    struct Case
    {
        const char* Name;
        float TimeScale;
        std::function<Task<>()> Make;
        double ExpectedRealSeconds;
    };
    const std::vector<Case> cases = {
        {"scaled 1 s at scale 1", 1.0f, [] { return Delay(1.0); }, 1.0},
        {"scaled 1 s at scale 0.5", 0.5f, [] { return Delay(1.0); }, 2.0},
        {"scaled 1 s at scale 2", 2.0f, [] { return Delay(1.0); }, 0.5},
        {"real 1000 ms at scale 0.5", 0.5f, [] { return DelayRealtime(1000); }, 1.0},
        {"real 500 ms at scale 4", 4.0f, [] { return DelayRealtime(500); }, 0.5},
        {"real 250 ms at scale 0", 0.0f, [] { return DelayRealtime(250); }, 0.25},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Testing::HeadlessRuntime local(1.0 / 60.0);
        Time::SetTimeScale(c.TimeScale);
        const double start = Time::RealtimeAsDouble();
        double finished = -1.0;
        auto wait = [&]() -> Task<>
        {
            co_await c.Make();
            finished = Time::RealtimeAsDouble();
        };
        Task<> task = wait();
        // 1000 frames are about 16.7 s, well past the longest case: one scaled second at scale 0.5
        // gains 1/120 s a frame and takes 120 frames, or 2 s.
        local.RunFrames(1000);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        // The tolerance is far below a frame's 0.0167 s, so finishing one frame early or late
        // fails.
        EXPECT_NEAR(finished - start, c.ExpectedRealSeconds, 1e-9);
    }
}

TEST_F(AsyncTest, DelayOfNothingWaitsOneFrame)
{
    // NaN compares false with everything, so a plain test for seconds <= 0 would let it through;
    // it has to end as zero does.
    for (double seconds : {0.0, -1.0, std::nan("")})
    {
        Task<> task = Delay(seconds);
        EXPECT_TRUE(task.IsPending());
        runtime.RunFrames(1);
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << seconds;
    }
}

TEST_F(AsyncTest, CancellationBeforeAndDuringWaits)
{
    struct Case
    {
        const char* Name;
        std::function<Task<>(CancellationToken)> Make;
    };
    const std::vector<Case> cases = {
        {"next frame", [](CancellationToken t) { return NextFrame(t); }},
        {"delay", [](CancellationToken t) { return Delay(10.0, t); }},
        {"realtime delay", [](CancellationToken t) { return DelayRealtime(10000, t); }},
        {"wait until", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
        {"end of frame", [](CancellationToken t) { return EndOfFrame(t); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Before: ends canceled at once, inside the call.
        CancellationTokenSource before;
        before.Cancel();
        Task<> early = c.Make(before.Token());
        EXPECT_TRUE(early.IsCanceled());
        EXPECT_THROW(early.Result(), OperationCanceled);

        // During: ends canceled at the wait's next phase, not inside Cancel.
        CancellationTokenSource during;
        Task<> late = c.Make(during.Token());
        runtime.RunFrames(1);
        if (late.IsCompleted())
        {
            // End of frame and next frame are over within a frame; run them again.
            late = c.Make(during.Token());
        }
        ASSERT_TRUE(late.IsPending());
        // For these waits Cancel just flags the token; the wait looks at it in the following
        // frame.
        during.Cancel();
        EXPECT_TRUE(late.IsPending());
        runtime.RunFrames(1);
        EXPECT_TRUE(late.IsCanceled());
        late.Exception();
    }
}

TEST_F(AsyncTest, CancellationCallbacksRunInRegistrationOrder)
{
    CancellationTokenSource source;
    std::vector<int> order;
    auto token = source.Token();
    token.Register([&] { order.push_back(1); });
    auto second = token.Register([&] { order.push_back(2); });
    token.Register([&] { order.push_back(3); });
    // True means the callback was still registered; 2 is then missing from the order.
    EXPECT_TRUE(second.Unregister());
    source.Cancel();
    // A second Cancel changes nothing and does not run the callbacks again.
    source.Cancel();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    // Registering on a cancelled token runs at once.
    token.Register([&] { order.push_back(4); });
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));

    CancellationToken none = CancellationToken::None();
    none.Register([&] { order.push_back(5); });
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceled);

    source.Dispose();
    EXPECT_THROW(source.Cancel(), std::logic_error);
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST_F(AsyncTest, LinkedSourcesAndCancelAfter)
{
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::Linked(a.Token(), b.Token());
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());

    CancellationTokenSource cancelled;
    cancelled.Cancel();
    // A parent cancelled beforehand cancels the linked source as it is created.
    EXPECT_TRUE(CancellationTokenSource::Linked(a.Token(), cancelled.Token()).IsCancellationRequested());

    // A disposed linked source no longer follows its parents.
    CancellationTokenSource parent;
    auto child = CancellationTokenSource::Linked(parent.Token());
    auto childToken = child.Token();
    child.Dispose();
    parent.Cancel();
    EXPECT_FALSE(childToken.IsCancellationRequested());

    // CancelAfter runs on real time: at scale 0 it still fires.
    Time::SetTimeScale(0.0f);
    CancellationTokenSource timed;
    timed.CancelAfter(0.5);
    // 0.5 s is 30 frames of 1/60 s, so the timer is still waiting after 29 and fires in the 30th.
    runtime.RunFrames(29);
    EXPECT_FALSE(timed.IsCancellationRequested());
    runtime.RunFrames(1);
    EXPECT_TRUE(timed.IsCancellationRequested());

    // A later CancelAfter replaces the earlier one.
    CancellationTokenSource replaced;
    replaced.CancelAfter(0.1);
    replaced.CancelAfter(1.0);
    // After 30 frames 0.5 s have passed: the replaced 0.1 s timer would have fired by frame 6,
    // while the new one is due at frame 60.
    runtime.RunFrames(30);
    EXPECT_FALSE(replaced.IsCancellationRequested());
    runtime.RunFrames(30);
    EXPECT_TRUE(replaced.IsCancellationRequested());
}

TEST_F(AsyncTest, WithCancellationTurnsCanceledAtTheMomentOfCancel)
{
    TaskCompletionSource<int> work;
    CancellationTokenSource source;

    // A token that can't be cancelled adds nothing, so the same state comes back and no wrapper is
    // made.
    Task<int> same = work.GetTask().WithCancellation(CancellationToken::None());
    EXPECT_EQ(same.GetState(), work.GetTask().GetState());

    Task<int> view = work.GetTask().WithCancellation(source.Token());
    EXPECT_TRUE(view.IsPending());
    // Unlike the frame waits, the view turns canceled inside Cancel, with no frame run.
    source.Cancel();
    EXPECT_TRUE(view.IsCanceled());
    work.SetResult(3); // the work goes on; its outcome is dropped
    EXPECT_TRUE(view.IsCanceled());

    // The work has finished with 3 by now, yet the cancelled token takes precedence.
    Task<int> already = work.GetTask().WithCancellation(source.Token());
    EXPECT_TRUE(already.IsCanceled());

    TaskCompletionSource<int> other;
    CancellationTokenSource idle;
    Task<int> passed = other.GetTask().WithCancellation(idle.Token());
    other.SetResult(9);
    EXPECT_EQ(passed.Result(), 9);
}

TEST_F(AsyncTest, PostContinuationAndYieldResumeAtTheNextFrame)
{
    std::vector<std::string> log;
    TaskCompletionSource<int> source;
    auto posted = [&]() -> Task<>
    {
        int value = co_await source.GetTask().PostContinuation();
        log.push_back("posted " + std::to_string(value) + " at " + std::to_string(Time::FrameCount()));
        // Sends the rest of the coroutine to the following frame, hence 3 after 2.
        co_await MainThread::Yield();
        log.push_back("yielded at " + std::to_string(Time::FrameCount()));
    };
    Task<> task = posted();
    runtime.RunFrames(1);
    // Completion happens between frames 1 and 2 and merely posts the awaiter, so the log stays
    // empty until frame 2 runs.
    source.SetResult(4);
    EXPECT_TRUE(log.empty());
    runtime.RunFrames(2);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(log, (std::vector<std::string>{"posted 4 at 2", "yielded at 3"}));
}

TEST_F(AsyncTest, RunOnWorkerResumesOnTheMainThread)
{
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workerThread;
    std::thread::id resumedThread;
    auto work = [&]() -> Task<int>
    {
        // The job runs on another thread while the coroutine is suspended; thread ids are recorded
        // on both sides to show the switch back.
        int value = co_await RunOnWorker(
            [&workerThread]
            {
                workerThread = std::this_thread::get_id();
                return 6 * 7;
            });
        resumedThread = std::this_thread::get_id();
        co_return value;
    };
    EXPECT_EQ(runtime.Await(work()), 42);
    EXPECT_NE(workerThread, mainThread);
    EXPECT_EQ(resumedThread, mainThread);

    // An exception on the worker is carried into the task and rethrown by Await on the main
    // thread.
    Task<> failing = RunOnWorker([] { throw std::runtime_error("worker failed"); });
    EXPECT_THROW(runtime.Await(failing), std::runtime_error);
}

TEST_F(AsyncTest, AbandonedWaitsAreDestroyedNotLeaked)
{
    // A coroutine waiting on a source that goes away is destroyed with its locals.
    auto probe = std::make_shared<int>(0);
    std::weak_ptr<int> watch = probe;
    Task<> waiting;
    {
        TaskCompletionSource<> source;
        // The shared pointer is moved into the coroutine's frame, making the frame its sole owner;
        // the weak pointer expiring then proves the frame was destroyed.
        waiting = [](Task<> inner, std::shared_ptr<int> held) -> Task<>
        {
            co_await inner;
            ++*held;
        }(source.GetTask(), std::move(probe));
    }
    EXPECT_TRUE(watch.expired());
    // The frame is gone but nothing completed the task, so its status stays pending.
    EXPECT_TRUE(waiting.IsPending());

    // Waits still pending when the runtime goes away are destroyed with it.
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> heldWatch = held;
    {
        Testing::HeadlessRuntime local;
        // The argument moves into the frame, so the temporary closure may go. Forget is called on
        // a temporary task, so the test keeps no handle and the coroutine's end is left to the
        // runtime.
        [](std::shared_ptr<int> keep) -> Task<>
        {
            co_await Delay(100.0);
            ++*keep;
        }(std::move(held))
                                             .Forget();
    }
    EXPECT_TRUE(heldWatch.expired());
}
