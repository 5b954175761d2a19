#include "game/Utils/LoadHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

using Scripts::Runtime::Utils::LoadHelper;

namespace
{
    std::vector<std::pair<float, float>> TimesAndValues(const Engine::AnimationCurve& curve)
    {
        std::vector<std::pair<float, float>> found;
        for (const auto& key : curve.Keys())
            found.emplace_back(key.time, key.value);
        return found;
    }

    using Keys = std::vector<std::pair<float, float>>;
} // namespace

TEST(LoadHelper, OneKeyPerLineSpreadOverTimeNormalisedOrReal)
{
    struct Case
    {
        const char* input;
        bool realValues;
        Keys keys;
    };
    const Case cases[] = {
        {"2\n4\n6", false, {{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}}},
        {"2\n4\n6", true, {{0.0f, 2.0f}, {0.5f, 4.0f}, {1.0f, 6.0f}}},
        {"-1.5\n1e1", true, {{0.0f, -1.5f}, {1.0f, 10.0f}}},
        {"3.25", true, {{0.0f, 3.25f}}},
        {"3.25", false, {{0.0f, 0.0f}}},
        // Every value alike: nothing to scale by, so every key is 0 (not NaN).
        {"5\n5\n5", false, {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}}},
    };
    for (const Case& c : cases)
    {
        Engine::AnimationCurve curve;
        LoadHelper::LoadCurve(curve, c.input, false, c.realValues);
        EXPECT_EQ(TimesAndValues(curve), c.keys) << c.input << " real " << c.realValues;
    }
}

TEST(LoadHelper, HardEdgesMakeASmoothCurveIntoSteps)
{
    Engine::AnimationCurve curve;
    LoadHelper::LoadCurve(curve, "2\n4\n6", true, true);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.6f), 4.0f);
    EXPECT_TRUE(std::isinf(curve.Keys()[1].outTangent));

    LoadHelper::LoadCurve(curve, "2\n4\n6", false, true);
    EXPECT_NEAR(curve.Evaluate(0.25f), 3.0f, 1e-4f);
}

TEST(LoadHelper, EmptyInputEmptiesTheCurveAndABadLineKeepsIt)
{
    Engine::AnimationCurve curve;
    LoadHelper::LoadCurve(curve, "1\n2", false, true);
    const Keys before = TimesAndValues(curve);

    for (const char* bad : {"1\n2\n", "1\nabc\n3", "\n"})
    {
        EXPECT_THROW(LoadHelper::LoadCurve(curve, bad, false, true), std::invalid_argument) << bad;
        EXPECT_EQ(TimesAndValues(curve), before) << bad;
    }

    LoadHelper::LoadCurve(curve, "", false, true);
    EXPECT_EQ(curve.Length(), 0u);
}

TEST(LoadHelper, InverseSwapsTimesAndValues)
{
    Engine::AnimationCurve curve;
    LoadHelper::LoadCurve(curve, "2\n4\n6", false, true);
    EXPECT_EQ(TimesAndValues(LoadHelper::Inverse(curve)), (Keys{{2.0f, 0.0f}, {4.0f, 0.5f}, {6.0f, 1.0f}}));
    EXPECT_EQ(LoadHelper::Inverse(Engine::AnimationCurve()).Length(), 0u);
}
