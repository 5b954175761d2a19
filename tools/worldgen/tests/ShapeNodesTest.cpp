/*
 * Checks nodes that draw shapes, coloured noise, scattered points and layered areas, and one that
 * smooths colours. Each test connects inputs by name, calls Process and casts the entry it needs
 * from Outputs. The layer shape node also takes its named colours, and a size that is not
 * connected, from a GraphRun; ShapeRun bundles that run with the data it points to. Random results
 * are checked through properties that must hold for any outcome, such as spacing or bounds, while
 * erosion, blur and smoothing are compared with exact values.
 */
#include "tools/worldgen/Segments/ShapeNodes.h"
#include "tools/worldgen/MapGraph/GraphRunner.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Geodrift::MapGraph;
using Engine::Color32;
using Engine::Vector2Int;

namespace
{
    const Color32 Sea{0, 0, 255, 255};
    const Color32 Sand{250, 220, 120, 255};
    const Color32 Empty{0, 0, 0, 0};

    struct ShapeRun
    {
        // Run is built from Inputs and points to Colors, so both are declared before it. The
        // pointer leads into this very object, so a copy of a ShapeRun would still use the first
        // one's colours.
        ShapeRun() : Run(Inputs, 7) { Run.Colors = &Colors; }

        GraphValues Inputs;
        // The odd alpha of 9 makes it visible whether the fill takes over the named colour's alpha
        // unchanged.
        NamedColorSet Colors{{"sea", Sea}, {"sand", {250, 220, 120, 9}}};
        GraphRun Run;
    };

    // One row: the sea at x = 3 and 4 of a 9 x 1 reference.
    LayerShapeGeneratorNode ErodeNode(ShapeRun& shapes, int32_t erodeIn)
    {
        LayerShapeGeneratorNode node;
        // The returned node keeps this pointer, so the ShapeRun must outlive it.
        node.Run = &shapes.Run;
        node.Id = "band";
        node.m_GenerationMode = ShapeGenerationMode::ErodeFromColor;
        node.m_NamedColorId = "sand";
        node.m_ReferenceColorId = "sea";
        // Without edge noise the band has a fixed width and can be compared cell by cell.
        node.m_EdgeNoiseIntensity = 0.0f;
        node.m_ErodeIn = erodeIn;
        PixelBuffer reference(9, 1, {10, 10, 10, 255});
        // The sea colour with alpha 0, which must still count as reference.
        reference.Set(3, 0, {0, 0, 255, 0});
        reference.Set(4, 0, Sea);
        node.Connect("Reference Texture", reference);
        node.Connect("Size", Vector2Int{9, 1});
        return node;
    }

    // Reads row 0 alone; any alpha other than zero counts as filled.
    std::string Filled(const PixelBuffer& buffer)
    {
        std::string row;
        for (int32_t x = 0; x < buffer.Width(); ++x)
            row += buffer.Get(x, 0).a != 0 ? '#' : '.';
        return row;
    }
} // namespace

TEST(ShapeNodesTest, TheErodedBandReachesTwoEdgeStepsAndKeepsOrLeavesTheReference)
{
    ShapeRun shapes;
    auto whole = ErodeNode(shapes, 0);
    // Marks the mask as wanted, which has to happen before Process.
    whole.ConnectedOutputs.insert("Mask");
    whole.Process();
    const auto shape = std::any_cast<PixelBuffer>(whole.Outputs.at("Layer Shape"));
    // The reference colour matches without its alpha; the fill is the named colour as it stands.
    EXPECT_EQ(Filled(shape), ".######..");
    EXPECT_EQ(shape.Get(1, 0), (Color32{250, 220, 120, 9}));
    const auto mask = std::any_cast<Mask>(whole.Outputs.at("Mask"));
    // The mask is addressed by flat index, which equals x in a buffer of one row: 1 is the band's
    // first cell and 0 lies outside it.
    EXPECT_TRUE(mask.IsMaskedAt(1));
    EXPECT_FALSE(mask.IsMaskedAt(0));

    // Same reach as above, x = 1 to 6, but the reference cells 3 and 4 are left clear.
    auto band = ErodeNode(shapes, 1);
    band.Process();
    EXPECT_EQ(Filled(std::any_cast<PixelBuffer>(band.Outputs.at("Layer Shape"))), ".##..##..");
}

