#include "game/Utils/TaskExtension.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace
{
    using Engine::CancellationToken;
    using Engine::CancellationTokenSource;
    using Engine::Task;
    using Engine::TaskCompletionSource;
    using Scripts::Runtime::Utils::AsStandard;
    namespace TaskExtension = Scripts::Runtime::Utils::TaskExtension;

    enum class Wrapped
    {
        Null,    // no task at all
        Done,    // already succeeded with 7
        Pending, // finishes by the action, or never
    };

    enum class Action
    {
        None,
        Succeed,   // the wrapped work succeeds with 9
        Fail,      // the wrapped work fails
        CancelOwn, // the wrapped work is cancelled by its own token
        CancelToken,
    };

    enum class Outcome
    {
        Succeeded,
        Canceled,
        Faulted,
    };

    struct Case
    {
        std::string Name;
        Wrapped Work;
        bool TokenCancelledBefore;
        Action Act;
        int ActAfterFrames; // frames run before the action
        bool Rethrow;
        Outcome Expected;
        int ExpectedValue; // for a success
        int ExpectedFrame; // frames run when the wrapper completes; 0 = inside the call
    };

    std::ostream& operator<<(std::ostream& out, const Case& c)
    {
        return out << c.Name;
    }

    using Wrap = std::function<Task<int>(Task<int>, bool, CancellationToken)>;
    using WrapVoid = std::function<Task<>(Task<>, bool, CancellationToken)>;

    struct Observed
    {
        Outcome Result;
        int Value = 0;
        std::string Error;
        int Frame = -1;
    };

    // Runs one case frame by frame on the test clock and reports how and when the wrapper ended.
    template <typename T, typename WrapFn> Observed RunCase(const Case& c, const WrapFn& wrap)
    {
        Engine::Testing::HeadlessRuntime runtime;
        TaskCompletionSource<T> source;
        CancellationTokenSource ownToken;
        CancellationTokenSource token;
        if (c.TokenCancelledBefore)
            token.Cancel();

        Task<T> work;
        if (c.Work == Wrapped::Done)
        {
            if constexpr (std::is_void_v<T>)
                work = Task<T>::CompletedTask();
            else
                work = Task<T>::FromResult(7);
        }
        else if (c.Work == Wrapped::Pending)
        {
            work = source.GetTask();
        }

        Task<T> wrapper = wrap(work, c.Rethrow, token.Token());
        int frame = 0;
        while (!wrapper.IsCompleted() && frame < 20)
        {
            if (frame == c.ActAfterFrames)
            {
                switch (c.Act)
                {
                case Action::None:
                    break;
                case Action::Succeed:
                    if constexpr (std::is_void_v<T>)
                        source.TrySetResult();
                    else
                        source.TrySetResult(9);
                    break;
                case Action::Fail:
                    source.TrySetException(std::make_exception_ptr(std::runtime_error("work failed")));
                    break;
                case Action::CancelOwn:
                    ownToken.Cancel();
                    source.TrySetCanceled(ownToken.Token());
                    break;
                case Action::CancelToken:
                    token.Cancel();
                    break;
                }
            }
            runtime.RunFrames(1);
            ++frame;
        }

        Observed observed{};
        observed.Frame = wrapper.IsCompleted() ? frame : -1;
        if (wrapper.IsCanceled())
            observed.Result = Outcome::Canceled;
        else if (wrapper.IsFaulted())
        {
            observed.Result = Outcome::Faulted;
            try
            {
                wrapper.Result();
            }
            catch (const std::exception& error)
            {
                observed.Error = error.what();
            }
        }
        else
        {
            observed.Result = Outcome::Succeeded;
            if constexpr (!std::is_void_v<T>)
                observed.Value = wrapper.IsCompleted() ? wrapper.Result() : -1;
        }
        return observed;
    }

    void Expect(const Case& c, const Observed& observed)
    {
        EXPECT_EQ(observed.Frame, c.ExpectedFrame) << c.Name;
        EXPECT_EQ(observed.Result, c.Expected) << c.Name;
        if (c.Expected == Outcome::Succeeded)
        {
            EXPECT_EQ(observed.Value, c.ExpectedValue) << c.Name;
        }
        if (c.Expected == Outcome::Faulted)
        {
            EXPECT_EQ(observed.Error, "work failed") << c.Name;
        }
    }

    // -- Standard tasks: polled once per frame, completion tested before the token ----------

    class StandardWithValue : public testing::TestWithParam<Case>
    {
    };

    TEST_P(StandardWithValue, EndsAsTheWaitAndTheWorkDecide)
    {
        const Case& c = GetParam();
        Expect(c, RunCase<int>(c, [](Task<int> work, bool rethrow, CancellationToken token)
                               { return TaskExtension::MakeCancellable(AsStandard(work), rethrow, token).GetTask(); }));
    }

    INSTANTIATE_TEST_SUITE_P(Cases, StandardWithValue,
                             testing::Values(Case{"NullTaskIsDoneAtOnce", Wrapped::Null, false, Action::None, 0, true,
                                                  Outcome::Succeeded, 0, 0},
                                             Case{"DoneTaskPassesAtOnceEvenWithCancelledToken", Wrapped::Done, true,
                                                  Action::None, 0, true, Outcome::Succeeded, 7, 0},
                                             Case{"CancelledTokenRaisesAfterTheFirstYield", Wrapped::Pending, true,
                                                  Action::None, 0, true, Outcome::Canceled, 0, 1},
                                             Case{"CancelledTokenWithoutRethrowGivesDefault", Wrapped::Pending, true,
                                                  Action::None, 0, false, Outcome::Succeeded, 0, 1},
                                             Case{"WorkSucceedingLaterGivesItsValueAtTheNextFrame", Wrapped::Pending,
                                                  false, Action::Succeed, 2, true, Outcome::Succeeded, 9, 3},
                                             Case{"WorkFailureIsRaised", Wrapped::Pending, false, Action::Fail, 1, true,
                                                  Outcome::Faulted, 0, 2},
                                             Case{"CancelledWorkGivesDefault", Wrapped::Pending, false,
                                                  Action::CancelOwn, 1, true, Outcome::Succeeded, 0, 2},
                                             Case{"CancelWhileWaitingRaisesAtTheNextFrame", Wrapped::Pending, false,
                                                  Action::CancelToken, 2, true, Outcome::Canceled, 0, 3},
                                             Case{"CancelWhileWaitingWithoutRethrowGivesDefault", Wrapped::Pending,
                                                  false, Action::CancelToken, 2, false, Outcome::Succeeded, 0, 3}),
                             [](const auto& info) { return info.param.Name; });

    class StandardWithoutValue : public testing::TestWithParam<Case>
    {
    };

    TEST_P(StandardWithoutValue, SwallowsTheWorksOutcome)
    {
        const Case& c = GetParam();
        Expect(c,
               RunCase<void>(c, [](Task<> work, bool rethrow, CancellationToken token)
                             { return TaskExtension::MakeCancellable(AsStandard(work), rethrow, token).GetTask(); }));
    }

    INSTANTIATE_TEST_SUITE_P(Cases, StandardWithoutValue,
                             testing::Values(Case{"DoneTaskPassesAtOnceEvenWithCancelledToken", Wrapped::Done, true,
                                                  Action::None, 0, true, Outcome::Succeeded, 0, 0},
                                             Case{"WorkFailureEndsWithSuccess", Wrapped::Pending, false, Action::Fail,
                                                  1, true, Outcome::Succeeded, 0, 2},
                                             Case{"CancelWhileWaitingRaises", Wrapped::Pending, false,
                                                  Action::CancelToken, 1, true, Outcome::Canceled, 0, 2},
                                             Case{"CancelWhileWaitingWithoutRethrowSucceeds", Wrapped::Pending, false,
                                                  Action::CancelToken, 1, false, Outcome::Succeeded, 0, 2}),
                             [](const auto& info) { return info.param.Name; });

    // -- Frame-loop tasks: the token is attached to the work ----------------------------------

    class FrameLoopWithValue : public testing::TestWithParam<Case>
    {
    };

    TEST_P(FrameLoopWithValue, EndsAsTheWaitAndTheWorkDecide)
    {
        const Case& c = GetParam();
        Expect(c, RunCase<int>(c, [](Task<int> work, bool rethrow, CancellationToken token)
                               { return TaskExtension::MakeCancellable(work, rethrow, token); }));
    }

    INSTANTIATE_TEST_SUITE_P(
        Cases, FrameLoopWithValue,
        testing::Values(
            Case{"NullTaskIsDoneAtOnce", Wrapped::Null, false, Action::None, 0, true, Outcome::Succeeded, 0, 0},
            Case{"DoneTaskPassesAtOnce", Wrapped::Done, false, Action::None, 0, true, Outcome::Succeeded, 7, 0},
            Case{"CancelledTokenEndsQuietlyAtOnceEvenWithRethrow", Wrapped::Pending, true, Action::None, 0, true,
                 Outcome::Succeeded, 0, 0},
            Case{"CancelledTokenHidesEvenFinishedWork", Wrapped::Done, true, Action::None, 0, true, Outcome::Succeeded,
                 0, 0},
            Case{"WorkSucceedingLaterGivesItsValueAtTheNextFrame", Wrapped::Pending, false, Action::Succeed, 2, true,
                 Outcome::Succeeded, 9, 3},
            Case{"WorkFailureIsRaised", Wrapped::Pending, false, Action::Fail, 1, true, Outcome::Faulted, 0, 2},
            Case{"WorkCancelledByItsOwnTokenGivesDefaultEvenWithRethrow", Wrapped::Pending, false, Action::CancelOwn, 1,
                 true, Outcome::Succeeded, 0, 2},
            Case{"CancelWhileWaitingRaisesAtTheNextFrame", Wrapped::Pending, false, Action::CancelToken, 1, true,
                 Outcome::Canceled, 0, 2},
            Case{"CancelWhileWaitingWithoutRethrowGivesDefault", Wrapped::Pending, false, Action::CancelToken, 1, false,
                 Outcome::Succeeded, 0, 2}),
        [](const auto& info) { return info.param.Name; });

    class FrameLoopWithoutValue : public testing::TestWithParam<Case>
    {
    };

    TEST_P(FrameLoopWithoutValue, SwallowsTheWorksOutcome)
    {
        const Case& c = GetParam();
        Expect(c, RunCase<void>(c, [](Task<> work, bool rethrow, CancellationToken token)
                                { return TaskExtension::MakeCancellable(work, rethrow, token); }));
    }

    INSTANTIATE_TEST_SUITE_P(Cases, FrameLoopWithoutValue,
                             testing::Values(Case{"CancelledTokenEndsQuietlyAtOnce", Wrapped::Pending, true,
                                                  Action::None, 0, true, Outcome::Succeeded, 0, 0},
                                             Case{"WorkFailureEndsWithSuccess", Wrapped::Pending, false, Action::Fail,
                                                  1, true, Outcome::Succeeded, 0, 2},
                                             Case{"CancelWhileWaitingRaises", Wrapped::Pending, false,
                                                  Action::CancelToken, 1, true, Outcome::Canceled, 0, 2},
                                             Case{"CancelWhileWaitingWithoutRethrowSucceeds", Wrapped::Pending, false,
                                                  Action::CancelToken, 1, false, Outcome::Succeeded, 0, 2}),
                             [](const auto& info) { return info.param.Name; });

    // The wrapper only stops waiting: the work runs on and can still finish by itself.
    TEST(TaskExtensionTest, CancellingTheWaitDoesNotStopTheWork)
    {
        Engine::Testing::HeadlessRuntime runtime;
        TaskCompletionSource<int> source;
        CancellationTokenSource token;
        Task<int> wrapper = TaskExtension::MakeCancellable(source.GetTask(), false, token.Token());
        token.Cancel();
        runtime.RunFrames(1);
        ASSERT_TRUE(wrapper.IsCompletedSuccessfully());

        source.SetResult(5);
        EXPECT_EQ(source.GetTask().Result(), 5);
    }

    // Work that can never complete any more (its producer went) takes the wait with it: it is not
    // resumed, and nothing is kept (the leak check would see it), whatever its token.
    TEST(TaskExtensionTest, AWaitForWorkThatCanNeverCompleteIsDroppedWithIt)
    {
        Engine::Testing::HeadlessRuntime runtime;
        CancellationTokenSource token;
        Task<int> standard;
        Task<int> frameLoop;
        Task<> standardVoid;
        Task<> frameLoopVoid;
        {
            TaskCompletionSource<int> source;
            TaskCompletionSource<> voidSource;
            standard = TaskExtension::MakeCancellable(AsStandard(source.GetTask()), true, token.Token()).GetTask();
            frameLoop = TaskExtension::MakeCancellable(source.GetTask(), true, token.Token());
            standardVoid =
                TaskExtension::MakeCancellable(AsStandard(voidSource.GetTask()), true, token.Token()).GetTask();
            frameLoopVoid = TaskExtension::MakeCancellable(voidSource.GetTask(), true, CancellationToken::None());
        }
        runtime.RunFrames(2);
        EXPECT_FALSE(standard.IsCompleted());
        EXPECT_FALSE(frameLoop.IsCompleted());
        EXPECT_FALSE(standardVoid.IsCompleted());
        EXPECT_FALSE(frameLoopVoid.IsCompleted());
    }

    // Awaiting a standard task resumes at the next frame, not inline at its completion.
    TEST(TaskExtensionTest, AwaitingAStandardTaskResumesAtTheNextFrame)
    {
        Engine::Testing::HeadlessRuntime runtime;
        TaskCompletionSource<int> source;
        std::optional<int> received;
        auto awaiter = [](Scripts::Runtime::Utils::StandardTask<int> task, std::optional<int>& into) -> Task<>
        { into = co_await task; };
        Task<> waiting = awaiter(AsStandard(source.GetTask()), received);

        source.SetResult(3);
        EXPECT_FALSE(received.has_value());
        runtime.RunFrames(1);
        EXPECT_EQ(received, 3);
        EXPECT_TRUE(waiting.IsCompleted());
    }
} // namespace
