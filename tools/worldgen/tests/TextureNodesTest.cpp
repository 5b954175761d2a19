/*
 * Runs graph nodes and a circle helper on tiny inputs with results worked out by hand. A node is
 * driven by connecting named inputs, calling Process and reading a named output with
 * std::any_cast, which throws unless the stored type matches exactly.
 */
#include "tools/worldgen/MapGraph/TextureNodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Geodrift::MapGraph;

TEST(TextureNodesTest, FloatsBecomeIntsHalfToEven)
{
    struct Case
    {
        float Value;
        int32_t Int;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Infinities and 3e9 do not fit
    // an int32_t and are expected as its minimum, whatever their sign.
    const Case cases[] = {{2.5f, 2},
                          {3.5f, 4},
                          {-2.5f, -2},
                          {0.49f, 0},
                          {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::min()},
                          {-std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::min()},
                          {3e9f, std::numeric_limits<int32_t>::min()}};
    for (const auto& c : cases)
    {
        FloatToIntNode node;
        node.Connect("Float", c.Value);
        node.Process();
        EXPECT_EQ(std::any_cast<int32_t>(node.Outputs.at("Int")), c.Int) << c.Value;
    }
    IntToFloatNode back;
    back.Connect("Int", int32_t{7});
    back.Process();
    EXPECT_EQ(std::any_cast<float>(back.Outputs.at("Float")), 7.0f);
}

TEST(TextureNodesTest, AlphaComesFromTheRedOfTheAlphaTexture)
{
    ChangeTextureAlphaNode node;
    node.Connect("Texture", PixelBuffer(2, 1, {1, 2, 3, 255}));
    node.Connect("Alpha Texture", PixelBuffer(2, 1, {10, 20, 30, 255}));
    node.Process();
    const auto result = std::any_cast<PixelBuffer>(node.Outputs.at("Texture"));
    // The 10 is the mask's red; its green, blue and alpha play no part.
    EXPECT_EQ(result.Get(1, 0), (Engine::Color32{1, 2, 3, 10}));

    ChangeTextureAlphaNode smaller;
    smaller.Connect("Texture", PixelBuffer(2, 1));
    smaller.Connect("Alpha Texture", PixelBuffer(1, 1));
    EXPECT_THROW(smaller.Process(), std::out_of_range);
}

TEST(TextureNodesTest, StampsCoverInOrderAndStayInside)
{
    MultiStampNode node;
    node.Connect("Texture", PixelBuffer(3, 1, {0, 0, 0, 255}));
    PixelBuffer red(2, 1, {255, 0, 0, 255});
    PixelBuffer blue(1, 1, {0, 0, 255, 255});
    PixelBuffer clear(1, 1, {9, 9, 9, 0});
    node.Connect("Stamps", std::vector<PixelBuffer>{red, blue, clear});
    // Red is two wide at x = 2 of a three-wide texture, so its second column falls outside and is
    // dropped. Blue then covers it, and the stamp with alpha 0 leaves (0, 0) black.
    node.Connect("Offsets", std::vector<Engine::Vector2Int>{{2, 0}, {2, 0}, {0, 0}});
    node.Process();
    const auto result = std::any_cast<PixelBuffer>(node.Outputs.at("Texture"));
    EXPECT_EQ(result.Get(0, 0), (Engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(result.Get(2, 0), (Engine::Color32{0, 0, 255, 255}));
}

TEST(TextureNodesTest, TheCircleHoldsTheCellsWithinItsRadius)
{
    // Indexes are y * width + x, so 4 is the cell (0, 1).
    EXPECT_EQ(GetIndexesInCircle({0, 0}, 1, 4, 4), (std::vector<int32_t>{0, 1, 4}));
    EXPECT_EQ(GetIndexesInCircle({1, 1}, 1, 3, 3).size(), 5u);
}