TEST(ShapeNodesTest, ShapeProblemsAreLoggedAndTheEmptyBufferStillGoesOut)
{
    ShapeRun shapes;
    struct Case
    {
        std::string Name;
        // Breaks one setting of an otherwise working node, so the logged message can be traced to
        // it.
        void (*Spoil)(LayerShapeGeneratorNode&);
        std::string Message;
    };
    const Case cases[] = {
        {"no reference", [](LayerShapeGeneratorNode& node) { node.FindInput("Reference Texture")->Connected = false; },
         "[LayerShapeGeneratorNode:band] Reference Texture input is not connected. Connect a composite texture for "
         "Erode mode."},
        {"empty reference", [](LayerShapeGeneratorNode& node) { node.Connect("Reference Texture", PixelBuffer()); },
         "[LayerShapeGeneratorNode:band] Reference Texture is null."},
        {"unknown reference colour", [](LayerShapeGeneratorNode& node) { node.m_ReferenceColorId = "lava"; },
         "[LayerShapeGeneratorNode:band] No valid Reference Color selected for erode mode."},
    };
    for (const auto& c : cases)
    {
        auto node = ErodeNode(shapes, 0);
        c.Spoil(node);
        // A new capture for each case, opened after the node is set up, so it holds what this
        // Process logs.
        Engine::Log::ScopedCapture capture;
        node.Process();
        EXPECT_EQ(capture.Messages(), (std::vector<std::string>{c.Message})) << c.Name;
        EXPECT_EQ(Filled(std::any_cast<PixelBuffer>(node.Outputs.at("Layer Shape"))), ".........") << c.Name;
    }

    // With no run there is neither a size nor a colour list. Both problems are logged, size first,
    // and the buffer falls back to a width of 64.
    LayerShapeGeneratorNode alone;
    alone.Id = "7";
    Engine::Log::ScopedCapture capture;
    alone.Process();
    EXPECT_EQ(capture.Messages(),
              (std::vector<std::string>{
                  "[LayerShapeGeneratorNode:7] Size not connected and no 'Size' input parameter found in graph.",
                  "[LayerShapeGeneratorNode:7] No valid Layer Color selected."}));
    EXPECT_EQ(std::any_cast<PixelBuffer>(alone.Outputs.at("Layer Shape")).Width(), 64);
}

TEST(ShapeNodesTest, NoiseShapesFollowTheSeedTheFillAndTheSwitch)
{
    const auto shape = [](int32_t rngState, float fill, bool off)
    {
        ShapeRun shapes;
        // Size is given as a graph input instead of a connection, and is set after the run was
        // built.
        shapes.Inputs["Size"] = Vector2Int{32, 16};
        LayerShapeGeneratorNode node;
        node.Run = &shapes.Run;
        node.m_NamedColorId = "sea";
        node.m_OutputEmptyShape = off;
        node.SetFillPercentage(fill);
        node.SetScale(4.0f);
        node.Connect("RNG State", rngState);
        node.Process();
        int32_t filled = 0;
        const auto texture = std::any_cast<PixelBuffer>(node.Outputs.at("Layer Shape"));
        for (const auto& pixel : texture.Pixels())
            filled += pixel == Sea ? 1 : 0;
        return filled;
    };
    // The same state must give the same shape; what is compared is the number of filled pixels,
    // not their positions.
    EXPECT_EQ(shape(3, 50.0f, false), shape(3, 50.0f, false));
    EXPECT_GT(shape(3, 50.0f, false), 0);
    EXPECT_LT(shape(3, 50.0f, false), 32 * 16);
    EXPECT_EQ(shape(3, 250.0f, false), 32 * 16); // the fill is clamped to 100 %
    // The switch overrides the fill, so even 100 % leaves nothing drawn.
    EXPECT_EQ(shape(3, 100.0f, true), 0);
}

TEST(ShapeNodesTest, ColouredLayersShareTheNoiseByTheirFills)
{
    PerlinColoredTextureNode two;
    two.SetLayerCount(2);
    two.SetFill1(0.0f);
    two.SetFill2(0.0f);
    // Blurring would mix the two colours and add shades in between.
    two.SetBlurRadius(0);
    two.Connect("Size", Vector2Int{40, 40});
    two.Process();
    const auto texture = std::any_cast<PixelBuffer>(two.Outputs.at("Colored Texture"));
    // Fills of 0 and 0 count as 0.01 each: half the noise range to each colour.
    std::set<uint8_t> shades;
    for (const auto& pixel : texture.Pixels())
        shades.insert(pixel.r);
    // A set shows that both layers occur and that no third shade does.
    EXPECT_EQ(shades, (std::set<uint8_t>{80, 140}));

    PerlinColoredTextureNode clamped;
    clamped.SetLayerCount(9);
    clamped.SetBlurRadius(100);
    clamped.SetBlurPasses(0);
    EXPECT_EQ(clamped.m_LayerCount, 3);
    EXPECT_EQ(clamped.m_BlurRadius, 64);
    EXPECT_EQ(clamped.m_BlurPasses, 1);
    // Writing the field directly bypasses the setter's clamp, so the getter has to clamp again on
    // reading.
    clamped.m_LayerCount = 7;
    EXPECT_EQ(clamped.LayerCount(), 3);
}

