/*
 * Checks path search between map areas and the graph nodes that draw, validate and choose
 * connections, on grids small enough to work out the expected cells by hand. The path tests call
 * AStarAlgorithm directly; the node tests connect inputs by name, call Process and read Outputs by
 * name. Outputs are std::any values, so a cast must name exactly the stored type. Paths between
 * areas run from the target side back to the start and leave out both end cells, which the gate
 * and drawing checks depend on.
 */
#include "tools/worldgen/Segments/ConnectionNodes.h"
#include "tools/worldgen/Placement/MapRegions.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::Color32;
using Engine::Vector2Int;
using Geodrift::Experiments::DovenForge::Scripts::ConnectionPlacement;
using Geodrift::Experiments::DovenForge::Scripts::MapConnectionData;
using namespace Geodrift::MapGraph;

namespace
{
    // Both ends are included: Column(2, 0, 2) gives (2, 0), (2, 1) and (2, 2).
    Area Column(int32_t x, int32_t fromY, int32_t toY)
    {
        std::vector<Vector2Int> cells;
        for (int32_t y = fromY; y <= toY; ++y)
            cells.emplace_back(x, y);
        return Area(cells);
    }

    // The path between the first two areas, steering around the rest.
    std::vector<Vector2Int> Connect(const std::vector<Area>& areas, Vector2Int start, Vector2Int target, int32_t width,
                                    int32_t height)
    {
        // Needs at least two areas: the first two are the ends of the path, the others are there
        // to be steered around.
        const auto masks = AStarAlgorithm::GenerateAreaMasks(areas, width, height);
        const Mask other = AStarAlgorithm::GetOtherAreasMask(areas[0], areas[1], areas, masks, {}, width, height);
        return AStarAlgorithm::ConnectAreas(areas[0], areas[1], start, target, other, width, height);
    }

    const Color32 White{255, 255, 255, 255};
    const Color32 Red{255, 0, 0, 255};
} // namespace

TEST(ConnectionNodesTest, AdjacentBordersGiveAnEmptyPathAndAStartOffTheGridNoSearch)
{
    Engine::Log::ScopedCapture capture;
    const std::vector<Area> areas{Area({{0, 0}}), Area({{1, 0}})};
    EXPECT_TRUE(Connect(areas, {0, 0}, {1, 0}, 3, 1).empty());
    // Both calls return an empty path, so only the log tells touching areas, where nothing is left
    // to draw, from a start that was refused.
    EXPECT_TRUE(capture.Messages().empty());

    EXPECT_TRUE(Connect(areas, {-1, 0}, {1, 0}, 3, 1).empty());
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{"Start out of bounds"});
}

TEST(ConnectionNodesTest, PathsGoAroundOtherRegionsWhenADetourIsCheaper)
{
    // A region in the middle of a 5 x 5 grid, its ring too, can be passed above or below.
    const std::vector<Area> around{Area({{0, 2}}), Area({{4, 2}}), Area({{2, 2}})};
    const auto detour = Connect(around, {0, 2}, {4, 2}, 5, 5);
    // A real path is needed from here on: the loop would pass on an empty one, and front() below
    // would have no element.
    ASSERT_FALSE(detour.empty());
    for (const auto cell : detour)
    {
        // The forbidden cells are the region and its four edge neighbours, which leaves column 2
        // open only at (2, 0) and (2, 4).
        EXPECT_FALSE(cell.x == 2 && cell.y >= 1 && cell.y <= 3) << cell.x << ", " << cell.y;
        EXPECT_FALSE(cell.x == 1 && cell.y == 2);
        EXPECT_FALSE(cell.x == 3 && cell.y == 2);
    }
    // From the target side: the first cell touches the target area.
    EXPECT_EQ(std::abs(detour.front().x - 4) + std::abs(detour.front().y - 2), 1);

    // A wall across the whole map leaves no cheaper way than through it.
    const std::vector<Area> walled{Area({{0, 1}}), Area({{4, 1}}), Column(2, 0, 2)};
    const auto through = Connect(walled, {0, 1}, {4, 1}, 5, 3);
    // With the end cells left out, the shortest way has one cell in each of the columns 3, 2 and
    // 1, and the middle one falls in the wall.
    EXPECT_EQ(through.size(), 3u);
    EXPECT_TRUE(walled[2].Contains(through[1]));
}

