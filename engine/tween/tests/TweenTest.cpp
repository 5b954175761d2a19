/*
 * Exercises single tweens from creation to their end: timing, delays, loops, callbacks, kills,
 * targets, waits, shortcuts and shakes. A headless runtime drives them by fixed steps, so the
 * number of frames run decides how far a tween has come. Many tests animate the fixture's one
 * float and collect callback names in its log, and both must be reset when a test runs several
 * cases. Tests that need another step size, or must repeat a run exactly, build a local runtime.
 */
#include "engine/tween/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Engine::Ease;
using Engine::Tween;
using Engine::Tweens;

namespace
{
    class TweenTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime{0.1};
        float value = 0.0f;
        std::vector<std::string> log;

        Tween Linear(float end, float duration)
        {
            // The tween reads and writes the fixture's value, so two of these running at once
            // would write to the same float.
            return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
                .Ease(Ease::Linear);
        }

        // Start, complete and kill callbacks write to the log.
        Tween& Logged(Tween& tween, const std::string& name)
        {
            // Setting a callback replaces the earlier one of its kind, so a test that logs a tween
            // this way must not set these three again.
            tween.OnStart([this, name] { log.push_back(name + ":start"); })
                .OnComplete([this, name] { log.push_back(name + ":complete"); })
                .OnKill([this, name] { log.push_back(name + ":kill"); });
            return tween;
        }
    };
} // namespace

