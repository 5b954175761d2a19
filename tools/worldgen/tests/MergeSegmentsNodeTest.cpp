/*
 * Checks how map segments are merged into one picture, both through a whole MergeSegmentsNode and
 * through the AreaOperations helpers called directly. The node tests go through one fixture: Add
 * fills parallel lists with one entry per segment, connections are pushed by hand, Run wires
 * everything into the node and processes it, and Out reads the results. Segments and connections
 * therefore have to be in place before Run, and Out has a result to read only after it. The helper
 * tests work on areas in place and cover overlap, turning and clamping with small blocks whose
 * cells can be counted by hand.
 */
#include "tools/worldgen/Segments/MergeSegmentsNode.h"
#include "tools/worldgen/Placement/MapRegions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Engine::Color32;
using Engine::Vector2Int;
using Geodrift::Experiments::DovenForge::Scripts::ConnectionAreaShape;
using Geodrift::Experiments::DovenForge::Scripts::ConnectionPlacement;
using Geodrift::Experiments::DovenForge::Scripts::MapConnectionData;
using Geodrift::WorldGraph::Connection;
using namespace Geodrift::MapGraph;

namespace
{
    // Both corners are inclusive, so Block(0, 0, 1, 1) has four cells. They are listed row by row,
    // and some tests compare Cells() without sorting, so changing the loop order can break them.
    Area Block(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        std::vector<Vector2Int> cells;
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x)
                cells.emplace_back(x, y);
        return Area(cells);
    }

    // A node fed with segments already drawn at the origin, placed at their offsets unturned.
    struct Merge
    {
        Merge(int32_t width, int32_t height) : Texture(width, height) {}

        // Pushes one entry to every per-segment list, so a segment's number is the order in which
        // it was added. Connections name their ends by that number, and MergeSegmentsException
        // reports it.
        void Add(Area area, Vector2Int offset, int32_t priority, Color32 color, float rotation = 0.0f)
        {
            Areas.push_back(std::move(area));
            Offsets.push_back(offset);
            Priorities.push_back(priority);
            Colors.push_back(color);
            Rotations.push_back(rotation);
            // A blank 3 x 3 drawing whatever the area's size; the areas added in these tests all
            // fit inside it.
            Segments.emplace_back(3, 3);
        }

        void Run()
        {
            // Inputs are found by string, so each name has to match the node's own spelling letter
            // for letter.
            Node.Connect("Texture", Texture);
            Node.Connect("Offsets", Offsets);
            Node.Connect("Conncetions", Connections);
            Node.Connect("Areas", Areas);
            Node.Connect("AreasOverlapPriorities", Priorities);
            Node.Connect("Segments", Segments);
            Node.Connect("Rotations", Rotations);
            Node.Connect("SegmentColors", Colors);
            // Left empty because the gate test puts its shape on the connection itself, through
            // AreaPoints and ConnectionPoints.
            Node.Connect("ConnectionAreaShapes", std::vector<ConnectionAreaShape>{});
            Node.Process();
        }

        // T has to be the exact stored type, otherwise any_cast throws std::bad_any_cast. The
        // reference points into Node.Outputs, so it must not be kept longer than the fixture.
        template <typename T> const T& Out(const std::string& name) const
        {
            return std::any_cast<const T&>(Node.Outputs.at(name));
        }

        PixelBuffer Texture;
        std::vector<Area> Areas;
        std::vector<Vector2Int> Offsets;
        std::vector<int32_t> Priorities;
        std::vector<Color32> Colors;
        std::vector<float> Rotations;
        std::vector<PixelBuffer> Segments;
        // Not touched by Add. From and To are indices into the lists above, so both segments must
        // be added as well.
        std::vector<MapConnectionData> Connections;
        MergeSegmentsNode Node;
    };

    const Color32 Red{255, 0, 0, 255};
    const Color32 Blue{0, 0, 255, 255};
} // namespace

TEST(MergeSegmentsNodeTest, OneRegionAloneIsPlacedAndDrawn)
{
    Merge merge(6, 4);
    merge.Add(Block(0, 0, 1, 1), {3, 1}, 0, Red);
    merge.Run();

    const auto& areas = merge.Out<std::vector<Area>>("Areas");
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].Cells(), Block(3, 1, 4, 2).Cells());
    EXPECT_TRUE(merge.Out<AreaGraph>("AreaGraph").Edges.empty());
    EXPECT_TRUE(merge.Out<std::vector<ConnectionOverride>>("ConnectedPointOverrides").empty());
    EXPECT_TRUE(merge.Out<std::vector<ConnectionPlacement>>("connectionPlacements").empty());
    const auto& texture = merge.Out<PixelBuffer>("Texture");
    EXPECT_EQ(texture.Get(4, 2), Red);
    // One cell left of the placed block, which starts at x = 3, so the texture keeps its clear
    // colour there.
    EXPECT_EQ(texture.Get(2, 2), (Color32{0, 0, 0, 0}));
    // The check drawing at alpha 0.4.
    EXPECT_EQ(merge.Node.fullSegmentsTextureData.Get(3, 1).a, 102);
}