TEST(ConnectionNodesTest, DrawingPlacesAGateOnlyForAConnectionInTheAreasOrder)
{
    const std::vector<Area> areas{Area({{0, 0}}), Area({{4, 0}})};
    const Color32 gateColor = Color32::From(Engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
    const Color32 drawColor{0, 255, 0, 255};
    struct Case
    {
        int32_t from;
        int32_t to;
        size_t placements;
        Color32 color;
    };
    // The drawn pair is areas 0 and 1 in both cases. Reversing From and To still draws the path,
    // but in the plain Draw Color and without a gate, so the connection's own colour depends on
    // the match too.
    for (const auto& c : {Case{0, 1, 1, gateColor}, Case{1, 0, 0, drawColor}})
    {
        DrawConnectionsAvoidingAreas node;
        node.Connect("Texture", PixelBuffer(5, 1));
        node.Connect("Connected Points", std::vector<CellPair>{{{0, 0}, {4, 0}}});
        node.Connect("Connected Areas", std::vector<AreaPair>{{areas[0], areas[1]}});
        node.Connect("Areas", areas);
        node.Connect("Draw Color", drawColor);
        MapConnectionData connection;
        connection.From = c.from;
        connection.To = c.to;
        connection.Color = {0.0f, 0.0f, 1.0f, 1.0f};
        connection.GatePosition = 0.5f;
        node.Connect("Connections", std::vector<MapConnectionData>{connection});
        node.Connect("connectionPlacements", std::vector<ConnectionPlacement>{});
        node.Process();

        const auto& placements =
            std::any_cast<const std::vector<ConnectionPlacement>&>(node.Outputs.at("connectionPlacements"));
        ASSERT_EQ(placements.size(), c.placements);
        if (c.placements == 1)
        {
            // The path (3, 0), (2, 0), (1, 0): three cells times 0.5 is the second.
            EXPECT_EQ(placements[0].Position, Vector2Int(2, 0));
            EXPECT_EQ(placements[0].Area1Index, 0);
            EXPECT_EQ(placements[0].Area2Index, 1);
        }
        const auto& texture = std::any_cast<const PixelBuffer&>(node.Outputs.at("Texture"));
        for (int32_t x = 1; x <= 3; ++x)
            EXPECT_EQ(texture.Get(x, 0), c.color) << x;
        EXPECT_EQ(texture.Get(0, 0), (Color32{0, 0, 0, 0}));
    }
}

// The areas touch, so their path has no cells. A gate fraction of zero cells gives index 0, which
// an empty path lacks, and the exception leaves Process instead of the gate being skipped.
TEST(ConnectionNodesTest, AGateOnAnEmptyPathEndsTheRun)
{
    const std::vector<Area> areas{Area({{0, 0}}), Area({{1, 0}})};
    DrawConnectionsAvoidingAreas node;
    node.Connect("Texture", PixelBuffer(2, 1));
    node.Connect("Connected Points", std::vector<CellPair>{{{0, 0}, {1, 0}}});
    node.Connect("Connected Areas", std::vector<AreaPair>{{areas[0], areas[1]}});
    node.Connect("Areas", areas);
    MapConnectionData connection;
    connection.From = 0;
    connection.To = 1;
    node.Connect("Connections", std::vector<MapConnectionData>{connection});
    node.Connect("connectionPlacements", std::vector<ConnectionPlacement>{});
    EXPECT_THROW(node.Process(), std::out_of_range);
}

TEST(ConnectionNodesTest, TheSinglePathNodeSetsItsMaskOnlyWhenThatOutputIsRead)
{
    const Color32 mud{10, 20, 30, 255};
    PixelBuffer penalties(3, 2);
    penalties.Set(1, 0, mud);
    Modifiers modifiers;
    // The colour ties the cost to the painted pixel at (1, 0). Going straight takes two steps and
    // the way round four, so a cost of 50 outweighs the two extra ones.
    modifiers.activeModifiers.push_back({{"Mud", mud}, 50});
    for (const bool maskConnected : {false, true})
    {
        AStarNode node;
        if (maskConnected)
            node.ConnectedOutputs.insert("Mask");
        node.Connect("Penalties Texture", penalties);
        node.Connect("Draw Color", Red);
        node.Connect("Start", Vector2Int(0, 0));
        node.Connect("Target", Vector2Int(2, 0));
        node.Connect("Unwalkable Mask", Mask(3, 2));
        // With diagonals the route could cut from (0, 0) over (1, 1) to (2, 0) and miss two of the
        // cells expected below.
        node.Connect("No Diagonals", true);
        node.Connect("Penalties", modifiers);
        node.Process();

        // The mud costs more than the way round it, which goes through the upper row.
        const auto& texture = std::any_cast<const PixelBuffer&>(node.Outputs.at("Texture"));
        EXPECT_EQ(texture.Get(0, 0), (Color32{0, 0, 0, 0}));
        EXPECT_EQ(texture.Get(1, 0), (Color32{0, 0, 0, 0}));
        for (const auto cell : {Vector2Int(0, 1), Vector2Int(1, 1), Vector2Int(2, 1), Vector2Int(2, 0)})
            EXPECT_EQ(texture.Get(cell.x, cell.y), Red);
        ASSERT_EQ(node.Outputs.count("Mask"), maskConnected ? 1u : 0u);
        if (maskConnected)
        {
            const auto& mask = std::any_cast<const Mask&>(node.Outputs.at("Mask"));
            // The mask follows the drawn path: the target belongs to it, the start and the avoided
            // cell do not.
            EXPECT_TRUE(mask.IsMasked({2, 0}));
            EXPECT_FALSE(mask.IsMasked({0, 0}));
            EXPECT_FALSE(mask.IsMasked({1, 0}));
        }
    }
}

TEST(ConnectionNodesTest, ContactsBetweenRegionsAreCheckedAgainstTheAreaGraph)
{
    struct Case
    {
        const char* name;
        std::vector<Area> areas;
        std::vector<Vector2Int> passage;
        AreaGraph graph;
        std::vector<Vector2Int> red;
    };
    // In the first case the contact in row 0 is the one that passes, so (0, 0) and (1, 0) stay
    // clear while rows 1 and 2 turn red on both sides.
    const std::vector<Case> cases{
        // Side by side: the first contact of each with the other passes, the rest are red.
        {"joined", {Column(0, 0, 2), Column(1, 0, 2)}, {}, {{{0, 1}}}, {{1, 1}, {1, 2}, {0, 1}, {0, 2}}},
        {"not joined", {Column(0, 0, 2), Column(1, 0, 2)}, {}, {}, {{1, 0}, {1, 1}, {1, 2}, {0, 0}, {0, 1}, {0, 2}}},
        // A passage whose end touches the other area by one edge.
        {"passage", {Area({{0, 0}}), Area({{2, 0}})}, {{1, 0}}, {{{0, 1}}}, {}},
    };
    for (const auto& c : cases)
    {
        Engine::Log::ScopedCapture capture;
        PixelBuffer connections(3, 3);
        for (const auto cell : c.passage)
            connections.Set(cell.x, cell.y, White);
        ValidateConnectionsNode node;
        node.Connect("Texture", PixelBuffer(3, 3));
        node.Connect("Areas", c.areas);
        node.Connect("AreaGraph", c.graph);
        node.Connect("ConnectionsOnlyTexture", connections);
        node.Process();

        const auto& texture = std::any_cast<const PixelBuffer&>(node.Outputs.at("Texture"));
        // The count catches red cells nobody expected, which the loop over the expected cells
        // alone would miss; together they pin the exact set.
        int32_t redCount = 0;
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 3; ++x)
                redCount += texture.Get(x, y) == Red ? 1 : 0;
        EXPECT_EQ(redCount, static_cast<int32_t>(c.red.size())) << c.name;
        for (const auto cell : c.red)
            EXPECT_EQ(texture.Get(cell.x, cell.y), Red) << c.name << " " << cell.x << ", " << cell.y;
        EXPECT_EQ(capture.Contains("Connection invalidity detected!"), !c.red.empty()) << c.name;
    }

    // ConnectionsOnlyTexture is left unconnected, and Process throws rather than treating it as an
    // empty texture.
    ValidateConnectionsNode unfed;
    unfed.Connect("Texture", PixelBuffer(3, 3));
    unfed.Connect("Areas", std::vector<Area>{});
    unfed.Connect("AreaGraph", AreaGraph{});
    EXPECT_THROW(unfed.Process(), std::invalid_argument);
}

