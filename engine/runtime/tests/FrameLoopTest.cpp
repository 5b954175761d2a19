/*
 * Drives a Runtime on a virtual clock, one Frame() at a time, and checks what the frames did:
 * phase and hook order, time values, fixed steps, pause, focus and quit, scene loads, and which of
 * several runtimes is current. LifecycleRecorder components write to one shared log; tests empty
 * it with TakeLog() after the set-up, so that a comparison holds only the step under test. The
 * Time functions take no runtime and act on the current one, the newest still alive.
 */
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/testing/LifecycleRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
    using Testing::LifecycleRecorder;

    // Each frame advances the clock by exactly `step` seconds, whatever the machine's speed, so
    // results can be compared as numbers. FixedStep is the length of a frame here; the fixed-step
    // phase has its own interval of 0.02 s.
    RuntimeOptions Virtual(double step = 1.0 / 60.0)
    {
        RuntimeOptions options;
        options.VirtualClock = true;
        options.FixedStep = step;
        return options;
    }

    class FrameLoopTest : public ::testing::Test
    {
    protected:
        FrameLoopTest() { LifecycleRecorder::Log().clear(); }
        // This body runs before the members are destroyed, so anything recorded while the runtime
        // goes is left for the next fixture's constructor to clear.
        ~FrameLoopTest() override { LifecycleRecorder::Log().clear(); }

        // Must stay above `scene`, whose initialiser uses it: members are built in the order they
        // are declared.
        Runtime runtime{Virtual()};
        Scene* scene = runtime.Scenes().CreateScene("Main");
    };
} // namespace

TEST_F(FrameLoopTest, PhasesRunInTheDocumentedOrder)
{
    const FramePhase phases[] = {FramePhase::Clock,  FramePhase::PlatformEvents, FramePhase::IoCompletions,
                                 FramePhase::Start,  FramePhase::FixedSteps,     FramePhase::UiEvents,
                                 FramePhase::Update, FramePhase::LateUpdate,     FramePhase::Destroy,
                                 FramePhase::Render, FramePhase::EndOfFrame,     FramePhase::Pacing};
    // Hooks without an explicit order run after the components' own callbacks of the phase, hence
    // "Obj.Update" before "Update" in the expected list.
    for (FramePhase phase : phases)
        runtime.AddPhaseHook(phase, [phase] { LifecycleRecorder::Log().push_back(FramePhaseName(phase)); });
    // The three hooks are added as continuations, tweens, routines but expected as continuations,
    // routines, tweens: the PhaseOrder value decides, not the order of adding. Continuations come
    // even before the components' Update.
    runtime.AddPhaseHook(
        FramePhase::Update, [] { LifecycleRecorder::Log().push_back("continuations"); }, PhaseOrder::TaskContinuations);
    runtime.AddPhaseHook(
        FramePhase::Update, [] { LifecycleRecorder::Log().push_back("tweens"); }, PhaseOrder::Tweens);
    runtime.AddPhaseHook(
        FramePhase::Update, [] { LifecycleRecorder::Log().push_back("routines"); }, PhaseOrder::Routines);

    SceneObject* object = SceneObject::Create("Obj");
    object->AddComponent<LifecycleRecorder>();
    ObjectRef<SceneObject> target = object;
    // Destroy only marks the object, which goes in the Destroy phase, so "Obj.LateUpdate" is still
    // expected after this hook. The hook runs again in the second frame, when the object is gone;
    // the ObjectRef can still be held then, where a raw pointer would dangle.
    runtime.AddPhaseHook(
        FramePhase::Update, [target] { Destroy(target); }, PhaseOrder::Routines);
    LifecycleRecorder::TakeLog();

    // A step of 1/60 s runs no fixed step in the first frame (0.02 s not reached).
    runtime.Frame();
    EXPECT_EQ(LifecycleRecorder::TakeLog(),
              (std::vector<std::string>{"Clock", "PlatformEvents", "IoCompletions", "Obj.Start", "Start", "UiEvents",
                                        "continuations", "Obj.Update", "Update", "routines", "tweens", "Obj.LateUpdate",
                                        "LateUpdate", "Obj.OnDisable", "Obj.OnDestroy", "Destroy", "Render",
                                        "EndOfFrame", "Pacing"}));
    runtime.Frame();
    auto second = LifecycleRecorder::TakeLog();
    // Clock, PlatformEvents, IoCompletions and Start fill places 0 to 3, because the destroyed
    // object no longer adds entries between them.
    EXPECT_EQ(second[4], "FixedSteps") << "0.0333 s reached one fixed step of 0.02 s";
}

