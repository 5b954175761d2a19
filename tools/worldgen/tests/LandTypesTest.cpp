/*
 * Tests how biomes spread over land, how areas and tiles are coloured, and how the land type graph
 * is fed. The biome tests describe a map one cell high with two strings: Layout turns them into
 * region and land textures, Biome assigns definitions, and Grow runs the mask task and returns the
 * resulting row of colours. These helpers share one scene, so Layout has to come first. The other
 * tests call the drawing helpers, the tile randomizer and the land type task directly, with a
 * scripted random source and a registered graph in place of real ones.
 */
#include "tools/worldgen/Placement/LandTypes.h"
#include "tools/worldgen/MapGraph/GraphRunner.h"
#include "tools/worldgen/Placement/MapRegions.h"
#include "tools/worldgen/WorldGraph/WorldGraph.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Tilemap.h"
#include "framework/Core/Randomization/IRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Color32;
using Engine::Vector2Int;
using namespace Geodrift::WorldGraph;
using namespace Geodrift::Experiments::DovenForge::Scripts;
using Geodrift::MapGraph::Area;
using Geodrift::MapGraph::PixelBuffer;

namespace
{
    constexpr Color32 Red{200, 0, 0, 255};
    constexpr Color32 Blue{0, 0, 200, 255};
    constexpr Color32 Clear{0, 0, 0, 0};

    // A row of cells: each region owns the cells its letter marks, land is every cell but '~'.
    class BiomeTest : public ::testing::Test
    {
    protected:
        // Both strings must have the same length, since landRow is indexed by the width of
        // regionsRow. Each call starts with a new graph, so biomes must be assigned after it and
        // not before.
        void Layout(const std::string& regionsRow, const std::string& landRow)
        {
            const auto width = static_cast<int32_t>(regionsRow.size());
            m_Scene.Graph = std::make_shared<WorldGraph>();
            m_Scene.RuntimeData.Size = {width, 1};
            m_Scene.RuntimeData.Setup = std::make_shared<WorldGraphSetup>();
            // The colour for regions without a biome; it differs from Red and Blue so that a test
            // can tell the fallback apart.
            m_Scene.RuntimeData.Setup->BiomesColorPalette = {{9, 9, 9, 255}};
            // Opaque black stands for cells that belong to no region. Region colours have 50 in
            // green and blue, so they cannot match it.
            auto regions = PixelBuffer(width, 1, {0, 0, 0, 255});
            auto land = PixelBuffer(width, 1, {0, 0, 0, 0});
            for (int32_t x = 0; x < width; ++x)
            {
                if (landRow[static_cast<size_t>(x)] != '~')
                    land.Set(x, 0, {1, 1, 1, 255});
                const char letter = regionsRow[static_cast<size_t>(x)];
                if (letter != '.')
                    regions.Set(x, 0, RegionNamed(letter)->Color);
            }
            m_Scene.RuntimeData.Output.SetRegionsShape(ToTexture(regions));
            m_Scene.RuntimeData.Output.SetBasicLandTypesMap(ToTexture(land));
        }

        // Finds the region for a letter or creates it, so Layout and Biome refer to the same node.
        // New nodes are appended, which makes the order of first use the order of the regions, and
        // that order settles ties between growing biomes. The graph shares ownership, so the
        // returned pointer stays valid while the graph keeps the node.
        RegionGraphNode* RegionNamed(char letter)
        {
            for (auto* region : m_Scene.Graph->Regions())
                if (region->Guid == std::string(1, letter))
                    return region;
            auto node = std::make_shared<RegionGraphNode>();
            node->Guid = std::string(1, letter);
            // 'A' becomes 0 and 'B' 1. The colour below uses the letter's code itself, 65 and 66,
            // which gives each letter its own region colour.
            node->NodeId = letter - 'A';
            node->Color = {static_cast<uint8_t>(letter), 50, 50, 255};
            m_Scene.Graph->Nodes.push_back(node);
            m_Scene.NodeCreated(node.get());
            return node.get();
        }

        // Stores the pointer alone, so the definition must outlive the runs; the tests use the
        // fixture's members. A letter absent from the layout would create a region without any
        // cells.
        void Biome(char letter, const BiomeDefinition* biome)
        {
            m_Scene.RuntimeData[RegionNamed(letter)].BiomeDefinition = biome;
        }

        // Calls the mask generation directly, without a runner, and reads the one row of the shape
        // it leaves in the scene's output.
        std::vector<Color32> Grow()
        {
            GenerateBiomeMaskTask task(&m_Scene);
            task.GenerateMask(nullptr, m_Scene.RuntimeData);
            const auto& shape = *m_Scene.RuntimeData.Output.BiomeShape();
            std::vector<Color32> row;
            for (int32_t x = 0; x < shape.Width(); ++x)
                row.push_back(shape.Pixel(x, 0));
            return row;
        }