TEST_F(TweenTest, ReachesItsEndOnTheFrameWhereItsTimeHasPassed)
{
    struct Case
    {
        double Step;
        float Delay;
        float Duration;
        int FramesToEnd;
    };
    // Frames are (delay + duration) / step: (0.25 + 0.5) x 60 = 45. A tween with no length still
    // takes one update. Steps are doubles and durations floats: 0.3f lies slightly above three
    // steps of 0.1, and the tween must still end on the third frame rather than a fourth.
    const Case cases[] = {
        {1.0 / 60.0, 0.0f, 0.3f, 18}, {1.0 / 60.0, 0.25f, 0.5f, 45}, {0.1, 0.0f, 0.3f, 3},
        {0.1, 0.0f, 0.0f, 1},         {0.02, 1.0f, 0.0f, 50},
    };
    for (const auto& c : cases)
    {
        // The fixture's step is fixed at 0.1, so each case brings a runtime with its own.
        Engine::Testing::HeadlessRuntime local(c.Step);
        float x = 0.0f;
        Tween tween = Tween::To([&x] { return x; }, [&x](float v) { x = v; }, 10.0f, c.Duration).Delay(c.Delay);
        // Stopping one frame short catches a tween that ends early; the single frame after it
        // catches one that ends late.
        local.RunFrames(c.FramesToEnd - 1);
        EXPECT_TRUE(tween.IsActive()) << c.Duration << " after " << c.Delay;
        EXPECT_LT(x, 10.0f) << c.Duration << " after " << c.Delay;
        local.RunFrames(1);
        // Compared exactly: the last update must leave the end value itself, not a result a
        // rounding error away.
        EXPECT_EQ(x, 10.0f) << c.Duration << " after " << c.Delay;
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, MadeDuringAFrameFirstMovesOnTheNextFrame)
{
    Tween tween;
    const auto hook = runtime->AddPhaseHook(Engine::FramePhase::Start,
                                            [&]
                                            {
                                                // The hook runs on every frame, and the check keeps
                                                // it from making a second tween.
                                                if (!tween.IsValid())
                                                    tween = Linear(1.0f, 1.0f);
                                            });
    runtime.RunFrames(1);
    EXPECT_EQ(value, 0.0f);
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(value, 0.1f);
    // The hook refers to locals of this test, so it is removed before they go out of scope.
    runtime->RemovePhaseHook(hook);
}

TEST_F(TweenTest, ReadsItsStartValueWhenItStartsAndEasesOutQuadByDefault)
{
    value = 2.0f;
    Tween tween = Tween::To([this] { return value; }, [this](float v) { value = v; }, 6.0f, 1.0f).Delay(0.2f);
    EXPECT_EQ(tween.GetEase(), Ease::OutQuad);
    runtime.RunFrames(1);
    value = 4.0f; // changed during the delay: the tween starts from here
    // Seven frames in all make 0.7 s, of which 0.2 s is delay. A start read at creation would give
    // 2 + 4 x 0.75 = 5 here instead of 5.5.
    runtime.RunFrames(6);
    // 0.5 s into the tween: out-quad has covered three quarters of the way.
    EXPECT_FLOAT_EQ(value, 4.0f + 2.0f * 0.75f);
    // Elapsed leaves the delay out: 0.7 - 0.2.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
}

TEST_F(TweenTest, VectorColourAndAlphaTweens)
{
    Engine::Vector3 position{0.0f, 0.0f, 0.0f};
    Engine::Color colour{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color faded{0.2f, 0.4f, 0.6f, 1.0f};
    Tween::To([&] { return position; }, [&](Engine::Vector3 v) { position = v; }, Engine::Vector3{2.0f, 4.0f, 6.0f},
              0.4f)
        .Ease(Ease::Linear);
    Tween::To([&] { return colour; }, [&](Engine::Color c) { colour = c; }, Engine::Color{0.0f, 1.0f, 0.0f, 0.0f}, 0.4f)
        .Ease(Ease::Linear);
    // An alpha tween reads and writes a whole colour but may change only a; the check on g below
    // proves the other channels pass through.
    Tween::ToAlpha([&] { return faded; }, [&](Engine::Color c) { faded = c; }, 0.0f, 0.4f).Ease(Ease::Linear);
    // Two frames are 0.2 s of 0.4 s, so the linear tweens stand halfway.
    runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(position.y, 2.0f);
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.5f);
    EXPECT_FLOAT_EQ(faded.a, 0.5f);
    EXPECT_FLOAT_EQ(faded.g, 0.4f);
}

TEST_F(TweenTest, KillCompleteAndAutoKill)
{
    struct Case
    {
        std::string Name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*Act)(Tween&);
        bool AutoKill;
        float Value;
        std::vector<std::string> Log;
        bool Active;
    };
    // Kill leaves the value where it is unless asked to complete, and completing ends in a kill
    // only when AutoKill is on. Without it the tween stays active at its end value, and a paused
    // one stays active partway.
    const Case cases[] = {
        {"kill", [](Tween& t) { t.Kill(); }, true, 0.5f, {"t:start", "t:kill"}, false},
        {"kill completing", [](Tween& t) { t.Kill(true); }, true, 1.0f, {"t:start", "t:complete", "t:kill"}, false},
        {"complete", [](Tween& t) { t.Complete(); }, true, 1.0f, {"t:start", "t:complete", "t:kill"}, false},
        {"complete kept", [](Tween& t) { t.Complete(); }, false, 1.0f, {"t:start", "t:complete"}, true},
        {"pause", [](Tween& t) { t.Pause(); }, true, 0.5f, {"t:start"}, true},
    };
    for (const auto& c : cases)
    {
        value = 0.0f;
        log.clear();
        Tween tween = Linear(1.0f, 1.0f).AutoKill(c.AutoKill);
        Logged(tween, "t");
        runtime.RunFrames(5);
        c.Act(tween);
        // These frames show that the action really stopped the tween: left running, it would reach
        // 0.8.
        runtime.RunFrames(3);
        EXPECT_FLOAT_EQ(value, c.Value) << c.Name;
        EXPECT_EQ(log, c.Log) << c.Name;
        EXPECT_EQ(tween.IsActive(), c.Active) << c.Name;
        // Cases that leave the tween active would otherwise carry it into the next one, where it
        // shares value and log. The kill entry it may add here is cleared when the next case
        // begins.
        tween.Kill();
    }
}