TEST_F(FrameLoopTest, HooksMayBeAddedAndRemovedWhileTheyRun)
{
    Runtime::HookId self = 0;
    int selfCalls = 0;
    int lateCalls = 0;
    // `self` is captured by reference because the id exists only once AddPhaseHook has returned.
    // The hook first runs inside Frame(), when the id is set.
    self = runtime.AddPhaseHook(FramePhase::Render,
                                [&]
                                {
                                    ++selfCalls;
                                    // The hook goes on using its captures after its own removal,
                                    // so the runtime has to keep the callable alive until it
                                    // returns.
                                    runtime.RemovePhaseHook(self);
                                    runtime.AddPhaseHook(FramePhase::Render, [&] { ++lateCalls; });
                                });
    runtime.Frame();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(lateCalls, 0) << "a hook added during its phase waits for the next frame";
    runtime.Frame();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(lateCalls, 1);
    // The id was already removed in the first frame, so there is nothing left to remove.
    EXPECT_FALSE(runtime.RemovePhaseHook(self));
}

TEST(FrameLoopClock, DeltasFollowScaleAndMaximum)
{
    // Delta and Unscaled are what one frame should give: Delta is the step cut to 1/3 s and then
    // scaled, Unscaled the plain step. For a step of 0.5 and a scale of 4 the cut gives 1/3 and
    // the scale 4/3; scaling first would give 2, cut to 1/3.
    struct Case
    {
        const char* Name;
        double Step;
        float Scale;
        float Delta;
        float Unscaled;
    };
    const std::vector<Case> cases = {
        {"normal", 1.0 / 60.0, 1.0f, 1.0f / 60.0f, 1.0f / 60.0f},
        {"double speed", 1.0 / 60.0, 2.0f, 2.0f / 60.0f, 1.0f / 60.0f},
        {"paused game", 1.0 / 60.0, 0.0f, 0.0f, 1.0f / 60.0f},
        {"long frame is clamped", 0.5, 1.0f, 1.0f / 3.0f, 0.5f},
        {"clamped, then scaled", 0.5, 4.0f, 4.0f / 3.0f, 0.5f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // A new runtime for each case starts time and frame count at zero, and becomes the one the
        // Time calls act on.
        Runtime runtime(Virtual(c.Step));
        Time::SetTimeScale(c.Scale);
        for (int i = 0; i < 3; ++i)
            runtime.Frame();
        EXPECT_FLOAT_EQ(Time::DeltaTime(), c.Delta);
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.Unscaled);
        // The first frame counts as a full step. In the last case three frames give 3 * 4/3 = 4 s
        // of scaled time, but 3 * 0.5 = 1.5 s unscaled.
        EXPECT_FLOAT_EQ(Time::ScaledTime(), 3 * c.Delta);
        EXPECT_FLOAT_EQ(Time::UnscaledTime(), 3 * c.Unscaled);
        EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), static_cast<float>(3 * c.Step));
        EXPECT_EQ(Time::FrameCount(), 3);
    }
}

TEST(FrameLoopClock, RefusesTimeScalesThatAreNotNumbersAtOrAboveZero)
{
    Runtime runtime(Virtual());
    Log::ScopedCapture capture;
    // Starts from 2 rather than the default of 1, so that a refused value which reset the scale
    // would be noticed.
    Time::SetTimeScale(2.0f);
    for (float bad : {-1.0f, std::nanf(""), INFINITY})
        Time::SetTimeScale(bad);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 3u);
}

TEST(FrameLoopClock, FixedStepsFollowScaledTime)
{
    Runtime runtime(Virtual());
    int steps = 0;
    runtime.AddPhaseHook(FramePhase::FixedSteps, [&] { ++steps; });
    for (int i = 0; i < 60; ++i)
        runtime.Frame();
    // 60 frames of 1/60 s make 1 s of scaled time, which holds 1 / 0.02 = 50 steps. At scale 0 the
    // next frame adds no scaled time, so the count stays.
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(0.0f);
    runtime.Frame();
    EXPECT_EQ(steps, 50);
}

