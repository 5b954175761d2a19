/*
 * Checks gradients against colours worked out by hand, and noise by sampling a grid for its range,
 * repeatability and steepness.
 */
#include "engine/anim/Gradient.h"
#include "engine/anim/PerlinNoise.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Gradient, BlendsBetweenKeysOrTakesTheNextKeyWhenFixed)
{
    Gradient gradient;
    // The colour keys come latest first, so the result must not depend on their order. At 0.25 red
    // is 1 - 0.25 = 0.75; alpha has its own keys and falls from 1 to 0 the same way.
    gradient.SetKeys({{Color(0, 0, 1, 1), 1.0f}, {Color(1, 0, 0, 1), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    const Color middle = gradient.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(middle.r, 0.75f);
    EXPECT_FLOAT_EQ(middle.b, 0.25f);
    EXPECT_FLOAT_EQ(middle.a, 0.75f);
    EXPECT_EQ(gradient.Evaluate(-1.0f), Color(1, 0, 0, 1));
    EXPECT_EQ(gradient.Evaluate(2.0f), Color(0, 0, 1, 0));

    gradient.SetMode(GradientMode::Fixed);
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0, 0, 1, 0));
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::White());
}

TEST(PerlinNoise, StaysInRangeIsRepeatableAndSmooth)
{
    // The bounds start crossed, so samples inside the range pull both of them in.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 50; ++i)
        for (int j = 0; j < 50; ++j)
        {
            const float x = i * 0.37f - 5.0f;
            const float y = j * 0.29f + 3.0f;
            const float n = PerlinNoise::At(x, y);
            low = std::min(low, n);
            high = std::max(high, n);
            EXPECT_EQ(n, PerlinNoise::At(x, y));
            EXPECT_LT(std::abs(n - PerlinNoise::At(x + 0.001f, y)), 0.01f);
        }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    // It varies.
    EXPECT_GT(high - low, 0.3f);
    // Gradient noise vanishes at whole-number coordinates, which leaves the middle of the 0 to 1
    // range.
    EXPECT_FLOAT_EQ(PerlinNoise::At(2.0f, 7.0f), 0.5f);
}
