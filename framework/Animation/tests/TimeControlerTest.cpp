/*
 * Tests a loop timer by driving it by hand: ProcessPlay starts it, Update advances it by a time
 * step and returns the eased value, and signals report delays, loop starts, ends and completion. A
 * linear ease makes the returned value equal the progress, and steps of 0.25 are exact in binary,
 * so values can often be compared directly. Other tests feed raw values straight into the shaping
 * functions without running the clock. Random draws come from a shared generator, so the test that
 * scripts it also resets it.
 */
#include "framework/Animation/TimeControler.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvel::Framework::Animation::TimeControler;

namespace
{
    // Records the loop events and the end of the timing as short names, in order.
    struct Recorder
    {
        std::vector<std::string> events;

        // Both callbacks capture this recorder, so it has to stay at its address while the
        // controller is updated.
        void Attach(TimeControler& controller)
        {
            controller.Action().Add(
                [this](BasicT::ActionTypes type)
                {
                    // Indexed by the enum's numeric value, so the names must follow the order of
                    // ActionTypes. The separate "timing" entry comes from the other signal.
                    static const char* const names[] = {"delay", "start", "end", "completed"};
                    events.push_back(names[static_cast<int>(type)]);
                });
            controller.TIMING_COMPETED.Add([this] { events.push_back("timing"); });
        }
        // Hands out the events gathered so far and empties the list, so a check sees what happened
        // since the previous one.
        std::vector<std::string> Take()
        {
            auto taken = events;
            events.clear();
            return taken;
        }
    };

    TimeControler Linear(int loops)
    {
        TimeControler controller;
        controller.EaseFunction = EaseFunctions::Linear;
        controller.Loops = loops;
        return controller;
    }

    using Events = std::vector<std::string>;
} // namespace

TEST(TimeControler, OneLoopAnnouncesItsEndOneUpdateAfterReachingOne)
{
    TimeControler controller = Linear(1);
    Recorder recorder;
    recorder.Attach(controller);
    controller.ProcessPlay();

    // The value reaches 1 in update 4 and is held there; the end comes in update 6, where end,
    // completed and timing arrive together in that order.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f};
    const Events events[] = {{"start"}, {}, {}, {}, {}, {"end", "completed", "timing"}};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_FLOAT_EQ(controller.Update(0.25f), expected[i]) << "update " << i + 1;
        EXPECT_FLOAT_EQ(controller.GetTOriginal(), expected[i]);
        EXPECT_EQ(recorder.Take(), events[i]) << "update " << i + 1;
    }
    EXPECT_TRUE(controller.IsCompleted());
    EXPECT_FLOAT_EQ(controller.Update(0.25f), 1.0f);
    EXPECT_TRUE(recorder.Take().empty());
}

TEST(TimeControler, DelayBetweenLoopsCountsFromTheAnnouncingUpdate)
{
    TimeControler controller = Linear(2);
    controller.Delay = 0.5f;
    Recorder recorder;
    recorder.Attach(controller);
    controller.ProcessPlay();

    std::vector<float> values;
    for (int i = 0; i < 7; ++i)
        values.push_back(controller.Update(0.25f));
    // Update 4 reaches 1, updates 5 and 6 hold it, and update 7 is already 0.25 into the second
    // loop. The wait shows the end value rather than dropping to 0.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f, 0.25f}));
    EXPECT_EQ(recorder.Take(), (Events{"start", "end", "start"}));
    EXPECT_FALSE(controller.IsCompleted());
}

TEST(TimeControler, EndlessLoopsAlternateStartAndEndForever)
{
    TimeControler controller = Linear(-1);
    Recorder recorder;
    recorder.Attach(controller);
    controller.ProcessPlay();
    for (int i = 0; i < 400; ++i)
        controller.Update(0.25f);
    EXPECT_FALSE(controller.IsCompleted());
    const Events events = recorder.Take();
    // Keeps the alternation check below from passing on an empty or nearly empty list.
    ASSERT_GT(events.size(), 100u);
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i], i % 2 == 0 ? "start" : "end") << i;
}

