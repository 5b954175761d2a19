#include "engine/core/BoundsInt.h"

#include <gtest/gtest.h>

using Engine::BoundsInt;
using Engine::Vector3Int;

TEST(BoundsIntTest, CornersAreOrderedPerAxisWhateverTheSignOfTheSize)
{
    const BoundsInt box{{2, 5, 0}, {3, -4, 1}};
    EXPECT_EQ(box.Min(), Vector3Int(2, 1, 0));
    EXPECT_EQ(box.Max(), Vector3Int(5, 5, 1));

    // The minimum corner is inside, the maximum corner is not.
    EXPECT_TRUE(box.Contains({2, 1, 0}));
    EXPECT_TRUE(box.Contains({4, 4, 0}));
    EXPECT_FALSE(box.Contains({5, 4, 0}));
    EXPECT_FALSE(box.Contains({4, 5, 0}));
    EXPECT_FALSE(box.Contains({4, 4, 1}));
    EXPECT_FALSE(BoundsInt{}.Contains({0, 0, 0}));
}

TEST(BoundsIntTest, SettingOneCornerKeepsTheOther)
{
    BoundsInt box{{0, 0, 0}, {4, 4, 4}};
    box.SetMin({1, -2, 0});
    EXPECT_EQ(box, (BoundsInt{{1, -2, 0}, {3, 6, 4}}));
    box.SetMax({2, 2, 2});
    EXPECT_EQ(box, (BoundsInt{{1, -2, 0}, {1, 4, 2}}));

    // From a negative size, the position moves to the new minimum corner.
    BoundsInt flipped{{5, 0, 0}, {-3, 1, 1}};
    flipped.SetMin({0, 0, 0});
    EXPECT_EQ(flipped, (BoundsInt{{0, 0, 0}, {5, 1, 1}}));
}