TEST_F(TweenTest, RunsToTheEndByItselfWithCompleteThenKill)
{
    Tween tween = Linear(1.0f, 0.2f);
    Logged(tween, "t");
    int updates = 0;
    tween.OnUpdate([&updates] { ++updates; });
    runtime.RunFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"t:start", "t:complete", "t:kill"}));
    // One update for each of the two frames the tween lasts, the finishing one included, and none
    // in the three frames after.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, OneCallbackOfEachKindTheLastSetWins)
{
    Tween tween = Linear(1.0f, 0.1f);
    tween.OnComplete([this] { log.push_back("first"); }).OnComplete([this] { log.push_back("second"); });
    tween.OnKill([this] { log.push_back("kill one"); }).OnKill([this] { log.push_back("kill two"); });
    // A single frame covers the whole 0.1 s, so both the completion and the kill fall into it.
    runtime.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "kill two"}));
}

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZeroUnscaledOnesFinish)
{
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.3f);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.3f).Unscaled();
    runtime->SetTimeScale(0.0);
    runtime.RunFrames(3);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);

    runtime->SetTimeScale(2.0);
    // Two frames at double scale are 0.4 s, more than the 0.3 s the scaled tween still needs in
    // full.
    runtime.RunFrames(2);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo)
{
    struct Case
    {
        Engine::LoopType Type;
        std::vector<float> Values;
    };
    // The frame that ends a pass shows that pass's end value, 1, and not the start of the next.
    // The second yoyo pass runs backwards and so finishes at 0. The fifth frame shows that the
    // value then stays put.
    const Case cases[] = {
        {Engine::LoopType::Restart, {0.5f, 1.0f, 0.5f, 1.0f, 1.0f}},
        {Engine::LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases)
    {
        value = 0.0f;
        int completions = 0;
        Tween tween = Linear(1.0f, 0.2f).Loops(2, c.Type).OnComplete([&completions] { ++completions; });
        std::vector<float> seen;
        for (int frame = 0; frame < 5; ++frame)
        {
            runtime.RunFrames(1);
            seen.push_back(value);
        }
        ASSERT_EQ(seen.size(), c.Values.size());
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], c.Values[i], 1e-5) << static_cast<int>(c.Type) << " frame " << i;
        // Completion belongs to the tween as a whole, not to each pass.
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilAskedTo)
{
    Tween tween = Linear(1.0f, 0.2f).Loops(-1);
    Logged(tween, "t");
    // Five seconds are 25 passes of 0.2 s, and none of them logs another start or a completion.
    runtime.RunFrames(50);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(log, std::vector<std::string>{"t:start"});
    // With no last pass to wait for, Complete jumps to the end value, reports the completion and,
    // AutoKill being on, the kill.
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"t:start", "t:complete", "t:kill"}));
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweensSilently)
{
    auto* holder = Engine::SceneObject::Create("holder");
    // The tween animates the fixture's float; the target serves only to tie its lifetime to the
    // object.
    Tween tween = Linear(1.0f, 1.0f).Target(holder);
    Logged(tween, "t");
    runtime.RunFrames(2);
    Engine::DestroyNow(holder);
    runtime.RunFrames(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 0.2f);
    // Neither completion nor kill is reported, so callbacks that might use the destroyed object do
    // not run. The value stays at the 0.2 reached before.
    EXPECT_EQ(log, std::vector<std::string>{"t:start"});
}

TEST_F(TweenTest, KillByTargetAndKillAll)
{
    auto* first = Engine::SceneObject::Create("first");
    auto* second = Engine::SceneObject::Create("second");
    float a = 0.0f;
    float b = 0.0f;
    Tween ta = Tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).Target(first);
    Tween tb = Tween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).Target(second);
    Tween loose = Linear(1.0f, 1.0f);

    // The flag asks for completion, so a jumps to 1 although no frame has run. The result is the
    // number of tweens killed, which is why the same call finds 0 afterwards.
    EXPECT_EQ(Tweens::Kill(first, true), 1);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_TRUE(tb.IsActive());
    EXPECT_EQ(Tweens::Kill(first), 0);

    // The count covers tb and the tween without a target. No completion is asked for, so b keeps
    // its value.
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_FALSE(loose.IsActive());
    EXPECT_EQ(b, 0.0f);
}