TEST(TimeControler, FirstDelayIsAnnouncedOnceAndTheLoopStartsWhenItRunsOut)
{
    TimeControler controller = Linear(1);
    controller.FirstDelay = 1.0f;
    Recorder recorder;
    recorder.Attach(controller);
    controller.ProcessPlay();

    EXPECT_EQ(controller.Update(0.25f), 0.0f);
    EXPECT_EQ(recorder.Take(), (Events{"delay"}));
    EXPECT_EQ(controller.Update(0.25f), 0.0f);
    EXPECT_EQ(controller.Update(0.25f), 0.0f);
    EXPECT_TRUE(recorder.Take().empty());
    // Four steps of 0.25 use up the delay of 1.0, and the update that does so already moves the
    // loop by its full step.
    EXPECT_FLOAT_EQ(controller.Update(0.25f), 0.25f);
    EXPECT_EQ(recorder.Take(), (Events{"start"}));
}

TEST(TimeControler, RandomStartsDrawFromTheSharedGenerator)
{
    TimeControler controller = Linear(1);
    controller.m_PlayMode = PlayMode::RandomInTime;
    Recorder recorder;
    recorder.Attach(controller);

    Engine::Random::ScriptDraws({0.4f});
    controller.ProcessPlay();
    EXPECT_FLOAT_EQ(controller.Update(0.25f), 0.65f);
    EXPECT_EQ(recorder.Take(), (Events{"start"}));

    // With a first delay the delay is shortened instead, and its start goes unannounced.
    controller.FirstDelay = 1.0f;
    Engine::Random::ScriptDraws({0.5f});
    controller.ProcessPlay();
    // The draw of 0.5 leaves half a second of delay: the first step uses half of it, the second
    // ends it and puts the loop at 0.25.
    EXPECT_EQ(controller.Update(0.25f), 0.0f);
    EXPECT_FLOAT_EQ(controller.Update(0.25f), 0.25f);
    EXPECT_EQ(recorder.Take(), (Events{"start"}));
    Engine::Random::Reset();
}

TEST(TimeControler, OnceModesStartOnlyUntilResetOrStop)
{
    TimeControler controller = Linear(1);
    controller.m_PlayMode = PlayMode::FromBeginOnce;
    int restarts = 0;
    controller.RESET_FROM_ENABLE.Add([&] { ++restarts; });
    controller.ProcessPlay();
    // This second call must not restart, as the once mode is used up. Stop makes the next Play
    // count again.
    controller.ProcessPlay();
    EXPECT_EQ(restarts, 1);
    controller.Stop();
    controller.Play();
    EXPECT_EQ(restarts, 2);
}

TEST(TimeControler, SequenceRepeatsRunTheBlockAgainAfterTheirDelay)
{
    TimeControler controller = Linear(1);
    // One repeat means two runs in all; "completed" closes each run, while "timing" comes once
    // after the last.
    controller.SequenceLoops = 1;
    controller.SequenceLoopDelay = 2.0f;
    Recorder recorder;
    recorder.Attach(controller);
    controller.ProcessPlay();
    int updates = 0;
    // The cap turns a controller that never completes into a failed check instead of an endless
    // loop.
    while (!controller.IsCompleted() && updates < 100)
    {
        controller.Update(0.25f);
        ++updates;
    }
    EXPECT_EQ(recorder.Take(), (Events{"start", "end", "completed", "start", "end", "completed", "timing"}));
    // 6 updates per run, 8 of waiting, then the second run (which starts in the update after the wait).
    EXPECT_EQ(updates, 6 + 8 + 6);
}

TEST(TimeControler, ZeroSequenceRepeatsWithARepeatDelayNeverComplete)
{
    TimeControler controller = Linear(1);
    controller.SequenceLoopDelay = 1.0f;
    controller.ProcessPlay();
    // Fifty steps are 12.5 seconds, far beyond the one-second loop and the one-second wait.
    for (int i = 0; i < 50; ++i)
        controller.Update(0.25f);
    EXPECT_TRUE(controller.IsLoopingProgressing() == false);
    EXPECT_FALSE(controller.IsCompleted());
}

