/*
 * Runs the regions step from start to finish on a scene built in memory: validation, seeding, one
 * graph per region and the merge of their results. The fixture registers two small graphs,
 * "segment" for a region and "combine" for the merge, and the latter records its inputs in the
 * fixture so tests can see what the step passed on. Region adds nodes to the shared scene, and Run
 * sends that scene through a GeodriftRunner with the step's module. State stays in the scene
 * between runs, which the seed test relies on.
 */
#include "tools/worldgen/Placement/MapRegions.h"
#include "tools/worldgen/MapGraph/GraphRunner.h"
#include "tools/worldgen/WorldGraph/RegionsStepModule.h"
#include "tools/worldgen/WorldGraph/WorldGraph.h"

#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Randomization/SeedRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using Engine::Vector2Int;
using namespace Geodrift::WorldGraph;
using namespace Geodrift::Experiments::DovenForge::Scripts;
using Geodrift::Common::GenerationError;
using Geodrift::MapGraph::Area;
using Geodrift::MapGraph::GraphRun;
using Geodrift::MapGraph::PixelBuffer;

namespace
{
    class MapRegionsTest : public ::testing::Test
    {
    protected:
        // The runner is given the library and the random source, so both members have to stay
        // declared before it. The graphs registered here are looked up by the names put into the
        // setup and the definition.
        MapRegionsTest() : m_Runner(m_Library, &m_Random)
        {
            m_Scene.Graph = std::make_shared<WorldGraph>();
            m_Scene.RuntimeData.Size = {100, 100};
            m_Scene.RuntimeData.Setup = std::make_shared<WorldGraphSetup>();
            m_Scene.RuntimeData.Setup->CombineGraph = "combine";
            m_Definition.MapGraph = "segment";
            m_Library.Register("segment",
                               [](GraphRun& run)
                               {
                                   const auto size = run.Input<Vector2Int>("Size");
                                   run.SetOutput("WalkableShape", PixelBuffer(size.x, size.y, {255, 255, 255, 255}));
                                   // A segment needs at least one area to be accepted, and this
                                   // one has a single area of two cells.
                                   run.SetOutput("SegmentArea", std::vector<Area>{Area({{0, 0}, {1, 0}})});
                               });
            // Captures the fixture, so it reads m_Placements when the graph runs. A test can
            // therefore fill them in after construction, as long as it does so before Run.
            m_Library.Register("combine",
                               [this](GraphRun& run)
                               {
                                   m_Positions = run.Input<std::vector<Vector2Int>>("SegmentPositions");
                                   m_SegmentCount = run.Input<std::vector<PixelBuffer>>("Segments").size();
                                   // A small shape in a colour no region has, so a test can
                                   // recognise the merged result in the output.
                                   run.SetOutput("WalkableShape", PixelBuffer(4, 4, {10, 20, 30, 255}));
                                   run.SetOutput("ConnectionPlacements", m_Placements);
                               });
        }

        // Adds a region that passes validation unless the caller spoils it. The graph shares
        // ownership of the node, which keeps the returned pointer valid.
        RegionGraphNode* Region(const std::string& guid, int32_t id, Vector2Int size = {10, 10})
        {
            auto node = std::make_shared<RegionGraphNode>();
            node->Guid = guid;
            node->NodeId = id;
            node->Width = size.x;
            node->Height = size.y;
            node->Definition = &m_Definition;
            // The id sets the red channel: 0, 40, 80 and so on. From id 7 the value no longer fits
            // a byte and wraps, 280 becoming 24.
            node->Color = {static_cast<uint8_t>(40 * id), 0, 0, 255};
            m_Scene.Graph->Nodes.push_back(node);
            m_Scene.NodeCreated(node.get());
            return node.get();
        }

