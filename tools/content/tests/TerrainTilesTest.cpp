#include "tools/content/TerrainTiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
    using ContentTools::Paint;
    using ContentTools::Picture;
    using ContentTools::TerrainKind;

    constexpr int Size = 32;

    float Difference(const Paint& a, const Paint& b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    // The mean step across the seam between two columns, against the mean step inside the tile.
    float SeamStep(const Picture& left, const Picture& right)
    {
        float seam = 0;
        for (int y = 0; y < Size; ++y)
            seam += Difference(left.At(Size - 1, y), right.At(0, y));
        return seam / Size;
    }

    // The rows whose step across the seam between two columns stands out from the steps beside
    // it: a seam along part of an edge shows in them where a mean would hide it.
    int SeamRows(const Picture& left, const Picture& right);

    float InnerStep(const Picture& tile)
    {
        float inner = 0;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x + 1 < Size; ++x)
                inner += Difference(tile.At(x, y), tile.At(x + 1, y));
        return inner / (Size * (Size - 1));
    }

    int SeamRows(const Picture& left, const Picture& right)
    {
        int rows = 0;
        for (int y = 0; y < Size; ++y)
        {
            const float before = Difference(left.At(Size - 2, y), left.At(Size - 1, y));
            const float across = Difference(left.At(Size - 1, y), right.At(0, y));
            const float after = Difference(right.At(0, y), right.At(1, y));
            if (across > 2 * std::max(before, after) + 0.15f)
                ++rows;
        }
        return rows;
    }

    const TerrainKind Grass{"grass", {Paint::FromHex("#2f5e22"), Paint::FromHex("#6aa844")}, 2, "plain"};
    const TerrainKind Water{"water", {Paint::FromHex("#173a78"), Paint::FromHex("#9cc8ee")}, 2, "waves"};

    Picture Over(Picture base, const Picture& overlay)
    {
        base.Draw(overlay, 0, 0);
        return base;
    }
} // namespace

// Each pattern's tile repeats without a seam: the step from its last column to its first is no
// larger than a step inside it.
TEST(TerrainTiles, EachPatternsTileRepeatsWithoutASeam)
{
    for (const char* pattern : {"plain", "ripples", "waves", "trees", "bumps", "ruts"})
    {
        const TerrainKind kind{pattern, {Paint::FromHex("#203040"), Paint::FromHex("#a0b0c0")}, 2, pattern};
        const Picture tile = ContentTools::TerrainTile(kind, Size);
        EXPECT_LE(SeamStep(tile, tile), 3 * InnerStep(tile) + 0.02f) << pattern;
    }
}

// A grass cell with water to its east takes the water's overlay from that side and meets the
// water cell along one line: the two tiles agree across the edge, and the grass cell keeps grass
// on its far side.
TEST(TerrainTiles, TheTwoTilesOfAnEdgeMeetAlongOneLine)
{
    const Picture grass = ContentTools::TerrainTile(Grass, Size);
    const Picture water = ContentTools::TerrainTile(Water, Size);
    const Picture grassSide = Over(grass, ContentTools::TerrainOverlay(Water, ContentTools::East, 0, Size));
    const Picture& waterSide = water;
    EXPECT_LE(SeamStep(grassSide, waterSide), 3 * InnerStep(grassSide) + 0.05f);
    for (int y = 0; y < Size; ++y)
    {
        EXPECT_LT(Difference(grassSide.At(0, y), grass.At(0, y)), 0.01f) << "grass on the far side, row " << y;
        EXPECT_LT(Difference(waterSide.At(Size - 1, y), water.At(Size - 1, y)), 0.01f) << "water, row " << y;
    }
}

// Water north of a grass cell reaches the grass cell east of it only at that cell's north-west
// corner: with the corner's overlay the two meet without a seam; with the side's overlay alone (a
// plain tile beside it) the step across their edge is a seam.
TEST(TerrainTiles, ADiagonalNeighbourNeedsTheCornersOverlayOrTheEdgeShowsASeam)
{
    using namespace ContentTools;
    const Picture grass = TerrainTile(Grass, Size);
    const Picture underWater = Over(grass, TerrainOverlay(Water, North, 0, Size));
    const Picture corner = Over(grass, TerrainOverlay(Water, 0, NorthWest, Size));
    EXPECT_EQ(SeamRows(underWater, corner), 0);
    EXPECT_GT(SeamRows(underWater, grass), 2) << "the planted seam is found";

    const std::pair<int, int> cases[] = {
        {0, 15}, {North, SouthEast | SouthWest}, {North | East, SouthWest}, {North | South, 0}, {15, 0}};
    for (const auto& [sides, corners] : cases)
        EXPECT_EQ(FreeCorners(sides), corners) << sides;
}