TEST(TimeControler, AfterStopTheEndValueShowsFromTheSecondUpdate)
{
    TimeControler controller = Linear(-1);
    controller.TDimension.TEndValue = TimeDimension::TimeEndValue::Custom;
    controller.TDimension.TEndValueCustom = 7.0f;
    controller.ProcessPlay();
    controller.Update(0.25f);
    controller.Stop();
    int timing = 0;
    // Connected after Stop, so the counted signal comes from an update and not from the Stop call.
    controller.TIMING_COMPETED.Add([&] { ++timing; });
    EXPECT_EQ(controller.Update(0.25f), 0.0f);
    EXPECT_EQ(controller.Update(0.25f), 7.0f);
    EXPECT_EQ(timing, 1);
}

TEST(TimeControler, ZeroDurationIsRaisedToTheMinimum)
{
    TimeControler controller = Linear(1);
    controller.Duration = 0.0f;
    Recorder recorder;
    recorder.Attach(controller);
    controller.ProcessPlay();
    // The raised duration is written back to the field, and it is short enough for one step of a
    // sixtieth to reach the end.
    EXPECT_EQ(controller.Update(1.0f / 60.0f), 1.0f);
    EXPECT_EQ(controller.Duration, TimeControler::MINIMAL_DURATION);
    EXPECT_EQ(recorder.Take(), (Events{"start"}));
    controller.Update(1.0f / 60.0f);
    EXPECT_EQ(recorder.Take(), (Events{"end", "completed", "timing"}));
}

TEST(TimeControler, EventsOfOneUpdateComeInTheirFixedOrder)
{
    // Each update overshoots a loop, so ends and starts share updates.
    TimeControler controller = Linear(2);
    controller.Duration = 0.4f;
    controller.FirstDelay = 0.25f;
    Recorder recorder;
    recorder.Attach(controller);
    controller.ProcessPlay();
    // The step of 0.5 outlasts the delay of 0.25, so the delay and the loop start are announced in
    // the same update.
    controller.Update(0.5f);
    EXPECT_EQ(recorder.Take(), (Events{"delay", "start"}));
    controller.Update(0.5f);
    EXPECT_EQ(recorder.Take(), (Events{"end", "start"}));
    controller.Update(0.5f);
    EXPECT_EQ(recorder.Take(), (Events{"end", "completed", "timing"}));
}

struct ShapeCase
{
    const char* name;
    float raw;
    float expected;
};