        WorldGraphScene m_Scene;
        BiomeDefinition m_Red{"", Red};
        BiomeDefinition m_Blue{"", Blue};
    };
} // namespace

TEST_F(BiomeTest, GrowingBiomesMeetAndTheEarlierRegionTakesATiedCell)
{
    // A starts at cell 0 and B at cell 4. The first pass adds cell 1 to A and cell 3 to B, which
    // leaves cell 2 between them.
    Layout("A...B", ".....");
    Biome('A', &m_Red);
    Biome('B', &m_Blue);
    // The middle cell is on both outlines in the second pass: A comes first; B's area takes it in
    // too without recolouring it.
    EXPECT_EQ(Grow(), (std::vector<Color32>{Red, Red, Red, Blue, Blue}));
    // The definitions are also collected as input for later use, in region order.
    EXPECT_EQ(m_Scene.RuntimeData.Input.BiomeDefinitions, (std::vector<const BiomeDefinition*>{&m_Red, &m_Blue}));
}

TEST_F(BiomeTest, ARegionWithoutBiomeTakesThePalettesFirstColourAndGrowsOnlyOverLand)
{
    // The land beyond the water is out of reach: the growth ends when a pass adds nothing.
    Layout(".A..", "..~.");
    // From cell 1 the region reaches cell 0, but cell 2 is water and stays clear, and so does cell
    // 3 behind it.
    EXPECT_EQ(Grow(), (std::vector<Color32>{{9, 9, 9, 255}, {9, 9, 9, 255}, Clear, Clear}));
}

TEST_F(BiomeTest, LandAlreadyCoveredIsReturnedAsPainted)
{
    // Both land cells already belong to a region, so there is nothing to grow into and the water
    // cell stays clear.
    Layout("AB.", "..~");
    Biome('A', &m_Red);
    Biome('B', &m_Blue);
    EXPECT_EQ(Grow(), (std::vector<Color32>{Red, Blue, Clear}));
}

TEST_F(BiomeTest, WithoutRegionsTheBiomeShapeStaysClear)
{
    // All three cells are land that no region can ever cover, so the growth must not wait for the
    // land to be full.
    Layout("...", "...");
    EXPECT_EQ(Grow(), (std::vector<Color32>{Clear, Clear, Clear}));
}

TEST(LandTypesExtensionsTest, MinAndMaxByKeepTheFirstMinimumAndTheLastMaximum)
{
    const std::vector<std::pair<int, char>> mins{{3, 'a'}, {1, 'b'}, {1, 'c'}};
    // Ties are resolved differently by the two helpers: of the two entries with 1 the earlier 'b'
    // is returned, while of the two with 5 below it is the later 'c'.
    EXPECT_EQ(Extensions::GetMinBy(mins, [](const auto& p) { return p.first; }).second, 'b');
    const std::vector<std::pair<int, char>> maxes{{5, 'a'}, {2, 'b'}, {5, 'c'}};
    EXPECT_EQ(Extensions::GetMaxBy(maxes, [](const auto& p) { return p.first; }).second, 'c');
    // An empty list has no element to return and is answered with an exception.
    EXPECT_THROW(Extensions::GetMinBy(std::vector<int>{}, [](int v) { return v; }), std::invalid_argument);
}

TEST(LandTypesExtensionsTest, BlendedDrawingMixesByTheColoursAlpha)
{
    PixelBuffer buffer(2, 1, {0, 0, 0, 0});
    buffer.Set(1, 0, {10, 20, 30, 40});
    // At alpha 255 the new colour replaces the pixel completely; at alpha 0 below the old pixel
    // survives, its own alpha of 40 included.
    Extensions::DrawArea(buffer, Area({{0, 0}}), {200, 100, 0, 255}, true);
    Extensions::DrawArea(buffer, Area({{1, 0}}), {250, 250, 250, 0}, true);
    EXPECT_EQ(buffer.Get(0, 0), (Color32{200, 100, 0, 255}));
    EXPECT_EQ(buffer.Get(1, 0), (Color32{10, 20, 30, 40}));
    // Areas and colours are paired by index and drawn in turn. Both areas contain (1, 0), so the
    // later Blue overwrites Red there.
    Extensions::DrawAreas(buffer, {Area({{0, 0}, {1, 0}}), Area({{1, 0}})}, {Red, Blue});
    EXPECT_EQ(buffer.Get(0, 0), Red);
    EXPECT_EQ(buffer.Get(1, 0), Blue);
}

