/*
 * Drives routines frame by frame on a headless runtime and checks when they resume, stop and fail.
 * Runner's hook and routines write lines to the shared Trace, and the tests compare those lines or
 * read frame numbers from them. The fixture spends frame 1 on the start pass, so a test body
 * begins with the frame count at 1 and its first RunFrames(1) is frame 2.
 */
#include "engine/async/Routine.h"
#include "engine/async/Awaiters.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
    // Function-local static shared by the tests here, so the fixture has to clear it before use.
    std::vector<std::string>& Trace()
    {
        static std::vector<std::string> trace;
        return trace;
    }

    class Runner : public Behaviour<Runner>
    {
    public:
        // Takes a factory, not a routine, so the wait is created inside the running body after
        // "begin" is recorded.
        Routine WaitThenMark(std::function<Routine()> wait)
        {
            Trace().push_back("begin");
            co_yield wait();
            Trace().push_back("resumed at " + std::to_string(Time::FrameCount()));
        }

        Routine Forever()
        {
            for (;;)
            {
                Trace().push_back("tick " + std::to_string(Time::FrameCount()));
                co_yield nullptr;
            }
        }

    protected:
        void Update() override { Trace().push_back("update " + std::to_string(Time::FrameCount())); }
    };

    class FlagWait : public CustomWait
    {
    public:
        bool Waiting = true;
        bool KeepWaiting() override { return Waiting; }
    };

    // Takes the wait by value: it is copied into the coroutine frame and outlives the caller's
    // temporary.
    Routine Yielding(Routine::WaitSeconds wait)
    {
        co_yield wait;
    }
    Routine YieldingRealtime(Routine::WaitSecondsRealtime wait)
    {
        co_yield wait;
    }

    class RoutineTest : public ::testing::Test
    {
    protected:
        RoutineTest()
        {
            // Removes lines left by the previous test; the clear below removes what frame 1 wrote.
            Trace().clear();
            object = SceneObject::Create("Runner");
            runner = object->AddComponent<Runner>();
            runtime.RunFrames(1); // past the start pass
            Trace().clear();
        }

        std::vector<std::string> Take()
        {
            auto taken = Trace();
            Trace().clear();
            return taken;
        }

        // The frame at which a routine yielding `wait` at frame 1 goes on.
        int ResumeFrame(std::function<Routine()> wait, int maxFrames = 200)
        {
            // Starting runs the body to its yield at once, so the wait begins in the current
            // frame. Frames are then run one at a time until the "resumed at" line shows up; -1
            // means it did not within maxFrames.
            runner->StartRoutine(runner->WaitThenMark(std::move(wait)));
            for (int i = 0; i < maxFrames; ++i)
            {
                runtime.RunFrames(1);
                // The prefix is 11 characters long, so "resumed at 16" gives 16.
                for (const auto& line : Trace())
                    if (line.rfind("resumed at ", 0) == 0)
                        return std::stoi(line.substr(11));
            }
            return -1;
        }

        Testing::HeadlessRuntime runtime;
        SceneObject* object = nullptr;
        Runner* runner = nullptr;
    };
} // namespace