TEST_F(TweenTest, RestartGoesBackThroughTheDelay)
{
    // Without AutoKill(false) the tween would be gone after completing and there would be nothing
    // to restart.
    Tween tween = Linear(1.0f, 0.4f).Delay(0.1f).AutoKill(false);
    runtime.RunFrames(6);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    // Restart writes the start value back at once, before any frame and before the delay has
    // passed.
    EXPECT_EQ(value, 0.0f);
    // Of these 0.3 s the delay takes 0.1, leaving 0.2 of 0.4 s: half the way.
    runtime.RunFrames(3);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, CompletionEndsAtCompleteAtKillAndAtOnceWhenThereIsNothingToWaitFor)
{
    Tween finishing = Linear(1.0f, 0.2f);
    auto whenFinished = finishing.Completion();
    Tween killed = Linear(1.0f, 5.0f);
    auto whenKilled = killed.Completion();
    Tween silenced = Linear(1.0f, 5.0f).Target(Engine::SceneObject::Create("gone"));
    auto whenSilenced = silenced.Completion();

    runtime.RunFrames(1);
    EXPECT_FALSE(whenFinished.IsCompleted());
    runtime.RunFrames(1);
    EXPECT_TRUE(whenFinished.IsCompleted());

    EXPECT_FALSE(whenKilled.IsCompleted());
    killed.Kill();
    // The wait ends inside Kill itself, with no further frame.
    EXPECT_TRUE(whenKilled.IsCompleted());

    // GetTarget hands out a pointer to const, while destroying needs a mutable one. A frame runs
    // before the check, so the tween system can deal with the missing target.
    Engine::DestroyNow(const_cast<Engine::Object*>(silenced.GetTarget()));
    runtime.RunFrames(1);
    EXPECT_TRUE(whenSilenced.IsCompleted());

    // A null handle and a tween that is already over both give a finished wait, so awaiting either
    // cannot block.
    EXPECT_TRUE(Tween().Completion().IsCompleted());
    EXPECT_TRUE(finishing.Completion().IsCompleted());
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheTweenGoesOn)
{
    Engine::Log::ScopedCapture capture;
    // The exception must be caught around the callback: if it escaped, it would leave RunFrames
    // and the tween would not reach its end.
    Tween tween = Linear(1.0f, 0.2f).OnUpdate([] { throw std::runtime_error("boom"); });
    runtime.RunFrames(2);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(capture.Contains("boom"));
}

TEST_F(TweenTest, NullHandlesDoNothing)
{
    Tween none;
    // Setters on a null handle still return something to chain on, so callers need not test the
    // handle first.
    none.Ease(Ease::InQuad).Delay(1.0f).OnComplete([] {}).Play();
    none.Kill();
    none.Complete();
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
}

TEST_F(TweenTest, ShortcutsValueToAndDelayedCall)
{
    std::vector<float> values;
    Engine::Tweening::ValueTo(10.0f, 20.0f, 0.2f, [&values](float v) { values.push_back(v); }).Ease(Ease::Linear);
    int calls = 0;
    Engine::Tweening::DelayedCall(0.3f, [&calls] { ++calls; });
    runtime.RunFrames(2);
    // The callback receives the value after each frame; the starting 10 is not passed to it.
    EXPECT_EQ(values, (std::vector<float>{15.0f, 20.0f}));
    EXPECT_EQ(calls, 0);
    // Four frames are 0.4 s, past the 0.3 s delay, and the call has still happened only once.
    runtime.RunFrames(2);
    EXPECT_EQ(calls, 1);
}

// A plain TEST, without the fixture, so no runtime exists here and creating the tween has to
// throw.
TEST(TweenWithoutRuntime, NeedsARuntime)
{
    float x = 0.0f;
    EXPECT_THROW(Tween::To([&x] { return x; }, [&x](float v) { x = v; }, 1.0f, 1.0f), std::logic_error);
}

namespace
{
    // A component with the accessors that the fade and colour shortcuts work through. Alpha and
    // colour are separate fields, so both tweens can run on one Fader without disturbing each
    // other.
    class Fader : public Engine::Behaviour<Fader>
    {
    public:
        float Alpha() const { return m_Alpha; }
        void SetAlpha(float alpha) { m_Alpha = alpha; }
        Engine::Color GetColor() const { return m_Color; }
        void SetColor(Engine::Color color) { m_Color = color; }

    private:
        float m_Alpha = 1.0f;
        Engine::Color m_Color = Engine::Color::White();
    };
} // namespace