TEST(MergeSegmentsNodeTest, OverlapsGoByPriorityThenByDistanceFromTheBorder)
{
    struct Case
    {
        const char* name;
        Area a;
        Area b;
        // The sign decides who keeps shared cells: negative favours a, positive favours b, and
        // zero leaves it to the distance from each area's border.
        int32_t priority;
        // Extra cells the loser gives up around the winner. With 1, a block starting at the shared
        // column x = 2 also loses x = 3 and keeps just x = 4; with 0 it loses the shared cells
        // alone.
        int32_t border;
        Area keptA;
        Area keptB;
    };
    const std::vector<Case> cases{
        // The lower number keeps the shared column; the other loses the band one cell round it.
        {"first wins", Block(0, 0, 2, 2), Block(2, 0, 4, 2), -2, 1, Block(0, 0, 2, 2), Block(4, 0, 4, 2)},
        {"second wins", Block(0, 0, 2, 2), Block(2, 0, 4, 2), 2, 1, Block(0, 0, 0, 2), Block(2, 0, 4, 2)},
        // On both borders alike: the second region.
        {"tie", Block(0, 0, 2, 0), Block(2, 0, 4, 0), 0, 0, Block(0, 0, 1, 0), Block(2, 0, 4, 0)},
        // Deeper inside the first than the second: the first keeps all.
        {"farther", Block(0, 0, 4, 4), Block(1, 1, 3, 3), 0, 0, Block(0, 0, 4, 4), Area()},
    };
    const PixelBuffer texture(6, 5);
    for (const auto& c : cases)
    {
        // MergeWithoutOverlap edits both areas in place, so the const cases are copied first.
        Area a = c.a;
        Area b = c.b;
        AreaOperations::MergeWithoutOverlap(a, b, texture, c.priority, c.border);
        // Compares the areas as sets: the order in which cells remain after a merge is not part of
        // what is checked.
        auto sorted = [](const Area& area)
        {
            auto cells = area.Cells();
            std::sort(cells.begin(), cells.end(),
                      [](Vector2Int p, Vector2Int q) { return p.y != q.y ? p.y < q.y : p.x < q.x; });
            return cells;
        };
        EXPECT_EQ(sorted(a), sorted(c.keptA)) << c.name;
        EXPECT_EQ(sorted(b), sorted(c.keptB)) << c.name;
    }
}

TEST(MergeSegmentsNodeTest, OnlyConnectionsThatAreNotFreeJoinTheAreaGraph)
{
    for (const auto type : {Connection::Free, Connection::ChokePoint})
    {
        Merge merge(12, 3);
        merge.Add(Block(0, 0, 2, 2), {0, 0}, 1, Red);
        // Columns 0 to 2 and 6 to 8 leave a gap of three, so no overlap handling disturbs the
        // result.
        merge.Add(Block(0, 0, 2, 2), {6, 0}, 1, Blue);
        MapConnectionData connection;
        connection.From = 0;
        connection.To = 1;
        connection.Type = type;
        connection.BorderSize = 1;
        merge.Connections.push_back(connection);
        merge.Run();

        const auto& edges = merge.Out<AreaGraph>("AreaGraph").Edges;
        EXPECT_EQ(edges.size(), type == Connection::ChokePoint ? 1u : 0u);
        // Neither type adds a region of its own, unlike a gate, which appends a third area.
        EXPECT_EQ(merge.Out<std::vector<Area>>("Areas").size(), 2u);
    }
}

TEST(MergeSegmentsNodeTest, TurningGivesOneCellForAWholePositionAndUpToFourOtherwise)
{
    struct Case
    {
        Vector2Int point;
        float angle;
        size_t cells;
    };
    // (0, 0) is the pivot and stays whole, giving one cell. (2, 0) at 45 degrees lands about 1.41
    // from the pivot on both axes, so both fall between cells and four are touched. (3, 0) at 90
    // degrees should be whole, but float rounding leaves one coordinate a hair off, which gives
    // two.
    for (const auto& c : {Case{{0, 0}, 30.0f, 1}, Case{{2, 0}, 45.0f, 4}, Case{{3, 0}, 90.0f, 2}})
    {
        const auto four = AreaOperations::RotatePoint(c.point, {0, 0}, c.angle);
        std::vector<Vector2Int> distinct;
        // The four results repeat where a coordinate is whole, so duplicates are dropped before
        // counting.
        for (const auto cell : four)
            if (std::find(distinct.begin(), distinct.end(), cell) == distinct.end())
                distinct.push_back(cell);
        EXPECT_EQ(distinct.size(), c.cells) << c.angle;
    }

    // Unturned: moved only, even past the picture's edge.
    Area moved = Block(0, 0, 1, 0);
    // The last column is 5, yet (1, 0) moves to (6, 0) and is kept. Clamping it here would hide a
    // misplaced segment that the node is expected to report.
    AreaOperations::RotateAndOffset(moved, 0.0f, {5, 0}, {0, 0}, PixelBuffer(6, 3));
    EXPECT_EQ(moved.Cells(), (std::vector<Vector2Int>{{5, 0}, {6, 0}}));
}

