/*
 * Plays sequences of tweens, intervals and callbacks on a headless runtime stepping 0.1 s per
 * frame, and checks what happened in which frame. Tracked tweens write into a map of named floats
 * and, like the plain notes, append text to a shared log. A test builds its timeline first, since
 * a started sequence refuses additions, then runs frames and compares the values and the log.
 * Taking the log empties it, so later checks see only newer events.
 */
#include "engine/tween/Sequence.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Engine::Ease;
using Engine::Sequence;
using Engine::Tween;

namespace
{
    void ExpectValues(const std::vector<float>& seen, const std::vector<float>& expected)
    {
        // The size check is fatal and leaves the helper, so the loop cannot read past the end of
        // the shorter vector.
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], expected[i], 1e-5) << "frame " << i + 1;
    }

    class SequenceTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime{0.1};
        std::map<std::string, float> values;
        std::vector<std::string> log;

        // A linear tween of values[name] that logs its start and completion.
        Tween Track(const std::string& name, float end, float duration)
        {
            // The tween's lambdas keep this pointer. Map entries do not move when others are
            // added, so it stays valid while more tweens are tracked, and a new entry starts at 0.
            float* slot = &values[name];
            return Tween::To([slot] { return *slot; }, [slot](float v) { *slot = v; }, end, duration)
                .Ease(Ease::Linear)
                .OnStart([this, name] { log.push_back(name + ":start"); })
                .OnComplete([this, name] { log.push_back(name + ":complete"); })
                .OnKill([this, name] { log.push_back(name + ":kill"); });
        }

        std::function<void()> Note(const std::string& text)
        {
            return [this, text] { log.push_back(text); };
        }

        std::vector<std::string> TakeLog()
        {
            // A moved-from vector holds unspecified contents, so the clear is what guarantees an
            // empty log for the next frames.
            auto taken = std::move(log);
            log.clear();
            return taken;
        }
    };
} // namespace

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksRunInTimeOrder)
{
    Sequence sequence = Sequence::Create();
    // Resulting timeline: A 0 to 0.2, B 0 to 0.1, D 0.1 to 0.2, a gap until 0.3, then C 0.3 to
    // 0.5. Join shares the start of the item appended before it; Insert takes an absolute time and
    // leaves the end of the timeline alone here.
    sequence.Append(Track("A", 1.0f, 0.2f))
        .Join(Track("B", 1.0f, 0.1f))
        .AppendInterval(0.1f)
        .AppendCallback(Note("at 0.3"))
        .Append(Track("C", 1.0f, 0.2f))
        .Insert(0.1f, Track("D", 1.0f, 0.1f))
        .InsertCallback(0.0f, Note("at 0"))
        .OnComplete(Note("sequence:complete"))
        .OnKill(Note("sequence:kill"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);

    // One list per frame. Items run by start time, then by order of adding, and B is carried to
    // its end before "at 0" gets its turn. The children's own kill callbacks are not expected when
    // the sequence finishes; only the sequence reports a kill.
    const std::vector<std::vector<std::string>> frames = {
        // "at 0" was added after A and B, which start at the same time.
        {"A:start", "B:start", "B:complete", "at 0", "D:start"},
        {"A:complete", "D:complete"},
        {"at 0.3", "C:start"},
        {},
        {"C:complete", "sequence:complete", "sequence:kill"},
    };
    for (size_t frame = 0; frame < frames.size(); ++frame)
    {
        runtime.RunFrames(1);
        EXPECT_EQ(TakeLog(), frames[frame]) << "frame " << frame + 1;
    }
    EXPECT_FLOAT_EQ(values["C"], 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AnAppendedTweenStartsFromWhereThePreviousOneLeftOff)
{
    float x = 0.0f;
    auto get = [&x] { return x; };
    auto set = [&x](float v) { x = v; };
    // The handle is dropped at once and the sequence still plays.
    Sequence::Create()
        .Append(Tween::To(get, set, 1.0f, 0.2f).Ease(Ease::Linear))
        .Append(Tween::To(get, set, 3.0f, 0.2f).Ease(Ease::Linear));
    std::vector<float> seen;
    for (int frame = 0; frame < 4; ++frame)
    {
        runtime.RunFrames(1);
        seen.push_back(x);
    }
    // The second tween reads its start when its turn comes: from 1 to 3, halfway is 2. A start
    // read at creation would be 0 and give 1.5 in the third frame.
    ExpectValues(seen, {0.5f, 1.0f, 2.0f, 3.0f});
}

TEST_F(SequenceTest, PrependMovesEverythingLater)
{
    Sequence sequence = Sequence::Create();
    sequence.Append(Track("late", 1.0f, 0.1f)).AppendCallback(Note("end")).Prepend(Track("first", 1.0f, 0.2f));
    // The interval shifts what is already there once more: first runs 0.1 to 0.3, late 0.3 to 0.4,
    // and "end" fires at 0.4.
    sequence.PrependInterval(0.1f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.4f);
    runtime.RunFrames(2);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"first:start"}));
    runtime.RunFrames(2);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"first:complete", "late:start", "late:complete", "end"}));
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimelineAndItsCallbacks)
{
    Sequence sequence = Sequence::Create();
    sequence.Append(Track("A", 1.0f, 0.2f)).AppendCallback(Note("tick")).Loops(2);
    std::vector<float> seen;
    for (int frame = 0; frame < 4; ++frame)
    {
        runtime.RunFrames(1);
        seen.push_back(values["A"]);
    }
    // A keeps the start value of its first pass. Reading it again would start the second pass at 1
    // and show 1 in the third frame.
    ExpectValues(seen, {0.5f, 1.0f, 0.5f, 1.0f});
    // The second pass repeats the completion and the callback, but not A's start.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A:start", "A:complete", "tick", "A:complete", "tick"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent)
{
    Sequence inner = Sequence::Create();
    inner.Append(Track("in", 1.0f, 0.1f)).AppendCallback(Note("inner end"));
    Sequence outer = Sequence::Create();
    outer.Append(Track("before", 1.0f, 0.1f)).Append(inner).Append(Track("after", 1.0f, 0.1f));
    EXPECT_FLOAT_EQ(outer.Duration(), 0.3f);
    runtime.RunFrames(3);
    // "inner end" and the start of "after" both fall at 0.2 s of the outer timeline; the inner
    // sequence finishes its own items first.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"before:start", "before:complete", "in:start", "in:complete",
                                                   "inner end", "after:start", "after:complete"}));
}