        // Each call builds a new runner and module over the same scene, graph library and random
        // source.
        std::vector<GenerationError> Run(GenerationType type = GenerationType::Fresh,
                                         std::optional<std::vector<std::string>> filter = std::nullopt)
        {
            GeodriftRunner runner(&m_Scene, &m_Runner, {std::make_shared<RegionsStepModule>(&m_Random)});
            return m_Runtime.Await(runner.Run(type, std::move(filter)));
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Korvel::Framework::Core::Randomization::SeedRandom m_Random{8};
        Geodrift::MapGraph::GraphLibrary m_Library;
        Geodrift::MapGraph::GraphRunner m_Runner;
        WorldGraphScene m_Scene;
        MapSegmentDefinition m_Definition;
        std::vector<Vector2Int> m_Positions;
        // A value no test produces by merging, so 99 afterwards means that the merge graph did not
        // run, which 0 could not show.
        size_t m_SegmentCount = 99;
        std::vector<ConnectionPlacement> m_Placements;
    };
} // namespace

TEST_F(MapRegionsTest, SourcedRunsOnlyValidate)
{
    auto* a = Region("A", 0);
    // A seed that a generating run would replace, as the region is not locked; it has to be 5
    // afterwards.
    m_Scene.RuntimeData[a].GeneralSeed = 5;
    EXPECT_TRUE(Run(GenerationType::Sourced).empty());
    EXPECT_EQ(m_Scene.RuntimeData.Output.RegionsShape(), nullptr);
    EXPECT_EQ(m_Scene.RuntimeData[a].GeneralSeed, 5);
    RegionsStepModule module;
    // Sourced types schedule a single task, while the isolated type gets a second one after it.
    EXPECT_EQ(module.ScheduleGeneration(m_Scene, GenerationType::SourcedIsolated).size(), 1u);
    EXPECT_EQ(module.ScheduleGeneration(m_Scene, GenerationType::Isolated).size(), 2u);
}

TEST_F(MapRegionsTest, ValidationReportsEveryProblemAndStops)
{
    // The width of 0 makes the size invalid, and the missing definition adds a second problem to
    // the same region.
    auto* a = Region("A", 0, {0, 4});
    a->Definition = nullptr;
    auto gate = std::make_shared<ConnectionGraphNode>();
    gate->Guid = "G";
    gate->Type = ConnectionType::Gate;
    m_Scene.Graph->Nodes.push_back(gate);
    const auto errors = Run();
    // Validation does not end at the first problem: two errors for the region and one for the
    // gate, in the order of the nodes in the graph.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].Message, "No segment definition");
    EXPECT_EQ(errors[1].Message, "Invalid size");
    EXPECT_EQ(errors[0].NodeId, std::optional<std::string>("A"));
    EXPECT_EQ(errors[2].Message, "No gate shape definition");
    EXPECT_EQ(errors[2].NodeId, std::optional<std::string>("G"));
    // No shape was written, so the run ended before the merge.
    EXPECT_EQ(m_Scene.RuntimeData.Output.RegionsShape(), nullptr);
}

TEST_F(MapRegionsTest, SeedsAreKeptOnlyForLockedOrUnlistedRegions)
{
    auto* a = Region("A", 0);
    auto* b = Region("B", 1);
    auto* locked = Region("L", 2);
    auto* unseeded = Region("U", 3);
    m_Scene.RuntimeData[a].GeneralSeed = 11;
    m_Scene.RuntimeData[b].GeneralSeed = 22;
    // Zero is a real seed and has to survive the lock. The region without a seed further down uses
    // -1 instead.
    m_Scene.RuntimeData[locked].GeneralSeed = 0;
    m_Scene.RuntimeData[locked].Locked = true;
    m_Scene.RuntimeData[unseeded].GeneralSeed = -1;
    m_Scene.RuntimeData[unseeded].Locked = true;

    // A is listed and gets a new seed. B keeps 22 because the filter leaves it out, and L keeps 0.
    // U is locked and unlisted too, but -1 means it has no seed to keep, so it receives one.
    EXPECT_TRUE(Run(GenerationType::Fresh, std::vector<std::string>{"A"}).empty());
    EXPECT_NE(m_Scene.RuntimeData[a].GeneralSeed, 11);
    EXPECT_EQ(m_Scene.RuntimeData[b].GeneralSeed, 22);
    EXPECT_EQ(m_Scene.RuntimeData[locked].GeneralSeed, 0);
    EXPECT_NE(m_Scene.RuntimeData[unseeded].GeneralSeed, -1);

    // Without a filter all regions take part, so B now changes as well, while the lock still
    // protects L.
    const int32_t bBefore = m_Scene.RuntimeData[b].GeneralSeed;
    EXPECT_TRUE(Run().empty());
    EXPECT_NE(m_Scene.RuntimeData[b].GeneralSeed, bBefore);
    EXPECT_EQ(m_Scene.RuntimeData[locked].GeneralSeed, 0);
}

TEST_F(MapRegionsTest, PositionsCountFromTheBottomAndUnplacedRegionsGetTheLowestInteger)
{
    auto* placed = Region("P", 0);
    Region("Q", 1);
    // Q gets no position on purpose, to show how an unplaced region reaches the merge.
    m_Scene.RuntimeData[placed].Position = {3.0f, 5.0f};
    EXPECT_TRUE(Run().empty());
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    // The y value is flipped using the map's and the region's height: 100 - 5 - 10 = 85, while x
    // stays 3. The unplaced region is not left out: it keeps its slot, so positions and segments
    // still match by index.
    EXPECT_EQ(m_Positions, (std::vector<Vector2Int>{{3, 85}, {lowest, lowest}}));
    EXPECT_EQ(m_SegmentCount, 2u);
    ASSERT_NE(m_Scene.RuntimeData.Output.RegionsShape(), nullptr);
    EXPECT_EQ(m_Scene.RuntimeData.Output.RegionsShape()->Pixel(1, 1), (Engine::Color32{10, 20, 30, 255}));
}

TEST_F(MapRegionsTest, APlacementOfTheMergeMovesItsLinksPassage)
{
    auto* first = Region("R0", 0);
    Region("R1", 1);
    // R1 stands between the two linked regions and has no link, so the indices 0 and 2 in the
    // placement are not neighbours.
    auto* third = Region("R2", 2);
    auto connection = std::make_shared<ConnectionGraphNode>();
    connection->Guid = "C";
    connection->Type = ConnectionType::Free;
    m_Scene.Graph->Nodes.push_back(connection);
    m_Scene.Graph->AddEdge(*first, *connection);
    m_Scene.Graph->AddEdge(*connection, *third);
    // The edges run from R0 to R2, but the placement names 2 before 0, so the link has to be found
    // in either direction.
    m_Placements = {ConnectionPlacement{{7, 9}, 2, 0}};
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(m_Scene.RuntimeData[connection.get()].ChokePointPosition, Vector2Int(7, 9));
}

TEST_F(MapRegionsTest, ZeroRegionsMergeEmptyArrays)
{
    EXPECT_TRUE(Run().empty());
    // Zero and not 99: the merge graph did run, with empty lists.
    EXPECT_EQ(m_SegmentCount, 0u);
    EXPECT_TRUE(m_Positions.empty());
    // The runner must not be left on a fixed seed once the step is over.
    EXPECT_FALSE(m_Runner.UsesFixedSeed());
}

TEST_F(MapRegionsTest, ASegmentWithoutAreasIsReportedTwiceAndNothingIsMerged)
{
    // Registering the name again replaces the fixture's graph with one that gives a shape but no
    // SegmentArea.
    m_Library.Register("segment", [](GraphRun& run) { run.SetOutput("WalkableShape", PixelBuffer(2, 2)); });
    Region("A", 0);
    const auto errors = Run();
    // One failing region yields two entries with the same text; the second is checked to carry the
    // region's id.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].Message, "No areas found in segment segment");
    EXPECT_EQ(errors[1].Message, "No areas found in segment segment");
    EXPECT_EQ(errors[1].NodeId, std::optional<std::string>("A"));
    // The merge graph was not called, so the failure of a segment ends the step before anything is
    // combined.
    EXPECT_EQ(m_SegmentCount, 99u);
    EXPECT_EQ(m_Scene.RuntimeData.Output.RegionsShape(), nullptr);
}

TEST(ValueMapperTest, TheLinearMapperClampsItsValue)
{
    InputParameterMapping mapping;
    mapping.m_ValueMapper = "LinearValueMapper";
    // 1.5 and -1 lie outside 0 to 1 and are pulled back to the ends of the range. In between the
    // result is linear: 10 + 0.25 * (20 - 10) = 12.5.
    EXPECT_FLOAT_EQ(mapping.Map(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_FLOAT_EQ(mapping.Map(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(mapping.Map(10.0f, 20.0f, 0.25f), 12.5f);
    // The mapper is chosen by its name when Map is called, so this name is accepted on assignment
    // and fails on use.
    mapping.m_ValueMapper = "CurveValueMapper";
    EXPECT_THROW(mapping.Map(0.0f, 1.0f, 0.5f), InvalidCastError);
}