TEST_F(RoutineTest, IsLazyAndRunsToItsFirstYieldWhenStarted)
{
    // The inner lambda is called on the spot and has no captures. A coroutine lambda keeps its
    // captures in the closure, not the frame, so captures of a temporary closure would dangle
    // after the first suspension.
    Routine routine = runner->WaitThenMark([] { return []() -> Routine { co_yield nullptr; }(); });
    EXPECT_TRUE(Trace().empty());
    RoutineHandle handle = runner->StartRoutine(std::move(routine));
    EXPECT_EQ(Take(), (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(handle.IsRunning());
    runtime.RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"update 2", "resumed at 2"})) << "after the Update hooks";
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EachYieldResumesAtItsFrame)
{
    // With frames of 1/60 s, a frame adds 1/30 s of scaled time: 0.5 s takes 15 frames scaled and
    // 30 real.
    Time::SetTimeScale(2.0f);
    int counter = 0;
    FlagWait flag;
    TaskCompletionSource<> source;
    // Counted before the update phase, so a frame's routine step sees that frame's count.
    runtime->AddPhaseHook(FramePhase::UiEvents,
                          [&]
                          {
                              // Reaches 1 in the first frame after the yield, so the flag falls in
                              // frame 5 and the task completes in frame 7 of a case.
                              ++counter;
                              if (counter == 5)
                                  flag.Waiting = false;
                              if (counter == 7)
                                  source.TrySetResult();
                          });

    struct Case
    {
        const char* Name;
        std::function<Routine()> Wait;
        int Frames;
    };
    // Frames counted from the frame of the yield; the clock steps 1/60 s, the scale is 2.
    const std::vector<Case> cases = {
        {"next frame", [] { return []() -> Routine { co_yield Routine::NextFrame{}; }(); }, 1},
        {"scaled seconds", [] { return Yielding({0.5}); }, 15},
        {"real seconds", [] { return YieldingRealtime({0.5}); }, 30},
        {"zero seconds", [] { return Yielding({0.0}); }, 1},
        {"wait until",
         [&] { return [](int* c) -> Routine { co_yield Routine::WaitUntil{[c] { return *c >= 3; }}; }(&counter); }, 3},
        {"wait while",
         [&] { return [](int* c) -> Routine { co_yield Routine::WaitWhile{[c] { return *c < 3; }}; }(&counter); }, 3},
        {"custom wait", [&] { return [](FlagWait* f) -> Routine { co_yield *f; }(&flag); }, 5},
        {"task", [&] { return [](Task<> t) -> Routine { co_yield t; }(source.GetTask()); }, 7},
        {"nested routine",
         []
         {
             // The scaled 0.1 s takes 3 frames and the null yield 1; the outer routine goes on in
             // the frame the inner one ends, hence 4.
             return []() -> Routine
             {
                 co_yield Yielding({0.1});
                 co_yield nullptr;
             }();
         },
         4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Earlier cases run past counts 5 and 7, so counter, flag and source have to be fresh or
        // these waits would end too early.
        counter = 0;
        flag.Waiting = true;
        source = TaskCompletionSource<>();
        const int start = static_cast<int>(Time::FrameCount());
        EXPECT_EQ(ResumeFrame(c.Wait) - start, c.Frames);
        Trace().clear();
    }
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame)
{
    std::vector<std::string> order;
    runtime->AddPhaseHook(FramePhase::Render, [&] { order.push_back("render"); });
    auto routine = [](std::vector<std::string>* out) -> Routine
    {
        out->push_back("before");
        co_yield Routine::EndOfFrame{};
        out->push_back("end of frame " + std::to_string(Time::FrameCount()));
    };
    runtime->AddPhaseHook(FramePhase::LateUpdate,
                          [&]
                          {
                              // Limits the start to frame 2, as the hook runs in frame 3 too.
                              // LateUpdate comes before Render, so "before" precedes the first
                              // "render", and the second one belongs to frame 3.
                              if (Time::FrameCount() == 2)
                                  runner->StartRoutine(routine(&order));
                          });
    runtime.RunFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "render", "end of frame 2", "render"}));
}