TEST_F(SequenceTest, KillStopsTheChildrenWhereTheyAreAndEndsTheirWaits)
{
    Tween child = Track("A", 1.0f, 1.0f);
    auto childDone = child.Completion();
    Sequence sequence = Sequence::Create();
    sequence.Append(child).OnKill(Note("sequence:kill"));
    runtime.RunFrames(3);
    sequence.Kill();
    runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(values["A"], 0.3f);
    // The child logs neither a completion nor a kill, yet its wait ends below, so code awaiting it
    // is not left hanging.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A:start", "sequence:kill"}));
    EXPECT_TRUE(childDone.IsCompleted());
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeftInOrder)
{
    Sequence sequence = Sequence::Create();
    sequence.Append(Track("A", 1.0f, 0.5f)).AppendCallback(Note("middle")).Append(Track("B", 2.0f, 0.5f));
    runtime.RunFrames(1);
    // Only 0.1 s has played. The rest runs inside this call, including the start of B, which has
    // not been reached yet.
    sequence.Complete();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A:start", "A:complete", "middle", "B:start", "B:complete"}));
    EXPECT_FLOAT_EQ(values["B"], 2.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, UnscaledSequencesRunAtTimeScaleZero)
{
    runtime->SetTimeScale(0.0);
    Sequence sequence = Sequence::Create();
    // Only the sequence is marked unscaled; its child follows the sequence's clock.
    sequence.Append(Track("A", 1.0f, 0.3f)).Unscaled();
    runtime.RunFrames(3);
    EXPECT_EQ(values["A"], 1.0f);
}

TEST_F(SequenceTest, RefusesToChangeOnceStartedOrToTakeATweenTwice)
{
    Engine::Log::ScopedCapture capture;
    Tween shared = Track("A", 1.0f, 0.2f);
    Sequence first = Sequence::Create();
    first.Append(shared);
    Sequence second = Sequence::Create();
    second.Append(shared);
    // The refused append adds no time, so second stays empty.
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);

    runtime.RunFrames(1);
    first.Append(Track("late", 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(first.Duration(), 0.2f);
    // One warning for the tween that already belongs to first, one for the append after first had
    // started.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 2u);

    // A tween inside a sequence does not play by itself.
    shared.Play();
    // second, being empty, ended on the frame above, and shared is not counted apart from the
    // sequence that holds it.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 2u); // first, and "late" that was refused
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstUpdate)
{
    Sequence sequence = Sequence::Create();
    sequence.OnComplete(Note("done"));
    runtime.RunFrames(1);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, TimeScaleSpeedsTheWholeSequenceUp)
{
    Sequence sequence = Sequence::Create();
    sequence.Append(Track("a", 1.0f, 0.4f)).Append(Track("b", 1.0f, 0.4f));
    sequence.TimeScale(2.0f);
    EXPECT_FLOAT_EQ(sequence.GetTimeScale(), 2.0f);
    // Two frames are 0.2 s, or 0.4 s of the sequence at double speed: a is done and b is just
    // about to move.
    runtime.RunFrames(2);
    EXPECT_NEAR(values["a"], 1.0f, 1e-5);
    EXPECT_NEAR(values["b"], 0.0f, 1e-5);
    runtime.RunFrames(2);
    EXPECT_NEAR(values["b"], 1.0f, 1e-5);
    EXPECT_FALSE(sequence.IsActive());

    // A paused clock holds the tween where it is.
    Tween held = Track("c", 1.0f, 0.2f).TimeScale(-1.0f);
    // Five frames would be more than enough for 0.2 s at normal speed. The negative factor neither
    // moves the tween nor ends it.
    runtime.RunFrames(5);
    EXPECT_EQ(values["c"], 0.0f);
    EXPECT_TRUE(held.IsActive());
}

TEST_F(SequenceTest, APunchInASequenceSwingsPastTheStartAndSettlesOnIt)
{
    Engine::Vector3 angles{0, 0, 40};
    auto get = [&angles] { return angles; };
    auto set = [&angles](Engine::Vector3 v) { angles = v; };
    // Back to zero at once, then a blow of 15 degrees about z with two swings: 15, then -15 x 1/2.
    Sequence::Create()
        .Append(Tween::To(get, set, Engine::Vector3{}, 0.0f))
        .Append(Tween::Punch(get, set, {0, 0, 15}, 0.5f, 2, 1.0f));
    std::vector<float> seen;
    for (int frame = 0; frame < 6; ++frame)
    {
        runtime.RunFrames(1);
        seen.push_back(angles.z);
        EXPECT_EQ(angles.x, 0.0f);
    }
    // The values fit three straight legs of 1/6 s: 0 to 15, 15 to -7.5, -7.5 to 0. At 0.1 s that
    // is 0.6 x 15 = 9; at 0.2 s, a fifth into the second leg, 15 - 4.5 = 10.5. A punch that read
    // its start at creation would swing about 40.
    ExpectValues(seen, {9.0f, 10.5f, -3.0f, -4.5f, 0.0f, 0.0f});
}