TEST(ShapeNodesTest, TheBlurTakesTruncatedMeansOfTheClippedSquare)
{
    PixelBuffer texture(3, 1, {0, 0, 0, 0});
    texture.Set(0, 0, {10, 0, 255, 3});
    PixelBuffer once = texture;
    PerlinColoredTextureNode::ApplyBlur(once, 1, 1);
    // The square is clipped to two cells here: 10 / 2 = 5, 255 / 2 = 127 and 3 / 2 = 1, each
    // rounded down.
    EXPECT_EQ(once.Get(0, 0), (Color32{5, 0, 127, 1}));
    // Three cells: 10 / 3 = 3. The mean uses the values from before the pass; with the blurred 5
    // on the left it would be 5 / 3 = 1.
    EXPECT_EQ(once.Get(1, 0), (Color32{3, 0, 85, 1}));
    EXPECT_EQ(once.Get(2, 0), (Color32{0, 0, 0, 0}));

    // A radius past 64 blurs as 64 does.
    PixelBuffer wide(200, 1, {0, 0, 0, 0});
    wide.Set(0, 0, {255, 255, 255, 255});
    PixelBuffer at64 = wide;
    PerlinColoredTextureNode::ApplyBlur(wide, 100, 1);
    PerlinColoredTextureNode::ApplyBlur(at64, 64, 1);
    EXPECT_EQ(wide.Pixels(), at64.Pixels());
    // At x = 64 the square spans x = 0 to 128, 129 cells, and just includes the lit one; at x = 65
    // it starts at 1 and misses it.
    EXPECT_EQ(wide.Get(64, 0).r, 255 / 129);
    EXPECT_EQ(wide.Get(65, 0).r, 0);

    // A radius of 0 in the node means no blur at all.
    PerlinColoredTextureNode flat;
    flat.m_BlurRadius = 0;
    flat.Connect("Size", Vector2Int{4, 4});
    flat.Process();
    const auto unblurred = std::any_cast<PixelBuffer>(flat.Outputs.at("Colored Texture"));
    for (const auto& pixel : unblurred.Pixels())
        EXPECT_EQ(pixel, flat.m_Color1);
}

TEST(ShapeNodesTest, RandomPointsKeepTheirDistanceAndStopWhenNoCellIsLeft)
{
    RandomPointsWithDistanceNode node;
    node.Connect("Texture", PixelBuffer(10, 10));
    // Clearing y = 0 to 4 opens 50 cells; the rest stay masked, which is why no point may have y
    // of 5 or more.
    Mask free(10, 10);
    for (int32_t x = 0; x < 10; ++x)
        for (int32_t y = 0; y < 5; ++y)
            free.SetMasked({x, y}, false);
    node.Connect("Mask", free);
    node.Connect("Draw Color", Sand);
    // More points than there are open cells, so the node has to stop early.
    node.Connect("Point Count", int32_t{200});
    node.Connect("Radius", int32_t{2});
    node.Process();

    const auto points = std::any_cast<std::vector<Vector2Int>>(node.Outputs.at("Placements"));
    ASSERT_FALSE(points.empty());
    EXPECT_LT(points.size(), 200u);
    const auto texture = std::any_cast<PixelBuffer>(node.Outputs.at("Texture"));
    const auto mask = std::any_cast<Mask>(node.Outputs.at("Mask"));
    for (size_t i = 0; i < points.size(); ++i)
    {
        EXPECT_LT(points[i].y, 5);
        EXPECT_EQ(texture.Get(points[i].x, points[i].y), Sand);
        // These cells were open in the input mask, so the node must have marked them itself.
        EXPECT_TRUE(mask.IsMasked(points[i]));
        for (size_t j = 0; j < i; ++j)
        {
            const int32_t dx = points[i].x - points[j].x;
            const int32_t dy = points[i].y - points[j].y;
            // Compared as squares, 2 * 2 = 4. Points exactly two cells apart are still too close.
            EXPECT_GT(dx * dx + dy * dy, 4);
        }
    }

    RandomPointsWithDistanceNode unmasked;
    // With no draw colour connected the chosen cell is painted clear, which shows against the sea
    // background.
    unmasked.Connect("Texture", PixelBuffer(3, 3, Sea));
    unmasked.Connect("Point Count", int32_t{1});
    unmasked.ConnectedOutputs.insert("Mask");
    unmasked.Process();
    const auto cell = std::any_cast<std::vector<Vector2Int>>(unmasked.Outputs.at("Placements")).at(0);
    EXPECT_EQ(std::any_cast<PixelBuffer>(unmasked.Outputs.at("Texture")).Get(cell.x, cell.y), Empty);
    const auto allFree = std::any_cast<Mask>(unmasked.Outputs.at("Mask"));
    EXPECT_TRUE(allFree.IsMasked(cell));
    // The remainder keeps the neighbour inside the texture: for x = 2 it looks at x = 0.
    EXPECT_FALSE(allFree.IsMasked({(cell.x + 1) % 3, cell.y}));
}

