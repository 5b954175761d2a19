/*
 * Tests the world graph and the per-node runtime data a scene keeps beside it: id assignment,
 * walking from region to region, change notices, areas cut from a coloured image, and the colour
 * palette. The fixture adds a node to the graph and then reports it to the scene, which creates
 * the runtime entry for it. Region connections are found by following directed edges through
 * connection nodes, while areas are found by matching pixels to node colours. The configuration is
 * a shared instance loaded from a folder that is static state, so its test also has to leave that
 * folder usable.
 */
#include "tools/worldgen/WorldGraph/WorldGraph.h"
#include "tools/worldgen/WorldGraph/GraphColors.h"
#include "tools/worldgen/WorldGraph/RuntimeGraphData.h"
#include "tools/worldgen/WorldGraph/WorldGraphConfig.h"

#include "engine/core/ColorHsv.h"
#include "engine/log/Log.h"
#include "framework/Core/Randomization/SeedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Geodrift::WorldGraph;

namespace
{
    class WorldGraphTest : public ::testing::Test
    {
    protected:
        WorldGraphTest() { m_Scene.Graph = std::make_shared<WorldGraph>(); }

        // The guid and id are set before the scene hears of the node, so they are in place when
        // its entry is made. The graph's list shares ownership; the raw pointer returned is for
        // use while the node still exists.
        template <typename T> T* Add(const std::string& guid, int32_t id = 0)
        {
            auto node = std::make_shared<T>();
            node->Guid = guid;
            node->NodeId = id;
            m_Scene.Graph->Nodes.push_back(node);
            m_Scene.NodeCreated(node.get());
            return node.get();
        }

        WorldGraph& Graph() { return *m_Scene.Graph; }

        WorldGraphScene m_Scene;
    };
} // namespace

TEST_F(WorldGraphTest, NewIdsFillTheFirstGap)
{
    struct Case
    {
        std::vector<int32_t> Ids;
        int32_t Next;
    };
    // The smallest unused id from 0 upwards is taken, in place of the highest plus one: {0, 2}
    // gives 1 and {5, 7} gives 0.
    const Case cases[] = {{{0, 2}, 1}, {{0, 1}, 2}, {{5, 7}, 0}, {{}, 0}};
    for (const auto& c : cases)
    {
        WorldGraph graph;
        for (const int32_t id : c.Ids)
        {
            auto region = std::make_shared<RegionGraphNode>();
            region->NodeId = id;
            graph.Nodes.push_back(region);
        }
        // Regions and connections are numbered separately. This node makes the next connection id
        // 1 in each case, even where a region already has that id, and it does not take 0 from the
        // empty region list.
        graph.Nodes.push_back(std::make_shared<ConnectionGraphNode>());
        EXPECT_EQ(graph.GetNewRegionNodeId(), c.Next);
        EXPECT_EQ(graph.GetNewConnectionNodeId(), 1);
    }
}

TEST_F(WorldGraphTest, TheIndexersMakeAMissingEntryWithItsDefaults)
{
    // This node is in no graph and was never announced to the scene, so the entry can only come
    // from the indexer.
    RegionGraphNode stray;
    auto& entry = m_Scene.RuntimeData[&stray];
    EXPECT_EQ(entry.Node, &stray);
    // A position of negative infinity cannot be confused with a real place such as (0, 0).
    EXPECT_TRUE(std::isinf(entry.Position.x) && entry.Position.x < 0);
    EXPECT_TRUE(std::isinf(entry.Position.y) && entry.Position.y < 0);
    EXPECT_EQ(entry.FillPercentageParameter, 0.5f);
    EXPECT_EQ(entry.GeneralSeed, 0);
    // Asking again returns the same object, so reading through the indexer adds an entry at most
    // once per node.
    EXPECT_EQ(&m_Scene.RuntimeData[&stray], &entry);
    EXPECT_EQ(m_Scene.RuntimeData.Input.RegionData.size(), 1u);

    ConnectionGraphNode gate;
    EXPECT_EQ(m_Scene.RuntimeData[&gate].BorderSize, 1);
    EXPECT_EQ(m_Scene.RuntimeData[&gate].ChokePointPositionAlongConnection, 0.5f);
    EXPECT_EQ(m_Scene.RuntimeData[&gate].InteractableId, -1);
}

