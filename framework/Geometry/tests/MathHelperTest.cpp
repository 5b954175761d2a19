#include "framework/Geometry/MathHelper.h"
#include "framework/Geometry/MathUtil.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <functional>

using Engine::Vector2;
using Engine::Vector3;
using Korvel::Framework::Core::Helpers::MathHelper;
using Korvel::Framework::Core::Utilities::MathUtil;

namespace
{
    void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }

    TEST(MathHelperTest, PointsOnLinesAndDirections)
    {
        ExpectNear(MathHelper::PointOnLine({1, 2, 5}, {3, 6, 9}, 0.5f), {2, 4, 0});
        ExpectNear(MathHelper::PointOnLine({1, 2, 5}, {1, 2, 7}, 0.5f), {1, 2, 0});
        ExpectNear(MathHelper::PointOnLine({0, 0, 0}, {2, 0, 0}, 1.5f), {3, 0, 0});
        ExpectNear(MathHelper::VectorFromAngle(90), {1, 0, 0});
        ExpectNear(MathHelper::VectorFromAngle(0), {0, 1, 0});
        EXPECT_NEAR(MathHelper::AngleDirectionFromPosition({0, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
        ExpectNear(MathHelper::VectorDirectionFromPosition({0, 0, 0}, {0, 1, 0}), {0, 1, 0});
        ExpectNear(MathHelper::VectorDirectionFromPosition({2, 3, 0}, {2, 3, 9}), {0, 1, 0});
        ExpectNear(MathHelper::PrepDirection(true, {1, 0, 0}), {0, 1, 0});
        ExpectNear(MathHelper::PrepDirection(false, {1, 0, 0}), {0, -1, 0});
    }

    TEST(MathHelperTest, PolylineGivesEverySegmentTheSameShare)
    {
        const std::vector<Vector3> path = {{0, 0, 1}, {1, 0, 0}, {1, 10, 0}};
        ExpectNear(MathHelper::PointOnLineMultiLine(path, -1), {0, 0, 1});
        ExpectNear(MathHelper::PointOnLineMultiLine(path, 0.25f), {0.5f, 0, 0});
        ExpectNear(MathHelper::PointOnLineMultiLine(path, 0.75f), {1, 5, 0});
        ExpectNear(MathHelper::PointOnLineMultiLine(path, 1), {1, 10, 0});
        // A single waypoint is where the path is.
        ExpectNear(MathHelper::PointOnLineMultiLine(std::vector<Vector3>{{4, 4, 4}}, 0.5f), {4, 4, 4});
    }

    TEST(MathHelperTest, ModuloWrapsIntoTheUpperBound)
    {
        const std::vector<std::tuple<float, float, float>> cases = {
            {2, 1, 1}, {0.5f, 1, 0.5f}, {0.999995f, 1, 1}, {0, 1, 0}, {-0.25f, 1, -0.25f}, {3, 0, 0}, {7, 5, 2},
        };
        for (const auto& [number, modulo, expected] : cases)
            EXPECT_FLOAT_EQ(MathHelper::Modulo(number, modulo), expected) << number << " % " << modulo;
    }

    TEST(MathHelperTest, RectangleOutlines)
    {
        const Vector2 constant = MathHelper::GetRectPosition(2, 1, 0.25f);
        EXPECT_NEAR(constant.x, 1.5f, 1e-5f);
        EXPECT_NEAR(constant.y, 0.0f, 1e-5f);
        const Vector2 uniform = MathHelper::GetRectPositionUniform(2, 1, 0.25f);
        EXPECT_NEAR(uniform.x, 2.0f, 1e-5f);
        EXPECT_NEAR(uniform.y, 0.0f, 1e-5f);
        const Vector2 corner = MathHelper::GetRectPosition(2, 1, 0.5f);
        EXPECT_NEAR(corner.x, 2.0f, 1e-5f);
        EXPECT_NEAR(corner.y, -1.0f, 1e-5f);
        for (const float t : {1.0f, 2.0f, 3.0f})
        {
            for (const Vector2 p : {MathHelper::GetRectPosition(1, 1, t), MathHelper::GetRectPositionUniform(2, 1, t)})
            {
                EXPECT_EQ(p.x, 0.0f) << t;
                EXPECT_EQ(p.y, 0.0f) << t;
            }
        }
        // A side of no size still gives a point on the outline.
        EXPECT_NEAR(MathHelper::GetRectPosition(0, 1, 0.25f).y, -0.5f, 1e-3f);
    }

    TEST(MathHelperTest, DistributionAndComparisons)
    {
        const auto split = MathHelper::GetDistribution(4, 0.3f);
        EXPECT_FLOAT_EQ(split.ProgressDistribution, 0.175f);
        EXPECT_FLOAT_EQ(split.DelayDistribution, 0.1f);
        const auto single = MathHelper::GetDistribution(1, 0.3f);
        EXPECT_EQ(single.ProgressDistribution, 1.0f);
        EXPECT_EQ(single.DelayDistribution, 0.0f);
        EXPECT_TRUE(MathHelper::IsEquel(1.0f, 1.000005f));
        EXPECT_FALSE(MathHelper::IsEquel(1.0f, 1.0001f));
        EXPECT_TRUE(MathHelper::EqVector({1, 2, 3}, {1, 2, 99}));
        EXPECT_TRUE(MathHelper::IsRange(3, 3, 5));
        EXPECT_FALSE(MathHelper::IsRange(6, 3, 5));
        EXPECT_FLOAT_EQ(MathHelper::GetT(2, 4, 5), 1.5f);
    }

    TEST(MathHelperTest, CurvePointsAlternateSidesAtEqualSteps)
    {
        Engine::Random::InitState(7);
        const auto none = MathHelper::CurvePointsBetween({0, 0, 1}, {4, 0, 2}, 1.0f, 0);
        ASSERT_EQ(none.size(), 2u);
        EXPECT_TRUE(none[0].ExactlyEquals({0, 0, 1}));
        EXPECT_TRUE(none[1].ExactlyEquals({4, 0, 2}));

        for (int seed = 0; seed < 4; ++seed)
        {
            Engine::Random::InitState(seed);
            const auto points = MathHelper::CurvePointsBetween({0, 0, 0}, {4, 0, 0}, 1.0f, 3);
            ASSERT_EQ(points.size(), 5u);
            for (int i = 1; i <= 3; ++i)
            {
                EXPECT_NEAR(points[i].x, static_cast<float>(i), 1e-5f);
                EXPECT_NEAR(std::fabs(points[i].y), 1.0f, 1e-5f);
            }
            EXPECT_NEAR(points[1].y, -points[2].y, 1e-5f);
            EXPECT_NEAR(points[2].y, -points[3].y, 1e-5f);
        }

        Engine::Random::InitState(3);
        for (const auto& point : MathHelper::CurvePointsBetween({0, 0, 0}, {0, 8, 0}, Vector2(0.5f, 2.0f), 5))
            EXPECT_LE(std::fabs(point.x), 2.0f);
        Engine::Random::Reset();
    }

    TEST(MathHelperTest, ArcLengthPositionOnAPath)
    {
        const std::vector<Vector3> path = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
        EXPECT_FLOAT_EQ(MathHelper::GetLineLength(path), 2.0f);
        ExpectNear(MathHelper::GetLinePosition(path, 0.75f, false), {1, 0.5f, 0});
        ExpectNear(MathHelper::GetLinePosition(path, 1.25f, true), {0.5f, 0, 0});
        ExpectNear(MathHelper::GetLinePosition(path, 1.25f, false), {1, 1.5f, 0});
        ExpectNear(MathHelper::GetLinePosition(path, -0.25f, false), {-0.5f, 0, 0});
        ExpectNear(MathHelper::GetLinePosition(std::vector<Vector3>{{3, 3, 3}}, 0.5f, false), {3, 3, 3});
        ExpectNear(MathHelper::GetLinePosition(std::vector<Vector3>{}, 0.5f, false), {0, 0, 0});
    }

    TEST(MathUtilTest, EasingRoundingAndIntegerHelpers)
    {
        EXPECT_FLOAT_EQ(MathUtil::QuadInOut(0, 10, 0.25f), 1.25f);
        EXPECT_FLOAT_EQ(MathUtil::QuadInOut(0, 10, 0.5f), 5.0f);
        {
            Engine::Log::ScopedCapture capture;
            EXPECT_EQ(MathUtil::QuadInOut(0, 10, 1.5f), 0.0f);
            EXPECT_EQ(capture.Lines(), std::vector<std::string>{"error: Invalid r (1.5) value for QuadInOut!"});
        }
        EXPECT_EQ(MathUtil::Wrap(7, 0, 5), 2);
        EXPECT_EQ(MathUtil::Wrap(-1, 0, 5), 4);
        EXPECT_THROW(MathUtil::Wrap(1, 0, 0), std::domain_error);
        EXPECT_EQ(MathUtil::Clamp(9, 0, 5), 5);
        EXPECT_EQ(MathUtil::Clamp(-3, 0, 5), 0);
        EXPECT_FLOAT_EQ(MathUtil::RoundToDecimalPlace(0.125f, 2), 0.12f);
        EXPECT_FLOAT_EQ(MathUtil::RoundToDecimalPlace(0.135f, 2), 0.14f);
        EXPECT_EQ(MathUtil::ConvertToByte(0.5f), 127);
        EXPECT_EQ(MathUtil::ConvertToByte(1.5f), 255);
        EXPECT_EQ(MathUtil::ConvertToByte(-0.2f), 0);
        EXPECT_NEAR(MathUtil::EvaluateSine(0.25f, 2, 0, 1), 3.0f, 1e-5f);
    }

    TEST(MathUtilTest, GaussianSamplesStayWithinTheirLimit)
    {
        Engine::Random::InitState(11);
        for (int i = 0; i < 2000; ++i)
        {
            const float x = MathUtil::SampleGaussian(10.0f, 2.0f);
            EXPECT_GE(x, 3.0f);
            EXPECT_LE(x, 17.0f);
        }
        Engine::Random::Reset();
    }
} // namespace
