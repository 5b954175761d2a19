/*
 * Tests how an animation curve is read from and written to JSON as a field of a described record.
 * One test checks key order, defaults, infinite tangents and the round trip; the other feeds in
 * broken curves and checks that the error names the place.
 */
#include "engine/anim/AnimationCurveJson.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
    // The second field shows that reading goes on correctly after the curve.
    struct CurveHolder
    {
        Engine::AnimationCurve Curve;
        int Other = 0;
    };
} // namespace

// The specialisation has to stand before the first FieldJson call on CurveHolder, which would
// otherwise use the general template.
template <> constexpr auto Engine::Reflect::Describe<CurveHolder>()
{
    return Record<CurveHolder>("CurveHolder").Field("Curve", &CurveHolder::Curve).Field("Other", &CurveHolder::Other);
}

using Engine::Reflect::FieldJson;

TEST(AnimationCurveJson, ReadsKeysInTimeOrderWithDefaultsAndStepsAndWritesThemBack)
{
    // The keys are given latest first to prove that they get sorted. The infinite tangent is
    // written as a string because JSON has no number for infinity.
    const auto holder = FieldJson::FromJson<CurveHolder>(
        R"({"Curve": {"keys": [{"time": 1, "value": 5},
                               {"time": 0, "value": 1, "outTangent": "inf", "weightedMode": 2, "outWeight": 0.5}]},
            "Other": 3})");
    ASSERT_EQ(holder.Curve.Length(), 2u);
    const Engine::Keyframe& first = holder.Curve.Keys()[0];
    EXPECT_EQ(first.time, 0.0f);
    EXPECT_TRUE(std::isinf(first.outTangent));
    EXPECT_EQ(first.weightedMode, Engine::WeightedMode::Out);
    EXPECT_EQ(first.outWeight, 0.5f);
    const Engine::Keyframe& second = holder.Curve.Keys()[1];
    // This key gave just a time and a value, so the rest shows the defaults: flat tangents, a
    // weight of one third and no weighting.
    EXPECT_EQ(second.inTangent, 0.0f);
    EXPECT_FLOAT_EQ(second.inWeight, 1.0f / 3.0f);
    EXPECT_EQ(second.weightedMode, Engine::WeightedMode::None);
    EXPECT_EQ(holder.Curve.Evaluate(0.5f), 1.0f) << "a step holds the earlier key";
    EXPECT_EQ(holder.Other, 3);

    // Reads back what was written, so the infinity and the weighted mode must survive both
    // directions.
    const auto again = FieldJson::FromJson<CurveHolder>(FieldJson::ToJson(holder));
    ASSERT_EQ(again.Curve.Length(), 2u);
    EXPECT_TRUE(std::isinf(again.Curve.Keys()[0].outTangent));
    EXPECT_EQ(again.Curve.Keys()[0].weightedMode, Engine::WeightedMode::Out);
    EXPECT_EQ(again.Curve.Evaluate(2.0f), 5.0f);

    // A curve object without keys is accepted as an empty curve and is not an error.
    EXPECT_EQ(FieldJson::FromJson<CurveHolder>(R"({"Curve": {}})").Curve.Length(), 0u);
}

TEST(AnimationCurveJson, RefusesMalformedCurvesNamingWhere)
{
    struct Case
    {
        const char* text;
        const char* where;
    };
    // Each row breaks one thing: the wrong type for the curve, the list or a number, a missing
    // value, an unknown tangent word, a number that fits a double but not a float, and a mode
    // outside the known ones.
    const Case cases[] = {
        {R"({"Curve": [1, 2]})", "Curve"},
        // The curve's own field comes first: a record may hold several curves.
        {R"({"Curve": {"keys": 3}})", "Curve: keys"},
        {R"({"Curve": {"keys": [{"time": 0}]}})", "Curve: keys[0]"},
        {R"({"Curve": {"keys": [{"time": 0, "value": 1}, {"time": "x", "value": 1}]}})", "Curve: keys[1].time"},
        {R"({"Curve": {"keys": [{"time": 0, "value": 1, "inTangent": "up"}]}})", "Curve: keys[0].inTangent"},
        {R"({"Curve": {"keys": [{"time": 0, "value": 1e300}]}})", "Curve: keys[0].value"},
        {R"({"Curve": {"keys": [{"time": 0, "value": 1, "weightedMode": 7}]}})", "Curve: keys[0].weightedMode"},
    };
    for (const Case& c : cases)
    {
        try
        {
            (void)FieldJson::FromJson<CurveHolder>(c.text);
            // Does not end the test, so the remaining rows still run. An exception of another type
            // is not caught below and fails the test as well.
            ADD_FAILURE() << c.text << " was read";
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            // Looks for the place anywhere in the message, so the rest of the wording can change
            // freely.
            EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << c.text << ": " << error.what();
        }
    }
}