TEST(LandTypesExtensionsTest, TileColoursAreDrawnByTheirWeights)
{
    // Replays the listed numbers for float ranges and ignores the bounds asked for. Draws must
    // hold an entry for each such call, because front() on an empty vector is undefined.
    class Scripted final : public Korvel::Framework::Core::Randomization::IRandom
    {
    public:
        std::vector<float> Draws;
        float Value() override { return 0.0f; }
        int32_t Next() override { return 0; }
        int32_t Range(int32_t from, int32_t) override { return from; }
        float Range(float, float) override
        {
            const float next = Draws.front();
            Draws.erase(Draws.begin());
            return next;
        }
    };
    Engine::Testing::HeadlessRuntime runtime;
    auto* object = Engine::SceneObject::Create("Tiles");
    auto* tilemap = object->AddComponent<Engine::World2D::Tilemap>();
    const auto tile = std::make_shared<Engine::World2D::Tile>();
    for (int32_t x = 0; x < 4; ++x)
        tilemap->SetTile({x, 0, 0}, tile);
    auto* randomizer = object->AddComponent<GeodriftGridColorRandomizer>();
    randomizer->tilemap = tilemap;
    const Engine::Color first(1, 0, 0, 1), second(0, 1, 0, 1), third(0, 0, 1, 1);
    // The running totals are 1, 1 and 4. Draws below 1 pick the first colour, the second has no
    // width at all, and the third covers 1 up to 4.
    randomizer->colorWeights = {{first, 1.0f}, {second, 0.0f}, {third, 3.0f}};
    Scripted random;
    // One draw for each of the four tiles, in order of x. 1.0 sits exactly on a boundary and falls
    // to the third colour, passing over the one with weight zero.
    random.Draws = {0.5f, 1.0f, 3.9f, 4.0f};
    randomizer->random = &random;
    randomizer->RandomizeColors();
    EXPECT_EQ(tilemap->GetColor({0, 0, 0}), first);
    EXPECT_EQ(tilemap->GetColor({1, 0, 0}), third);
    EXPECT_EQ(tilemap->GetColor({2, 0, 0}), third);
    // A draw of the whole total matches no colour.
    EXPECT_EQ(tilemap->GetColor({3, 0, 0}), Engine::Color::White());

    Engine::Log::ScopedCapture capture;
    // The scripted draws are used up by now, so a total of zero has to be noticed before a number
    // is drawn.
    randomizer->colorWeights = {{first, 0.0f}};
    randomizer->RandomizeColors();
    EXPECT_TRUE(capture.Contains("Total weight must be greater than zero."));
}

TEST(LandTypesTaskTest, TheLandTypeGraphGetsTheRegionsAndItsSettingsAndMayLeaveTheMapAsItWas)
{
    Geodrift::MapGraph::GraphLibrary library;
    Geodrift::MapGraph::GraphValues seen;
    // Captured by reference, so switching it off later makes the same registered graph finish
    // without an output.
    bool answer = true;
    library.Register("land",
                     [&seen, &answer](Geodrift::MapGraph::GraphRun& run)
                     {
                         seen["OutlineWidth"] = run.Input<int32_t>("OutlineWidth");
                         seen["Water"] = run.Input<Color32>("LandTypeWaterColor");
                         seen["Shape"] = run.Input<PixelBuffer>("WalkableShape");
                         if (answer)
                             run.SetOutput("BasicLandTypesMap", PixelBuffer(2, 1, Red));
                     });
    Geodrift::MapGraph::GraphRunner runner(library);
    WorldGraphScene scene;
    scene.RuntimeData.Size = {2, 1};
    scene.RuntimeData.Setup = std::make_shared<WorldGraphSetup>();
    scene.RuntimeData.Setup->BiomeMapGraph = "land";
    scene.RuntimeData.Setup->LandTypeWaterColor = Engine::Color(0.0f, 0.5f, 1.0f, 1.0f);
    // The regions shape is a precondition: it has not been set yet, and the task throws instead of
    // running the graph.
    EXPECT_THROW(GenerateBasicLandTypesMapTask::PreProcessBasicLandTypes(runner, scene), std::logic_error);

    scene.RuntimeData.Output.SetRegionsShape(ToTexture(PixelBuffer(2, 1, Blue)));
    GenerateBasicLandTypesMapTask::PreProcessBasicLandTypes(runner, scene);
    // The test sets no width, so 10 is the value the graph receives by default.
    EXPECT_EQ(std::any_cast<int32_t>(seen["OutlineWidth"]), 10);
    // The float colour is converted to bytes with rounding: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(std::any_cast<Color32>(seen["Water"]), (Color32{0, 128, 255, 255}));
    EXPECT_EQ(std::any_cast<PixelBuffer>(seen["Shape"]).Get(1, 0), Blue);
    const auto map = scene.RuntimeData.Output.BasicLandTypesMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Pixel(0, 0), Red);

    answer = false;
    GenerateBasicLandTypesMapTask::PreProcessBasicLandTypes(runner, scene);
    // A graph that sets no map is not an error. The output still holds the very same texture as
    // before, not a copy or null.
    EXPECT_EQ(scene.RuntimeData.Output.BasicLandTypesMap(), map);
}