TEST_F(WorldGraphTest, RegionConnectionsFollowChainsOfConnectionNodes)
{
    auto* a = Add<RegionGraphNode>("A", 0);
    auto* b = Add<RegionGraphNode>("B", 1);
    auto* d = Add<RegionGraphNode>("D", 2);
    auto* c = Add<ConnectionGraphNode>("C", 0);
    auto* e = Add<ConnectionGraphNode>("E", 1);
    Graph().AddEdge(*a, *c);
    Graph().AddEdge(*c, *e);
    Graph().AddEdge(*e, *b);
    Graph().AddEdge(*a, *b);
    auto* gone = Add<RegionGraphNode>("Gone", 3);
    Graph().AddEdge(*a, *gone);
    // The edge to the removed node stays behind, and it is what yields the third link, with no
    // target.
    Graph().RemoveNode(gone);

    const auto links = m_Scene.GetRegionConnections(a);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].To, b);
    // The chain runs A, C, E, B. The link reports the data of the last connection node before the
    // region, here E and not C. The direct edge from A to B passes no connection node, so its data
    // is null.
    EXPECT_EQ(links[0].Connection, &m_Scene.RuntimeData[e]);
    EXPECT_EQ(links[1].To, b);
    EXPECT_EQ(links[1].Connection, nullptr);
    EXPECT_EQ(links[2].To, nullptr);
    EXPECT_EQ(links[2].Connection, nullptr);
    // Edges are directed.
    EXPECT_TRUE(m_Scene.GetRegionConnections(b).empty());
    EXPECT_TRUE(m_Scene.GetRegionConnections(d).empty());
}

TEST_F(WorldGraphTest, AConnectionWithoutAnEdgeOrAChainThatLoopsIsAnError)
{
    auto* a = Add<RegionGraphNode>("A");
    auto* c = Add<ConnectionGraphNode>("C", 0);
    Graph().AddEdge(*a, *c);
    // A connection node that leads nowhere is an error, unlike an edge to a removed region, which
    // gives a link with a null target.
    EXPECT_THROW(m_Scene.GetRegionConnections(a), std::logic_error);

    auto* e = Add<ConnectionGraphNode>("E", 1);
    // C and E now lead to each other, so no region is ever reached. The walk has to notice this
    // and throw, or it would never end.
    Graph().AddEdge(*c, *e);
    Graph().AddEdge(*e, *c);
    EXPECT_THROW(m_Scene.GetRegionConnections(a), std::logic_error);
}

TEST_F(WorldGraphTest, NodesKeepOneEntryEachAsTheyComeAndGo)
{
    auto* a = Add<RegionGraphNode>("A");
    auto* c = Add<ConnectionGraphNode>("C");
    EXPECT_EQ(m_Scene.RuntimeData.Input.RegionData.size(), 1u);
    EXPECT_EQ(m_Scene.RuntimeData.Input.ConnectionData.size(), 1u);
    // This drops only the runtime entry. The node itself stays in the graph's list, so the
    // pointers remain valid here.
    m_Scene.NodeRemoved(a);
    m_Scene.NodeRemoved(c);
    // Null is accepted and changes nothing.
    m_Scene.NodeRemoved(nullptr);
    EXPECT_TRUE(m_Scene.RuntimeData.Input.RegionData.empty());
    EXPECT_TRUE(m_Scene.RuntimeData.Input.ConnectionData.empty());
}

