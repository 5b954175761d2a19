/*
 * Tests the values an AnimationCurve gives at, between and beyond its keys, and how tangents and
 * weights shape a segment. The expected numbers follow from the cubic Hermite formula, so they can
 * be worked out by hand.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::WeightedMode;

TEST(AnimationCurve, EvaluatesBetweenAndBeyondItsKeys)
{
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    // Flat tangents make the smooth step 3s^2 - 2s^3.
    const AnimationCurve smooth({Keyframe(0, 0), Keyframe(1, 1)});
    // A rise and a return: the middle key sits on top of the arc.
    const AnimationCurve arc({Keyframe(0, 0, 0, 4), Keyframe(0.5f, 1), Keyframe(1, 0, -4, 0)});
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite out tangent turns the segment into a step: it holds 1 until the next key and
    // reads 5 exactly at that key's time.
    const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5)});

    struct Case
    {
        const char* name;
        // A reference, so the curves above must be named variables that outlive the table.
        const AnimationCurve& curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {"line start", line, 0, 0},
        {"line middle", line, 1, 2},
        {"line before the first key", line, -3, 0},
        {"line after the last key", line, 9, 4},
        {"smooth quarter", smooth, 0.25f, 0.15625f},
        {"smooth half", smooth, 0.5f, 0.5f},
        {"arc top", arc, 0.5f, 1.0f},
        {"arc end", arc, 1.0f, 0.0f},
        {"step holds the earlier value", step, 0.9f, 1.0f},
        {"step end", step, 1.0f, 5.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
    // On the first half the slope of 4 over a span of 0.5 adds 0.125 * 2, and the end value adds
    // 0.5. That makes 0.75, well above the straight line's 0.5.
    EXPECT_GT(arc.Evaluate(0.25f), 0.5f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, AThirdWeightIsTheHermiteSegmentAndOtherWeightsBendIt)
{
    Keyframe a(0, 0, 0, 2);
    Keyframe b(1, 1, -1, 0);
    const AnimationCurve hermite({a, b});
    // A segment is shaped by the out side of its first key and the in side of its second, so those
    // two sides are switched to weighted. The weights keep their default values.
    a.weightedMode = WeightedMode::Out;
    b.weightedMode = WeightedMode::In;
    const AnimationCurve thirds({a, b});
    // The plain Hermite value at 0.5 is 0.125 * 2 + 0.5 + 0.125 = 0.875, and the weighted curve
    // has to match it.
    for (float t : {0.1f, 0.3f, 0.5f, 0.8f})
        EXPECT_NEAR(thirds.Evaluate(t), hermite.Evaluate(t), 1e-4f) << t;

    // Heavier weights keep the key's slope longer: the rise leaves the start faster.
    a.outWeight = 0.9f;
    // The earlier curves hold their own copies of the keys, so changing a does not alter thirds.
    const AnimationCurve heavy({a, b});
    EXPECT_GT(heavy.Evaluate(0.2f), thirds.Evaluate(0.2f));
    EXPECT_NEAR(heavy.Evaluate(1.0f), 1.0f, 1e-6f);
}

TEST(AnimationCurve, KeysAreKeptInTimeOrder)
{
    // Given latest first. Were they left in that order, the front key would have time 1 and the
    // value before the start would not be 0.
    const AnimationCurve curve({Keyframe(1, 10), Keyframe(0, 0)});
    ASSERT_EQ(curve.Length(), 2u);
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
    EXPECT_EQ(curve.Evaluate(-1), 0.0f);
}