TEST_F(FrameLoopTest, PauseFocusAndQuitReachComponentsInCreationOrder)
{
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    SceneObject* inactive = SceneObject::Create("Inactive");
    inactive->SetActive(false);
    // The components are added in the reverse order of their objects, so "Second" before "First"
    // below shows that the hooks follow the creation of components, not of objects. The recorder
    // on the inactive object is the oldest and must stay silent.
    inactive->AddComponent<LifecycleRecorder>();
    second->AddComponent<LifecycleRecorder>();
    first->AddComponent<LifecycleRecorder>();
    ObjectRef<SceneObject> firstRef = first;
    runtime.Frame();
    LifecycleRecorder::TakeLog();

    // Pause and focus reach the components within the call, without a frame in between.
    Application::SimulatePause(true);
    Application::SimulatePause(true); // no change, no hooks
    Application::SimulateFocus(false);
    Application::SimulatePause(false);
    EXPECT_EQ(LifecycleRecorder::TakeLog(),
              (std::vector<std::string>{"Second.Pause(true)", "First.Pause(true)", "Second.Focus(false)",
                                        "First.Focus(false)", "Second.Pause(false)", "First.Pause(false)"}));

    // The request shows at once in IsQuitting(), but the Quit hooks, the Quitting event and the
    // teardown wait for the next frame. That is why a handler added after the request is still
    // called.
    Application::RequestQuit();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_FALSE(runtime.HasQuit());
    int quitting = 0;
    runtime.Quitting += [&] { ++quitting; };
    runtime.Frame();
    EXPECT_TRUE(runtime.HasQuit());
    EXPECT_EQ(quitting, 1);
    // Quit entries follow the components' order, Second first; the teardown after them follows the
    // roots, First first.
    auto quit = LifecycleRecorder::TakeLog();
    ASSERT_GE(quit.size(), 2u);
    EXPECT_EQ(quit[0], "Second.Quit");
    EXPECT_EQ(quit[1], "First.Quit");
    // Then every scene is destroyed, root by root.
    EXPECT_EQ(std::vector<std::string>(quit.begin() + 2, quit.end()),
              (std::vector<std::string>{"First.OnDisable", "First.OnDestroy", "Second.OnDisable", "Second.OnDestroy"}));
    EXPECT_TRUE(firstRef.IsNullOrDestroyed());
    runtime.Frame();
    EXPECT_TRUE(LifecycleRecorder::TakeLog().empty());
}

TEST_F(FrameLoopTest, SingleAndAdditiveLoadsOfBuiltScenes)
{
    // Hub's builder names the scene it is given. Overlay's leaves it out and relies on the new
    // scene being the default target while a builder runs, although another scene is active.
    runtime.Scenes().RegisterBuilder("Hub", [](Scene& s)
                                     { SceneObject::Create("HubRoot", s)->AddComponent<LifecycleRecorder>(); });
    runtime.Scenes().RegisterBuilder("Overlay", [](Scene&)
                                     { SceneObject::Create("OverlayRoot")->AddComponent<LifecycleRecorder>(); });
    SceneObject::Create("Old")->AddComponent<LifecycleRecorder>();
    SceneObject* kept = SceneObject::Create("Kept");
    kept->AddComponent<LifecycleRecorder>();
    KeepAcrossSceneLoads(kept);
    runtime.Frame();
    LifecycleRecorder::TakeLog();

    // The call only queues the load: until a frame runs, it is not done and Main stays active.
    auto hub = runtime.Scenes().LoadAsync("Hub", LoadSceneMode::Single);
    EXPECT_FALSE(hub->IsDone());
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "Main");
    runtime.Frame();
    ASSERT_TRUE(hub->IsDone());
    EXPECT_FALSE(hub->Failed());
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "Hub");
    auto trace = LifecycleRecorder::TakeLog();
    // The old root goes before the new one is built, and the new one wakes, starts and updates
    // within the same frame. Kept has no Start entry because it started in the frame before.
    const std::vector<std::string> loadAndFrame = {"Old.OnDisable",    "Old.OnDestroy",   "HubRoot.Awake",
                                                   "HubRoot.OnEnable", "HubRoot.Start",   "Kept.Update",
                                                   "HubRoot.Update",   "Kept.LateUpdate", "HubRoot.LateUpdate"};
    EXPECT_EQ(trace, loadAndFrame);
    EXPECT_FALSE(kept->IsDestroyed());

    // With activation held back, the load stops at 0.9. Its scene and root exist by then, but
    // Awake waits for SetAllowSceneActivation(true), as the last check shows.
    auto overlay = runtime.Scenes().LoadAsync("Overlay", LoadSceneMode::Additive, false);
    runtime.Frame();
    EXPECT_FALSE(overlay->IsDone());
    EXPECT_FLOAT_EQ(overlay->Progress(), 0.9f);
    ASSERT_NE(overlay->Scene(), nullptr);
    EXPECT_EQ(overlay->Scene()->RootCount(), 1u) << "objects the builder made without a scene land in the new one";
    LifecycleRecorder::TakeLog();
    overlay->SetAllowSceneActivation(true);
    runtime.Frame();
    EXPECT_TRUE(overlay->IsDone());
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "Hub") << "an additive load keeps the active scene";
    EXPECT_EQ(runtime.Scenes().LoadedScenes().size(), 3u);
    EXPECT_EQ(LifecycleRecorder::TakeLog().front(), "OverlayRoot.Awake");
}