TEST(TimeControler, SplitStepsEaseThenHold)
{
    TimeControler controller = Linear(1);
    controller.TDimension.TSplit = 4;
    controller.TDimension.TSplitPercentDelay = 0.5f;
    // Four splits make steps 0.25 wide, and a hold of 0.5 leaves the first 0.125 of each for
    // easing. Raw 0.0625 is halfway through that, giving half a step, 0.125. Raw 0.3125 is the
    // same point of the second step: 0.25 + 0.125 = 0.375.
    const ShapeCase cases[] = {
        {"start", 0.0f, 0.0f},      {"half of first step", 0.0625f, 0.125f}, {"first step held", 0.2f, 0.25f},
        {"step end", 0.25f, 0.25f}, {"second step eases", 0.3125f, 0.375f},  {"end", 1.0f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(controller.GetT(c.raw), c.expected, 1e-5f) << c.name;
}

TEST(TimeControler, YoyoRangeShiftAndEndValues)
{
    TimeControler yoyo = Linear(1);
    yoyo.TDimension.YoyoEmulation = true;
    // The value rises to 1 at half time and falls back to 0, so raw 0.25 and 0.75 both give 0.5.
    const ShapeCase yoyoCases[] = {
        {"quarter", 0.25f, 0.5f}, {"half", 0.5f, 1.0f}, {"three quarters", 0.75f, 0.5f}, {"end", 1.0f, 0.0f}};
    for (const auto& c : yoyoCases)
        EXPECT_NEAR(yoyo.GetT(c.raw), c.expected, 1e-6f) << c.name;

    TimeControler ranged = Linear(1);
    ranged.TDimension.TRange = {2.0f, 5.0f};
    // 2 + 0.5 * (5 - 2) = 3.5. The end value modes below replace the result at raw 1, and a custom
    // one may lie outside the range.
    EXPECT_FLOAT_EQ(ranged.GetT(0.5f), 3.5f);
    EXPECT_FLOAT_EQ(ranged.GetT(1.0f), 5.0f);
    ranged.TDimension.TEndValue = TimeDimension::TimeEndValue::Start;
    EXPECT_FLOAT_EQ(ranged.GetT(1.0f), 2.0f);
    ranged.TDimension.TEndValue = TimeDimension::TimeEndValue::Custom;
    ranged.TDimension.TEndValueCustom = 7.0f;
    EXPECT_FLOAT_EQ(ranged.GetT(1.0f), 7.0f);

    // A shift wraps inside the range: half a range ahead, 0.75 lands at 0.25.
    TimeControler shifted = Linear(1);
    shifted.TDimension.TShift = 0.5f;
    EXPECT_NEAR(shifted.GetT(0.75f), 0.25f, 1e-6f);
    EXPECT_NEAR(shifted.GetT(0.25f), 0.75f, 1e-6f);
}

TEST(TimeControler, BuiltInEasesKeepTheirOwnConstants)
{
    struct EaseCase
    {
        EaseFunctions function;
        float t;
        float expected;
    };
    // Linear clamps its input, so 1.5 gives 1. OutElastic does not land exactly on 1: its leftover
    // term is about -0.0006, well above the tolerance of 1e-5. Digital switches from 1 to 0 at one
    // half.
    const EaseCase cases[] = {
        {EaseFunctions::Linear, 1.5f, 1.0f},
        {EaseFunctions::QuaterSin, 1.0f, std::sin(1.57079f)},
        {EaseFunctions::HalfSin, 0.5f, std::sin(1.57075f)},
        {EaseFunctions::Sin, 0.0f, 0.0f},
        {EaseFunctions::Sin, 0.5f, 1.0f},
        {EaseFunctions::OutQuint, 0.0f, 0.0f},
        {EaseFunctions::OutElastic, 1.0f, 1.0f + std::pow(2.0f, -10.0f) * std::sin(0.9125f * 6.2831855f / 0.35f)},
        {EaseFunctions::InOutCubic, 0.25f, 0.03125f},
        {EaseFunctions::InOutCubic, 0.75f, 0.96875f},
        {EaseFunctions::InCubic, 0.5f, 0.125f},
        {EaseFunctions::Digital, 0.49f, 1.0f},
        {EaseFunctions::Digital, 0.5f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TimeControler::GetTByFunction(c.t, c.function), c.expected, 1e-5f)
            << static_cast<int>(c.function) << " at " << c.t;
}

TEST(TimeControler, SetCopiesSettingsButNotTheFirstDelayOrCallbacks)
{
    TimeControler source = Linear(3);
    source.FirstDelay = 2.0f;
    source.Duration = 4.0f;
    source.TDimension.TSplit = 3;
    source.TIMING_COMPETED.Add([] {});
    TimeControler copy;
    copy.Set(source);
    EXPECT_EQ(copy.Loops, 3);
    EXPECT_EQ(copy.Duration, 4.0f);
    EXPECT_EQ(copy.EaseFunction, EaseFunctions::Linear);
    EXPECT_EQ(copy.TDimension.TSplit, 3u);
    // The first delay stays at the copy's own 0 although the source has 2, and the source's
    // listener is not taken over.
    EXPECT_EQ(copy.FirstDelay, 0.0f);
    EXPECT_TRUE(copy.TIMING_COMPETED.Empty());
}

TEST(TimeControler, EditingHooks)
{
    TimeControler controller;
    controller.EaseCurve = Engine::AnimationCurve({Engine::Keyframe(0, 0), Engine::Keyframe(2.5f, 1)});
    EXPECT_TRUE(controller.OverrideDurationClicked(true));
    EXPECT_EQ(controller.Duration, 2.5f);
    controller.OverrideDuration = true;
    // With the override on, the duration follows the last key of the curve passed in, 3.0; the
    // controller's own curve still ends at 2.5.
    EXPECT_TRUE(controller.EaseCurveChanged(Engine::AnimationCurve({Engine::Keyframe(3.0f, 1)})));
    EXPECT_EQ(controller.Duration, 3.0f);
    EXPECT_TRUE(controller.CustomEaseClicked(true));
    EXPECT_FALSE(controller.OverrideDuration);
}
