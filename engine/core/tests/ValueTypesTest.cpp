#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(ValueTypes, VectorEqualityIsApproximate)
{
    EXPECT_EQ(Vector2(1.0f, 2.0f), Vector2(1.0f + 5e-6f, 2.0f));
    EXPECT_NE(Vector2(1.0f, 2.0f), Vector2(1.0f + 2e-5f, 2.0f));
    EXPECT_FALSE(Vector2(1.0f, 2.0f).ExactlyEquals(Vector2(1.0f + 5e-6f, 2.0f)));
    EXPECT_EQ(Vector3(0, 0, 1), Vector3(0, 0, 1.000001f));
    EXPECT_EQ(Vector2(3, 4).Magnitude(), 5.0f);
    EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector2Int(2, 3) + Vector2Int(1, 1), Vector2Int(3, 4));
    EXPECT_EQ(static_cast<Vector3>(Vector3Int(1, 2, 3)), Vector3(1, 2, 3));
}

TEST(ValueTypes, RectEdges)
{
    const Rect rect(10, 20, 30, 40);
    EXPECT_TRUE(rect.Contains({10, 20}));
    EXPECT_FALSE(rect.Contains({40, 20}));
    EXPECT_FALSE(rect.Contains({10, 60}));
    EXPECT_EQ(rect.Center(), Vector2(25, 40));
    EXPECT_TRUE(rect.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(rect.Overlaps(Rect(40, 20, 5, 5)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

TEST(ValueTypes, QuaternionRotatesAndRoundTripsEulerAngles)
{
    const Vector3 rotated = Quaternion::Euler(0, 0, 90) * Vector3::Right();
    EXPECT_NEAR(rotated.x, 0.0f, 1e-6f);
    EXPECT_NEAR(rotated.y, 1.0f, 1e-6f);

    for (const Vector3 angles : {Vector3(0, 0, 45), Vector3(30, 60, 90), Vector3(10, 350, 200)})
    {
        const Vector3 back = Quaternion::Euler(angles).EulerAngles();
        EXPECT_NEAR(back.x, angles.x, 1e-3f);
        EXPECT_NEAR(back.y, angles.y, 1e-3f);
        EXPECT_NEAR(back.z, angles.z, 1e-3f);
    }
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
}