TEST_F(FrameLoopTest, LoadsCompleteByPriorityAndReportMissingBuilders)
{
    std::vector<std::string> built;
    for (const char* key : {"Low", "High"})
        runtime.Scenes().RegisterBuilder(key, [&built, key](Scene&) { built.push_back(key); });
    std::vector<std::string> completed;
    // The lower priority is queued first, so a runtime that ignored priorities and went by queue
    // order would finish Low before High.
    auto low = runtime.Scenes().LoadAsync("Low", LoadSceneMode::Additive, true, 0);
    auto high = runtime.Scenes().LoadAsync("High", LoadSceneMode::Additive, true, 5);
    low->OnCompleted([&](SceneLoadOperation& op) { completed.push_back(op.Key()); });
    high->OnCompleted([&](SceneLoadOperation& op) { completed.push_back(op.Key()); });

    Log::ScopedCapture capture;
    // An asynchronous load reports a missing builder through its operation and the log, while
    // LoadNow throws.
    auto missing = runtime.Scenes().LoadAsync("Nowhere");
    runtime.Frame();
    EXPECT_EQ(built, (std::vector<std::string>{"High", "Low"}));
    EXPECT_EQ(completed, (std::vector<std::string>{"High", "Low"}));
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->Failed());
    EXPECT_TRUE(capture.Contains("No scene builder is registered for 'Nowhere'."));
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "Main") << "a failed single load changes nothing";
    EXPECT_THROW(runtime.Scenes().LoadNow("Nowhere"), std::invalid_argument);
}

TEST(RuntimeCurrent, RuntimesMayGoInAnyOrder)
{
    // Runtimes a, b, c made in that order, then ended in the given order; after each end the
    // current one is the newest left.
    struct Case
    {
        std::vector<int> Order;
        std::vector<int> CurrentAfter; // -1: none
    };
    // In the third row, ending b (1) leaves c (2) current, and ending c must then fall back to a
    // (0), not to b, which is gone. In the second row, ending a first changes nothing, as c is
    // still the newest.
    const Case cases[] = {
        {{2, 1, 0}, {1, 0, -1}},
        {{0, 1, 2}, {2, 2, -1}},
        {{1, 2, 0}, {2, 0, -1}},
        {{0, 2, 1}, {2, 1, -1}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::unique_ptr<Runtime>> runtimes;
        for (int i = 0; i < 3; ++i)
        {
            runtimes.push_back(std::make_unique<Runtime>(Virtual()));
            runtimes.back()->Scenes().CreateScene("Main");
        }
        for (size_t step = 0; step < c.Order.size(); ++step)
        {
            // reset() empties the slot without removing it, so the indexes of the other runtimes
            // stay valid.
            runtimes[static_cast<size_t>(c.Order[step])].reset();
            const int expected = c.CurrentAfter[step];
            Runtime* current = expected < 0 ? nullptr : runtimes[static_cast<size_t>(expected)].get();
            EXPECT_EQ(Runtime::Current(), current) << "case " << &c - cases << ", step " << step;
            EXPECT_EQ(World::Current(), current != nullptr ? &current->GetWorld() : nullptr)
                << "case " << &c - cases << ", step " << step;
            if (current == nullptr)
                continue;
            // The one left works as the current one.
            SceneObject* made = SceneObject::Create("Made");
            EXPECT_EQ(made->GetScene(), current->Scenes().ActiveScene());
            current->Frame();
        }
    }
}

TEST_F(FrameLoopTest, TheSmoothedDeltaStartsAtTheFirstDeltaAndFollowsAChangeGradually)
{
    // Hides the fixture's runtime of the same name. Being newer, it is also the one the Time
    // functions read.
    Runtime runtime(Virtual(0.02));
    runtime.Frame();
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.02f);
    runtime.Frame();
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.02f);
    Time::SetTimeScale(2.0f);
    runtime.Frame();
    const float after = Time::SmoothDeltaTime();
    // The scale of 2 makes the raw delta jump from 0.02 to 0.04. The smoothed value must lie
    // strictly between them after one frame, and within 0.00001 of 0.04 after 100 more.
    EXPECT_GT(after, 0.02f);
    EXPECT_LT(after, 0.04f);
    for (int i = 0; i < 100; ++i)
        runtime.Frame();
    EXPECT_NEAR(Time::SmoothDeltaTime(), 0.04f, 1e-5f);
}