TEST(ShapeNodesTest, AnAreaIsPeeledIntoLayersUnderItsTopEdge)
{
    std::vector<Vector2Int> cells;
    for (int32_t x = 0; x < 5; ++x)
        for (int32_t y = 0; y < 5; ++y)
            cells.push_back({x, y});
    ObjectPlacementNode node;
    node.Connect("Texture", PixelBuffer(5, 5));
    node.Connect("Areas", std::vector<Area>{Area(cells)});
    node.Connect("AreaIndex", int32_t{0});
    node.Process();
    const auto texture = std::any_cast<PixelBuffer>(node.Outputs.at("Texture"));
    // Row y = 4 is the top edge. It takes this colour over its whole length, corners included, in
    // place of the outer layer's.
    const Color32 top{255, 235, 4, 255};
    EXPECT_EQ(texture.Get(2, 4), top);
    EXPECT_EQ(texture.Get(0, 4), top);
    const Color32 outer = texture.Get(0, 0);
    const Color32 middle = texture.Get(1, 1);
    // Layers go by distance from the area's border: (0, 0) and (4, 2) lie on it, (1, 1) and (3, 2)
    // one step in, (2, 2) two steps in.
    const Color32 core = texture.Get(2, 2);
    EXPECT_EQ(outer.a, 128);
    EXPECT_EQ(texture.Get(4, 2), outer);
    EXPECT_EQ(texture.Get(3, 2), middle);
    EXPECT_NE(outer, middle);
    EXPECT_NE(middle, core);
    EXPECT_NE(outer, core);

    ObjectPlacementNode outside;
    outside.Connect("Texture", PixelBuffer(5, 5));
    outside.Connect("Areas", std::vector<Area>{Area(cells)});
    // There is one area, so index 1 is already past the end.
    outside.Connect("AreaIndex", int32_t{1});
    EXPECT_THROW(outside.Process(), std::out_of_range);
}

TEST(ShapeNodesTest, SmoothingPullsColouredCellsTowardTheirColouredNeighbours)
{
    PixelBuffer texture(3, 1, {0, 0, 0, 255});
    texture.Set(1, 0, {255, 255, 255, 255});
    texture.Set(2, 0, {0, 0, 0, 0});
    SmoothTextureColorsNode node;
    node.Connect("Texture", texture);
    node.Connect("Iterations", int32_t{1});
    node.Connect("Strength", 50.0f);
    node.Process();
    const auto smoothed = std::any_cast<PixelBuffer>(node.Outputs.at("Texture"));
    // The white cell's only coloured neighbour is black: halfway is 128 (127.5, half to even).
    EXPECT_EQ(smoothed.Get(1, 0).r, 128);
    // The black cell's neighbour is white; the sums start with an alpha of 1, so alpha 2 / 1
    // clamps to full.
    EXPECT_EQ(smoothed.Get(0, 0), (Color32{128, 128, 128, 255}));
    // A clear cell is left alone.
    EXPECT_EQ(smoothed.Get(2, 0), (Color32{0, 0, 0, 0}));

    // Left and right neighbours come from the adjacent row at the edges.
    PixelBuffer rows(2, 2, {0, 0, 0, 0});
    rows.Set(1, 0, {200, 0, 0, 255});
    rows.Set(0, 1, {100, 0, 0, 255});
    // Neighbours are found by flat index: (1, 0) is 1, so its right neighbour is 2, the cell (0,
    // 1) with red 100. The other neighbours are clear and do not count.
    const Engine::Color average = SmoothTextureColorsNode::GetAverageNeighborColor(rows, rows, 1, 0, nullptr);
    EXPECT_FLOAT_EQ(average.r, 100.0f / 255.0f);
    // Without a coloured neighbour the cell keeps its colour of this round.
    PixelBuffer lone(2, 1, {0, 0, 0, 0});
    lone.Set(0, 0, {200, 0, 0, 255});
    const PixelBuffer thisRound(2, 1, {50, 0, 0, 255});
    // The first buffer supplies the neighbours and the second the fallback, so the result is 50
    // and not the 200 stored in the first.
    const Engine::Color none = SmoothTextureColorsNode::GetAverageNeighborColor(lone, thisRound, 0, 0, nullptr);
    EXPECT_FLOAT_EQ(none.r, 50.0f / 255.0f);
}
