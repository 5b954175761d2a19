/*
 * Checks the arithmetic behind the layout groups on plain numbers, with no scene or frame
 * involved. Child sizes are given as minimum, preferred and flexible, and the functions return a
 * position and a size for each child, or the totals of a group. Comparisons are exact, so the
 * inputs are chosen to give whole numbers.
 */
#include "LayoutMath.h"

#include <gtest/gtest.h>

using namespace Engine::UI::LayoutMath;

namespace
{
    std::vector<float> Positions(const std::vector<Placement>& placements)
    {
        std::vector<float> out;
        for (const auto& p : placements)
            out.push_back(p.position);
        return out;
    }
    std::vector<float> Sizes(const std::vector<Placement>& placements)
    {
        std::vector<float> out;
        for (const auto& p : placements)
            out.push_back(p.size);
        return out;
    }
} // namespace

TEST(LayoutMath, MainAxisGrowsFromMinimumToPreferredThenShares)
{
    // Two children min 10 / preferred 50, the second flexible; padding 5 + 5, spacing 10.
    const std::vector<ChildSizes> children = {{10, 50, 0}, {10, 50, 1}};
    struct Case
    {
        float size;
        std::vector<float> positions;
        std::vector<float> sizes;
    };
    // At 80, half of each child's 40 between minimum and preferred is granted: 10 + 20 = 30, and
    // the second starts at 5 + 30 + 10 = 45. At 200 the surplus 80 makes the second 130. At 20 the
    // children run past the end.
    const Case cases[] = {
        {40, {5, 25}, {10, 10}},   // at the total minimum (40): everyone at minimum
        {80, {5, 45}, {30, 30}},   // half-way between minimum 40 and preferred 120
        {120, {5, 65}, {50, 50}},  // preferred
        {200, {5, 65}, {50, 130}}, // the surplus goes to the flexible child
        {20, {5, 25}, {10, 10}},   // never below the minimum
    };
    for (const auto& c : cases)
    {
        const auto placed = MainAxis(children, {}, c.size, 5, 5, 10, 0, true);
        EXPECT_EQ(Positions(placed), c.positions) << c.size;
        EXPECT_EQ(Sizes(placed), c.sizes) << c.size;
    }
}

TEST(LayoutMath, WithoutFlexibleChildrenTheRowIsAligned)
{
    const std::vector<ChildSizes> children = {{0, 40, 0}, {0, 40, 0}};
    // Preferred total 40 + 10 + 40 = 90 in 200: surplus 110.
    EXPECT_EQ(Positions(MainAxis(children, {}, 200, 0, 0, 10, 0.0f, true)), (std::vector<float>{0, 50}));
    // Half of the surplus 110 goes before the first child: 55, then 55 + 40 + 10 = 105.
    EXPECT_EQ(Positions(MainAxis(children, {}, 200, 0, 0, 10, 0.5f, true)), (std::vector<float>{55, 105}));
    EXPECT_EQ(Positions(MainAxis(children, {}, 200, 0, 0, 10, 1.0f, true)), (std::vector<float>{110, 160}));
    // Children that keep their size sit in their slot by the alignment.
    EXPECT_EQ(Positions(MainAxis(children, {20, 20}, 90, 0, 0, 10, 0.5f, false)), (std::vector<float>{10, 60}));
    // Each slot is 40 and each child 20, so half the spare 20 puts them at 10 and 50 + 10 = 60, at
    // their own size.
    EXPECT_EQ(Sizes(MainAxis(children, {20, 20}, 90, 0, 0, 10, 0.5f, false)), (std::vector<float>{20, 20}));
}

TEST(LayoutMath, CrossAxisFillsUpToPreferredUnlessFlexible)
{
    const std::vector<ChildSizes> children = {{0, 30, 0}, {0, 30, 1}, {60, 70, 0}};
    // Padding leaves 40. The first child stays at its preferred 30 and is centred at 5 + 5. The
    // flexible one fills all 40. The third cannot go below its minimum 60, so it overhangs
    // equally: 5 - 10 = -5.
    const auto placed = CrossAxis(children, {}, 50, 5, 5, 0.5f, true);
    EXPECT_EQ(Sizes(placed), (std::vector<float>{30, 40, 60}));
    EXPECT_EQ(Positions(placed), (std::vector<float>{10, 5, -5}));
}

TEST(LayoutMath, Totals)
{
    const std::vector<ChildSizes> children = {{10, 50, 0}, {20, 30, 2}};
    // Along the main axis sizes add up: 10 + 20 + 8 padding + 4 spacing = 42.
    const Totals main = MainAxisTotals(children, 8, 4);
    EXPECT_EQ(main.min, 42);
    EXPECT_EQ(main.preferred, 92);
    EXPECT_EQ(main.flexible, 2);
    // Across it the largest child counts, without spacing: 20 + 8 = 28 and 50 + 8 = 58.
    const Totals cross = CrossAxisTotals(children, 8);
    EXPECT_EQ(cross.min, 28);
    EXPECT_EQ(cross.preferred, 58);
    EXPECT_EQ(cross.flexible, 2);
    // With no children there is no gap to count, so just the padding remains.
    EXPECT_EQ(MainAxisTotals({}, 8, 4).preferred, 8);
}
