#include "tools/content/TerrainTiles.h"

#include <gtest/gtest.h>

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

    float InnerStep(const Picture& tile)
    {
        float inner = 0;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x + 1 < Size; ++x)
                inner += Difference(tile.At(x, y), tile.At(x + 1, y));
        return inner / (Size * (Size - 1));
    }

    const TerrainKind Grass{"grass", {Paint::FromHex("#2f5e22"), Paint::FromHex("#6aa844")}, 2, "plain"};
    const TerrainKind Water{"water", {Paint::FromHex("#173a78"), Paint::FromHex("#9cc8ee")}, 2, "waves"};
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

// A grass cell whose east side blends into water meets the water cell whose west side blends into
// grass along one line: the two tiles agree across the edge, and each keeps its own terrain on
// its far side.
TEST(TerrainTiles, TheTwoTilesOfAnEdgeMeetAlongOneLine)
{
    const Picture grass = ContentTools::TerrainTile(Grass, Size);
    const Picture water = ContentTools::TerrainTile(Water, Size);
    const Picture grassSide = ContentTools::TerrainEdgeTile(Grass, Water, ContentTools::East, true, Size);
    const Picture waterSide = ContentTools::TerrainEdgeTile(Water, Grass, ContentTools::West, false, Size);
    EXPECT_LE(SeamStep(grassSide, waterSide), 3 * InnerStep(grassSide) + 0.05f);
    for (int y = 0; y < Size; ++y)
    {
        EXPECT_LT(Difference(grassSide.At(0, y), grass.At(0, y)), 0.01f) << "grass on the far side, row " << y;
        EXPECT_LT(Difference(waterSide.At(Size - 1, y), water.At(Size - 1, y)), 0.01f) << "water, row " << y;
    }
}