TEST_F(WorldGraphTest, OutputChangesAreAnnouncedExceptTheSilentOnes)
{
    auto& output = m_Scene.RuntimeData.Output;
    std::vector<std::string> seen;
    output.PropertyChanged.Add(
        [&seen](const OutputData*, const OutputPropertyChangedEventArgs& args)
        { seen.push_back(args.PropertyName + (args.ChangeType == PropertyChangeType::SoftChange ? " soft" : "")); });
    const auto texture = std::make_shared<Engine::Render::PixelImage>(2, 2);
    output.SetBiomeShape(texture);
    // A soft change is announced under the same property name as a normal one; listeners tell them
    // apart by ChangeType.
    output.SetRegionShapeSoft(texture);
    // Neither of these two writes by name reaches the listener. The checks below show that
    // PlacementsShape takes the texture this way, while RoadsShape stays null.
    output.SetPropertyWithoutNotify("RoadsShape", texture);
    output.SetPropertyWithoutNotify("PlacementsShape", texture);
    EXPECT_EQ(seen, (std::vector<std::string>{"BiomeShape", "RegionsShape soft"}));
    EXPECT_EQ(output.RoadsShape(), nullptr);
    EXPECT_EQ(output.PlacementsShape(), texture);
}

TEST_F(WorldGraphTest, AreasAndTheWalkableShapeComeFromTheRegionsShape)
{
    auto* a = Add<RegionGraphNode>("A", 1);
    auto* b = Add<RegionGraphNode>("B", 0);
    a->Color = {255, 0, 0, 255};
    b->Color = {0, 0, 255, 255};
    auto shape = std::make_shared<Engine::Render::PixelImage>(3, 1, Engine::Color32{0, 0, 0, 255});
    shape->SetPixel(0, 0, a->Color);
    shape->SetPixel(2, 0, b->Color);
    m_Scene.RuntimeData.Output.SetRegionsShape(shape);

    // The areas come back in the order of the nodes passed in, not by NodeId: A has id 1 and is
    // still first. The black pixel in the middle belongs to no area.
    const auto areas = m_Scene.RuntimeData.ExtractAreas({a, b});
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].Cells(), (std::vector<Engine::Vector2Int>{{0, 0}}));
    EXPECT_EQ(areas[1].Cells(), (std::vector<Engine::Vector2Int>{{2, 0}}));
    // The blue pixel now has no node with its colour. A coloured cell without an owner is an
    // error, whereas black is accepted as background.
    EXPECT_THROW(m_Scene.RuntimeData.ExtractAreas({a}), std::logic_error);

    // The setup must be in place before the next call, which passes no colour and so takes the
    // walkable colour from it.
    m_Scene.RuntimeData.Setup = std::make_shared<WorldGraphSetup>();
    m_Scene.RuntimeData.Setup->LandTypeWalkableColor = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    const auto walkable = m_Scene.RuntimeData.GetWalkableShape(std::nullopt, 0.5f);
    // The second argument lowers the alpha: 0.5 leaves half of 255, rounded up to 128, and the 0.0
    // below leaves the full 255. Black cells become fully transparent.
    EXPECT_EQ(walkable->Pixel(0, 0), (Engine::Color32{0, 255, 0, 128}));
    EXPECT_EQ(walkable->Pixel(1, 0), (Engine::Color32{0, 0, 0, 0}));
    EXPECT_EQ(m_Scene.RuntimeData.GetWalkableShape(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f)->Pixel(2, 0),
              (Engine::Color32{255, 255, 255, 255}));
}

TEST_F(WorldGraphTest, ColoursConvertAndCompareWithinTolerance)
{
    // Channels are clamped to 0 to 1 before scaling, so 2.0 gives 255 and -1.0 gives 0. 0.5 * 255
    // = 127.5 rounds to 128.
    EXPECT_EQ(GraphColors::ToColor32(Engine::Color(0.5f, 2.0f, -1.0f, 1.0f)), (Engine::Color32{128, 255, 0, 255}));
    EXPECT_TRUE(GraphColors::Equal(GraphColors::ToColor({10, 20, 30, 255}), GraphColors::ToColor({10, 20, 30, 255})));
    // One step in blue is 1/255, about 0.004, and the tolerance must be smaller than that to keep
    // neighbouring byte colours apart.
    EXPECT_FALSE(GraphColors::Equal(GraphColors::ToColor({10, 20, 30, 255}), GraphColors::ToColor({10, 20, 31, 255})));
}