TEST_F(RoutineTest, StoppingEndsItForGood)
{
    // "tick 1" is written inside StartRoutine. Frames 2 and 3 add an update and a tick each; after
    // the stop, frames 4 and 5 add updates alone.
    RoutineHandle handle = runner->StartRoutine(runner->Forever());
    runtime.RunFrames(2);
    runner->StopRoutine(handle);
    runtime.RunFrames(2);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"tick 1", "update 2", "tick 2", "update 3", "tick 3", "update 4", "update 5"}));
    EXPECT_FALSE(handle.IsRunning());

    // A routine that stops itself.
    RoutineHandle self;
    // The handle is passed by address because it does not exist until StartRoutine returns; the
    // first yield delays its use until then.
    auto stopper = [](Runner* owner, RoutineHandle* mine) -> Routine
    {
        co_yield nullptr;
        // Stopping from inside does not unwind the running body: it goes on to its next yield and
        // is not resumed from there.
        owner->StopRoutine(*mine);
        Trace().push_back("after stop");
        co_yield nullptr;
        Trace().push_back("never");
    };
    self = runner->StartRoutine(stopper(runner, &self));
    runtime.RunFrames(3);
    auto trace = Take();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "after stop"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "never"), 0);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutinesButDisablingDoesNot)
{
    struct Case
    {
        const char* Name;
        std::function<void(SceneObject*, Runner*)> Act;
        bool KeepsRunning;
    };
    const std::vector<Case> cases = {
        {"component disabled", [](SceneObject*, Runner* r) { r->SetEnabled(false); }, true},
        {"object deactivated", [](SceneObject* o, Runner*) { o->SetActive(false); }, false},
        {"deactivated and reactivated at once",
         [](SceneObject* o, Runner*)
         {
             // Stopping happens at deactivation itself, so being active again by the next frame
             // does not bring the routine back.
             o->SetActive(false);
             o->SetActive(true);
         },
         false},
        {"component destroyed", [](SceneObject*, Runner* r) { Destroy(r); }, false},
        {"all stopped", [](SceneObject*, Runner* r) { r->StopAllRoutines(); }, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SceneObject* host = SceneObject::Create(c.Name);
        Runner* owner = host->AddComponent<Runner>();
        RoutineHandle handle = owner->StartRoutine(owner->Forever());
        runtime.RunFrames(1);
        c.Act(host, owner);
        runtime.RunFrames(2);
        EXPECT_EQ(handle.IsRunning(), c.KeepsRunning);
        DestroyNow(host);
    }
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject)
{
    Log::ScopedCapture capture;
    object->SetActive(false);
    RoutineHandle handle = runner->StartRoutine(runner->Forever());
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(Trace().empty());
    EXPECT_TRUE(capture.Contains("Routine couldn't be started because the object 'Runner' is inactive."));
}

TEST_F(RoutineTest, MemberRoutineKeepsItsOwnerAliveAndFailuresAreLogged)
{
    std::weak_ptr<Object> memory = runner->weak_from_this();
    Routine pending = runner->Forever(); // never started: it still retains its owner
    DestroyNow(object);
    runtime.RunFrames(1);
    EXPECT_FALSE(memory.expired());
    // Assigning an empty routine destroys the unstarted frame and with it the last reference to
    // the owner.
    pending = Routine();
    EXPECT_TRUE(memory.expired());

    Log::ScopedCapture capture;
    SceneObject* host = SceneObject::Create("Host");
    Runner* owner = host->AddComponent<Runner>();
    owner->StartRoutine(
        []() -> Routine
        {
            co_yield nullptr;
            // Thrown while the runtime steps the routine in a later frame; RunFrames returns
            // normally and the error goes to the log.
            throw std::runtime_error("routine failed");
        }());
    runtime.RunFrames(2);
    EXPECT_TRUE(capture.Contains("routine failed"));
}

TEST_F(RoutineTest, RunRoutineCompletesATask)
{
    // Runs with no component as owner. From frame 1, one second is 60 frames, so the await ends in
    // frame 61.
    Task<> done = RunRoutine(Yielding({1.0}));
    EXPECT_TRUE(done.IsPending());
    runtime.Await(done);
    EXPECT_EQ(Time::FrameCount(), 61);

    Task<> failed = RunRoutine(
        []() -> Routine
        {
            co_yield nullptr;
            throw std::runtime_error("x");
        }());
    EXPECT_THROW(runtime.Await(failed), std::runtime_error);
}