TEST(MergeSegmentsNodeTest, TurnedSegmentsStayInThePictureAndUnturnedOnesPastItAreReported)
{
    // A row turned upright at the right edge and past the top is pulled onto the last column and row.
    Area turned = Block(0, 0, 4, 0);
    AreaOperations::RotateAndOffset(turned, 90.0f, {5, 1}, {0, 0}, PixelBuffer(6, 4));
    ASSERT_GT(turned.Count(), 0);
    for (const auto cell : turned.Cells())
    {
        EXPECT_TRUE(cell.x >= 0 && cell.x < 6 && cell.y >= 0 && cell.y < 4) << cell.x << ", " << cell.y;
        // Rounding in the turn can spread a cell over the column next to x = 5, so column 4 is
        // accepted too.
        EXPECT_GE(cell.x, 4);
    }
    // The row's far end (4, 0) turns to a height of 4, and the offset lifts it to y = 5; the last
    // row is 3, so it ends there.
    EXPECT_TRUE(turned.Contains({5, 3}));

    Merge merge(4, 2);
    merge.Add(Block(0, 0, 0, 0), {0, 0}, 0, Red);
    // The picture has rows 0 and 1, so an offset of y = 2 puts this single cell just outside it.
    merge.Add(Block(0, 0, 0, 0), {1, 2}, 0, Blue);
    try
    {
        merge.Run();
        // Reached when Run does not throw; FAIL then ends the test.
        FAIL() << "no report";
    }
    catch (const MergeSegmentsException& e)
    {
        EXPECT_EQ(e.SegmentIndex, 1);
        EXPECT_STREQ(e.what(), "Segment 1 DrawArea problem please alter size or position");
    }
}

TEST(MergeSegmentsNodeTest, AGateSitsAlongThePathAndLeavesNoGapOnTheSideItsPositionNames)
{
    struct Case
    {
        float position;
        Vector2Int gate;
        int32_t firstCells;
        int32_t secondCells;
    };
    // The path between the two runs (6, 1) … (3, 1); a border of 2 round the gate cell.
    for (const auto& c : {Case{1.0f, {3, 1}, 9, 9}, Case{0.0f, {6, 1}, 9, 8}, Case{0.5f, {4, 1}, 6, 6}})
    {
        Merge merge(9, 3);
        merge.Add(Block(0, 0, 2, 2), {0, 0}, 0, Red);
        merge.Add(Block(0, 0, 2, 2), {6, 0}, 0, Blue);
        MapConnectionData gate;
        gate.From = 0;
        gate.To = 1;
        gate.Type = Connection::Gate;
        gate.BorderSize = 2;
        gate.GatePosition = c.position;
        gate.Color = {0.0f, 1.0f, 0.0f, 1.0f};
        // Relative to the gate's position: a single point makes the gate one cell large.
        gate.AreaPoints = std::vector<Vector2Int>{{0, 0}};
        gate.ConnectionPoints = std::vector<Vector2Int>{{-1, 0}, {1, 0}};
        merge.Connections.push_back(gate);
        merge.Run();

        const auto& areas = merge.Out<std::vector<Area>>("Areas");
        ASSERT_EQ(areas.size(), 3u) << c.position;
        EXPECT_EQ(areas[2].Cells(), std::vector<Vector2Int>{c.gate}) << c.position;
        EXPECT_EQ(areas[0].Count(), c.firstCells) << c.position;
        EXPECT_EQ(areas[1].Count(), c.secondCells) << c.position;
        const auto& placements = merge.Out<std::vector<ConnectionPlacement>>("connectionPlacements");
        ASSERT_EQ(placements.size(), 1u);
        EXPECT_EQ(placements[0].Position, c.gate);
        // The gate's own area has index 2 and stands between the regions, so there are two edges
        // through it and no direct edge from 0 to 1.
        EXPECT_EQ(merge.Out<AreaGraph>("AreaGraph").Edges, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {2, 1}}));
        EXPECT_EQ(merge.Out<std::vector<ConnectionOverride>>("ConnectedPointOverrides").size(), 2u);
        EXPECT_EQ(merge.Out<PixelBuffer>("Texture").Get(c.gate.x, c.gate.y), (Color32{0, 255, 0, 255}));
    }
}
