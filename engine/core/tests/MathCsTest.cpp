#include "engine/core/MathCs.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Engine;

TEST(MathCs, RoundsHalfToEvenAndTruncatesTowardZero)
{
    struct Case
    {
        double value;
        int32_t rounded;
        int32_t truncated;
    };
    const Case cases[] = {{0.5, 0, 0},    {1.5, 2, 1},    {2.5, 2, 2}, {-0.5, 0, 0},
                          {-1.5, -2, -1}, {-2.7, -3, -2}, {3.49, 3, 3}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(MathCs::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(MathCs::RoundToInt(static_cast<float>(c.value)), c.rounded) << c.value;
        EXPECT_EQ(MathCs::TruncToInt(c.value), c.truncated) << c.value;
    }
    EXPECT_DOUBLE_EQ(MathCs::Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(MathCs::RoundAwayFromZero(2.5), 3.0);
    EXPECT_EQ(MathCs::FloorToInt(-0.5f), -1);
    EXPECT_EQ(MathCs::CeilToInt(0.2f), 1);
}

TEST(MathCs, ConversionsSaturateAndNeverCastNaN)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(MathCs::SaturatingCast<int32_t>(std::nan("")), 0);
    EXPECT_EQ(MathCs::SaturatingCast<int32_t>(inf), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(MathCs::SaturatingCast<int32_t>(-inf), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(MathCs::SaturatingCast<int32_t>(3e9), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(MathCs::SaturatingCast<int64_t>(1e30f), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(MathCs::SaturatingCast<uint8_t>(-4.0), 0);
    EXPECT_EQ(MathCs::Div(-7, 2), -3);
    EXPECT_THROW(MathCs::Div(1, 0), std::domain_error);
}