TEST_F(TweenTest, ObjectShortcutsMoveTheirTargetAndDieWithIt)
{
    auto* object = Engine::SceneObject::Create("Fading");
    auto* fader = object->AddComponent<Fader>();
    Engine::Transform* transform = object->GetTransform();
    Tween fade = Engine::Tweening::FadeTo(fader, 0.0f, 0.2f).Ease(Ease::Linear);
    Engine::Tweening::ScaleTo(transform, Engine::Vector3{3.0f, 3.0f, 3.0f}, 0.2f).Ease(Ease::Linear);
    Engine::Tweening::ColorTo(fader, Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, 0.4f).Ease(Ease::Linear);
    // The shortcut sets the component as the target by itself; the clean-up at the end of the test
    // depends on it.
    EXPECT_EQ(fade.GetTarget(), fader);
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(fader->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(transform->LocalScale().x, 2.0f);
    // The colour tween is twice as long, so 0.1 s is only a quarter of the way from white to
    // black: 1 - 0.25.
    EXPECT_FLOAT_EQ(fader->GetColor().r, 0.75f);

    Engine::DestroyNow(object);
    runtime.RunFrames(1);
    // The colour tween had 0.2 s left after this frame, so it can be gone only because its target
    // was destroyed.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, CountsLargeWholeNumbersExactlyWithItsOwnTimeScale)
{
    // Near 9e12 neighbouring floats are 1,048,576 apart, so a tween that passed through float
    // would lose a change of 3 altogether.
    int64_t count = 9'000'000'000'000LL;
    std::vector<int64_t> seen;
    int updates = 0;
    bool completed = false;
    Tween tween = Tween::To([&] { return count; },
                            [&](int64_t v)
                            {
                                count = v;
                                seen.push_back(v);
                            },
                            count + 3, 0.4f)
                      .Ease(Ease::Linear)
                      .TimeScale(2.0f)
                      .OnUpdate([&] { ++updates; })
                      .OnComplete([&] { completed = true; });
    runtime.RunFrames(1);
    EXPECT_EQ(count, 9'000'000'000'002LL) << "0.2 of 0.4 s at twice the speed: 1.5 rounds to even";
    runtime.RunFrames(1);
    EXPECT_EQ(count, 9'000'000'000'003LL);
    EXPECT_TRUE(completed);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(seen.back(), 9'000'000'000'003LL);
}

// What a camera shake relies on: bounded steps on the shaken axes only, back on the start at
// its end, the same path for the same seed, and a zero-length shake that just ends.
TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItStarted)
{
    const Engine::Vector3 start{1.0f, 2.0f, 3.0f};
    auto run = [&](int seed)
    {
        Engine::Testing::HeadlessRuntime local(1.0 / 60.0);
        // Seeding comes before the shake is made, so that two runs with the same seed draw the
        // same random numbers.
        Engine::Random::InitState(seed);
        Engine::Vector3 at = start;
        std::vector<Engine::Vector3> path;
        Tween shake =
            Tween::Shake([&] { return at; }, [&](Engine::Vector3 v) { at = v; }, 0.18f, {0, 0, 5}, 30, 60.0f, true);
        EXPECT_FLOAT_EQ(shake.Duration(), 0.18f);
        // 0.18 s at 60 frames a second is 10.8 frames, so the eleventh is the one that ends the
        // shake.
        for (int frame = 0; frame < 11; ++frame)
        {
            local.RunFrames(1);
            path.push_back(at);
            // The strength is zero on x and y, so they must not change even by a rounding error.
            EXPECT_EQ(at.x, start.x);
            EXPECT_EQ(at.y, start.y);
            EXPECT_LE(std::abs(at.z - start.z), 5.0f + 1e-4f);
        }
        EXPECT_FALSE(shake.IsActive()) << "done after 0.18 s";
        EXPECT_FLOAT_EQ(at.z, start.z);
        return path;
    };
    const auto first = run(7);
    float furthest = 0.0f;
    for (const auto& point : first)
        furthest = std::max(furthest, std::abs(point.z - start.z));
    // A shake that never moved would pass the limits above; this check rules it out.
    EXPECT_GT(furthest, 1.0f) << "it does shake";
    const auto again = run(7);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].z, again[i].z) << "frame " << i;

    // Zero length: over on its first update, the value back at its start.
    Engine::Vector3 at = start;
    Tween none = Tween::Shake([&] { return at; }, [&](Engine::Vector3 v) { at = v; }, 0.0f, {}, 30, 60.0f, true);
    EXPECT_FLOAT_EQ(none.Duration(), 0.0f);
    // The tween is still active when made and needs one update to finish, like any tween of zero
    // length.
    runtime.RunFrames(1);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(at.z, start.z);

    // The transform shortcut shakes its local rotation about one axis.
    auto object = Engine::SceneObject::Create("Camera");
    Tween turn = Engine::Tweening::ShakeRotation(object->GetTransform(), 0.5f, {0, 0, 5}, 10, 0.0f);
    runtime.RunFrames(1);
    EXPECT_NE(object->GetTransform()->LocalEulerAngles().z, 0.0f);
    // Only 0.1 of 0.5 s has passed; completing early must still put the rotation back where it
    // began.
    turn.Complete();
    EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().z, 0.0f, 1e-3f);
}