TEST(ConnectionNodesTest, EdgesTakeTheirOverrideWhicheverWayItRunsOrTheClosestBorderCells)
{
    const std::vector<Area> areas{Column(0, 0, 4), Column(3, 0, 4), Area({{8, 8}})};
    // The override runs from area 2 to area 1 while the graph edge is {1, 2}, and it must still
    // match. Its points lie in neither area, so finding them in the output shows that they are
    // taken as given, not searched for.
    ConnectionOverride gate{{9, 9}, {7, 7}, areas[2], areas[1]};
    CustomConnectAreaGraphNode node;
    node.Connect("Area Graph", AreaGraph{{{0, 1}, {1, 2}}});
    node.Connect("Areas", areas);
    node.Connect("Connections Overrides", std::vector<ConnectionOverride>{gate});
    node.Process();

    const auto& points = std::any_cast<const std::vector<CellPair>&>(node.Outputs.at("Connected Points"));
    ASSERT_EQ(points.size(), 2u);
    // Every row is as close; the middle one lies nearest both centroids.
    EXPECT_EQ(points[0], (CellPair{{0, 2}, {3, 2}}));
    EXPECT_EQ(points[1], (CellPair{{9, 9}, {7, 7}}));
    const auto& pairs = std::any_cast<const std::vector<AreaPair>&>(node.Outputs.at("Connected Areas"));
    ASSERT_EQ(pairs.size(), 2u);
    // The areas keep the order of the graph edge, while the points above keep that of the
    // override.
    EXPECT_EQ(pairs[1].first.Cells(), areas[1].Cells());
    EXPECT_EQ(pairs[1].second.Cells(), areas[2].Cells());
}
