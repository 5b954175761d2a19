/*
 * Runs both tangent helpers on small key lists, then checks the tangents directly or through a
 * curve built from the changed keys.
 */
#include "engine/anim/CurveTangents.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CurveTangents, SmoothKeysRunThroughTheirNeighboursAndTwoKeysMakeALine)
{
    std::vector<Engine::Keyframe> keys{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 4.0f}};
    Engine::SmoothTangents(keys);
    // An end key takes the slope to its one neighbour, (1 - 0) / 0.5 = 2 and (4 - 1) / 0.5 = 6;
    // the middle key takes the slope between its neighbours, (4 - 0) / 1 = 4.
    EXPECT_FLOAT_EQ(keys[0].outTangent, 2.0f);
    EXPECT_FLOAT_EQ(keys[1].inTangent, 4.0f);
    EXPECT_FLOAT_EQ(keys[1].outTangent, 4.0f);
    EXPECT_FLOAT_EQ(keys[2].inTangent, 6.0f);

    std::vector<Engine::Keyframe> line{{0.0f, 1.0f}, {2.0f, 5.0f}};
    Engine::SmoothTangents(line);
    const Engine::AnimationCurve curve(line);
    EXPECT_NEAR(curve.Evaluate(0.5f), 2.0f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 4.0f, 1e-5f);

    std::vector<Engine::Keyframe> single{{0.3f, 7.0f}};
    Engine::SmoothTangents(single);
    // A lone key has no neighbour to slope towards, so zero is expected.
    EXPECT_EQ(single[0].inTangent, 0.0f);
}

TEST(CurveTangents, StepKeysHoldTheirValueUntilTheNextKey)
{
    std::vector<Engine::Keyframe> keys{{0.0f, 1.0f}, {1.0f, 3.0f}};
    Engine::StepTangents(keys);
    const Engine::AnimationCurve curve(keys);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 3.0f);
    EXPECT_TRUE(std::isinf(keys[1].inTangent));
}