TEST_F(WorldGraphTest, ThePaletteHoldsEverySaturationAndValueStepButTheLast)
{
    WorldGraphConfig config;
    Korvel::Framework::Core::Randomization::SeedRandom random(4);
    // Three steps each for saturation and value, with the last of both left out, make 2 * 2 blocks
    // of 6 hues, or 24 colours.
    config.GenerateDistinctColors(6, 3, 3, &random);
    ASSERT_EQ(config.RegionPalette.size(), 24u);
    // Saturation changes slowest and value next. The steps are 1 and 2/3; the omitted one is 1/3,
    // which would give the palest and darkest colours.
    const float steps[4][2] = {{1.0f, 1.0f}, {1.0f, 2.0f / 3.0f}, {2.0f / 3.0f, 1.0f}, {2.0f / 3.0f, 2.0f / 3.0f}};
    std::vector<float> hues;
    for (size_t block = 0; block < 4; ++block)
        for (size_t i = 0; i < 6; ++i)
        {
            const auto hsv = Engine::ColorHsv::RGBToHSV(config.RegionPalette[block * 6 + i]);
            EXPECT_NEAR(hsv.s, steps[block][0], 1e-5f);
            EXPECT_NEAR(hsv.v, steps[block][1], 1e-5f);
            // The first block records the hues, and the later blocks must repeat them in the same
            // order. The hues are drawn once, not per block.
            if (block == 0)
                hues.push_back(hsv.h);
            else
                EXPECT_NEAR(hsv.h, hues[i], 1e-5f);
        }
    // The draw may shift hues, yet no two may come close. The plain difference does not wrap round
    // the colour circle, so closeness across its end is not checked.
    for (size_t i = 0; i < hues.size(); ++i)
        for (size_t j = i + 1; j < hues.size(); ++j)
            EXPECT_GT(std::fabs(hues[i] - hues[j]), 0.1f);

    // With a single saturation step, the only one is also the last, so nothing is produced. The 24
    // earlier colours are gone as well, since each call replaces the palette.
    config.GenerateDistinctColors(6, 1, 3, &random);
    EXPECT_TRUE(config.RegionPalette.empty());
}

TEST(WorldGraphConfigTest, TheConfigurationIsReadOnceFromTheResourcesFolder)
{
    WorldGraphConfig::SetResourcesFolder(std::string(ZELVAN_SOURCE_DIR) + "/tools/worldgen/resources");
    auto* config = WorldGraphConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->RegionPalette.size(), 6u);
    EXPECT_EQ(GraphColors::ToColor32(config->RegionPalette[0]), (Engine::Color32{0xD0, 0x40, 0x40, 255}));
    EXPECT_EQ(WorldGraphConfig::Instance(), config);

    // Changing the folder discards the loaded instance; otherwise the next call would still return
    // it. The config pointer above must not be used from here on.
    WorldGraphConfig::SetResourcesFolder("/nonexistent");
    Engine::Log::ScopedCapture capture;
    EXPECT_EQ(WorldGraphConfig::Instance(), nullptr);
    // A failed load is not remembered: the second call tries again and logs its own error, which
    // makes two.
    EXPECT_EQ(WorldGraphConfig::Instance(), nullptr);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains(
        "SingletonScriptableObject<WorldGraphConfig> not found in Resources folder. Please create one in the editor."));
    // The folder outlives this test, so it must not be left pointing at a path that does not
    // exist.
    WorldGraphConfig::SetResourcesFolder("resources");
}
