/*
 * Tests three scene components that work on tilemaps or rows of objects. NavigationGraphGenerator
 * turns the painted cells of a tilemap into a grid graph, which is checked node by node and then
 * by a real path request. DistributeBetweenObjects places copies of an object between two end
 * points, and GridColorCopy carries tints from one tilemap to another. The tests run in a headless
 * runtime, and refused input is recognised by the log messages caught in a ScopedCapture.
 */
#include "game/Map/NavigationGraphGenerator.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/PathGraphs.h"
#include "engine/world2d/PathRequester.h"
#include "engine/world2d/Tilemap.h"
#include "game/Map/DistributeBetweenObjects.h"
#include "game/Map/GridColorCopy.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;
using namespace Engine::World2D;
using Scripts::Runtime::Map::DistributeBetweenObjects;
using Scripts::Runtime::Map::GridColorCopy;
using Scripts::Runtime::Map::NavigationGraphGenerator;

namespace
{
    // Node (x, z) of the generated graph stands for tile (x - 65, z - 40).
    constexpr int HalfWidth = NavigationGraphGenerator::Width / 2;
    // With 130 x 80 nodes the halves are 65 and 40, so the graph covers tiles -65..64 by -40..39.
    constexpr int HalfDepth = NavigationGraphGenerator::Depth / 2;

    // Finds the node of a tile by shifting it by half the graph's size: tile (-3, -2) is node (62,
    // 38). The result is dereferenced unchecked, so the tile must lie on the graph.
    const GridNode& NodeOf(const GridGraph& graph, int tileX, int tileY)
    {
        return *graph.GetNode(tileX + HalfWidth, tileY + HalfDepth);
    }

    // One tile is shared by all painted cells, since these tests depend on whether a cell is
    // painted and not on which tile it holds.
    std::shared_ptr<Tile> Ground()
    {
        static auto tile = std::make_shared<Tile>();
        return tile;
    }
} // namespace

TEST(NavigationGraphGeneratorTest, UnpaintedCellsAreCutOffOnBothHalvesOfTheMap)
{
    Testing::HeadlessRuntime runtime;
    SceneObject* object = SceneObject::Create("Walkable");
    // The tilemap stands away from the origin, so a graph centred on the world instead of the
    // tilemap fails the position check below.
    object->GetTransform()->SetPosition({3, -2, 0});
    auto* tilemap = object->AddComponent<Tilemap>();
    // A block of tiles -3..2 x -2..1 with holes at (-2, -1) (negative tile coordinates) and
    // (1, 0) (positive ones).
    for (int y = -2; y <= 1; ++y)
        for (int x = -3; x <= 2; ++x)
            if (!(x == -2 && y == -1) && !(x == 1 && y == 0))
                tilemap->SetTile({x, y, 0}, Ground());
    auto* generator = object->AddComponent<NavigationGraphGenerator>();

    GridGraph* graph = generator->Generate();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->Width(), 130);
    EXPECT_EQ(graph->Depth(), 80);
    // Centred on the tilemap: the node of tile (0, 0) sits in that tile's middle.
    EXPECT_EQ(NodeOf(*graph, 0, 0).Position, tilemap->GetCellCenterWorld({0, 0, 0}));

    struct Hole
    {
        int x, y;
    };
    for (const Hole hole : {Hole{-2, -1}, Hole{1, 0}})
    {
        const GridNode& node = NodeOf(*graph, hole.x, hole.y);
        EXPECT_FALSE(node.Walkable) << hole.x << ", " << hole.y;
        EXPECT_EQ(node.Connections, 0) << hole.x << ", " << hole.y;
        // Every painted neighbour's move into the hole is cut, straight and diagonal.
        for (const auto& check : NavigationGraphGenerator::Directions)
        {
            // Steps back from the hole against the direction, which gives the cell whose move in
            // that direction would enter the hole. For hole (1, 0) and direction (1, 0) that is
            // cell (0, 0).
            const int fromX = hole.x - check.DirectionVec.x;
            const int fromY = hole.y - check.DirectionVec.y;
            if (!tilemap->HasTile({fromX, fromY, 0}))
                continue;
            EXPECT_FALSE(NodeOf(*graph, fromX, fromY).HasConnectionInDirection(check.Dir))
                << "from " << fromX << ", " << fromY << " towards " << hole.x << ", " << hole.y;
        }
    }
    // Moves between painted cells stay, also on the negative half; moves off the block are cut.
    EXPECT_TRUE(NodeOf(*graph, -3, -2).HasConnectionInDirection(1));
    EXPECT_TRUE(NodeOf(*graph, -3, -2).HasConnectionInDirection(2));
    // Tile (-3, -2) is the corner of the block: (-2, -2) and (-3, -1) are painted, (-4, -2) and
    // (-3, -3) are not. Moves 1 and 2 therefore remain and 0 and 3 are cut.
    EXPECT_FALSE(NodeOf(*graph, -3, -2).HasConnectionInDirection(0));
    EXPECT_FALSE(NodeOf(*graph, -3, -2).HasConnectionInDirection(3));
    EXPECT_FALSE(NodeOf(*graph, -4, -2).Walkable);
    EXPECT_FALSE(NodeOf(*graph, 60, 30).Walkable) << "far from the block";

    // A path across the block never steps on an unpainted cell.
    SceneObject* agent = SceneObject::Create("Agent");
    // One hole is right beside the start and the other right before the end, so a straight walk
    // along either row is blocked and the path has to go around both.
    auto path =
        agent->AddComponent<PathRequester>()->StartPath(NodeOf(*graph, -3, -1).Position, NodeOf(*graph, 2, 0).Position);
    // The request is answered within a frame; the path is not read before that.
    runtime.RunFrames(1);
    ASSERT_FALSE(path->Error());
    // Turns node coordinates back into tiles, the reverse of NodeOf.
    for (const GridNode* node : path->Nodes())
        EXPECT_TRUE(tilemap->HasTile({node->X - HalfWidth, node->Z - HalfDepth, 0}));

    // A second run adds a graph; the first stays. Both go with the generator's scene object.
    generator->Generate();
    EXPECT_EQ(PathGraphs::Current().Graphs().size(), 2u);
    DestroyNow(object);
    EXPECT_TRUE(PathGraphs::Current().Graphs().empty());
}

TEST(NavigationGraphGeneratorTest, NoTilemapIsAnError)
{
    Testing::HeadlessRuntime runtime;
    // Holds the log so that the expected error can be counted: exactly one for the refused run.
    Log::ScopedCapture capture;
    EXPECT_EQ(SceneObject::Create("Empty")->AddComponent<NavigationGraphGenerator>()->Generate(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

namespace
{
    // Wires a row with two end points and a template to place. The tests set positions, offsets
    // and gap, then call Rebuild themselves.
    class DistributeBetweenObjectsTest : public ::testing::Test
    {
    protected:
        DistributeBetweenObjectsTest()
        {
            row = SceneObject::Create("Row")->AddComponent<DistributeBetweenObjects>();
            a = SceneObject::Create("A")->GetTransform();
            b = SceneObject::Create("B")->GetTransform();
            post = SceneObject::CreateTemplate("Post");
            row->pointA = a;
            row->pointB = b;
            row->objectToPlace = post;
        }

        // The copies become children of the row's own object, so their distances come back in
        // child order, which is the order of placement.
        std::vector<float> CopyDistancesFromA() const
        {
            std::vector<float> distances;
            for (SceneObject* copy : row->Owner()->Children())
                distances.push_back(Vector3::Distance(copy->GetTransform()->Position(), a->Position()));
            return distances;
        }

        // Declared before the pointers and built before the constructor's body, because the scene
        // objects made there need a running world.
        Testing::HeadlessRuntime runtime;
        DistributeBetweenObjects* row = nullptr;
        Transform* a = nullptr;
        Transform* b = nullptr;
        SceneObject* post = nullptr;
    };
} // namespace

TEST_F(DistributeBetweenObjectsTest, PlacesCountPlusOneCopiesBetweenTheOffsets)
{
    a->SetPosition({0, 0, 0});
    // (6, 8) is 10 away from the origin. Less the two offsets 8 units remain, which is 4 gaps of 2
    // and so 5 copies at 1, 3, 5, 7 and 9.
    b->SetPosition({6, 8, 0});
    row->offsetA = 1;
    row->offsetB = 1;
    row->gapSize = 2;
    row->Rebuild();
    const std::vector<float> distances = CopyDistancesFromA();
    ASSERT_EQ(distances.size(), 5u);
    const float expected[] = {1, 3, 5, 7, 9};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(distances[i], expected[i], 1e-4f);
    // The default curve is 1 along the row: every copy gets (1, 1, 1) + the multiplier.
    EXPECT_EQ(row->Owner()->GetChild(2)->GetTransform()->LocalScale(), Vector3(2, 2, 2));

    // Copies of an earlier run stay.
    row->Rebuild();
    // Rebuild adds to what is there, 5 + 5, so a caller who wants a fresh row must remove the old
    // copies first.
    EXPECT_EQ(row->Owner()->ChildCount(), 10u);
}

TEST_F(DistributeBetweenObjectsTest, AngleModePlacesTheEndsAroundTheParent)
{
    a->SetPosition({0, 0, 0});
    // The ends start apart along y, so the horizontal result shows that the row was turned and not
    // just moved.
    b->SetPosition({0, 4, 0});
    row->Owner()->GetTransform()->SetPosition({10, 10, 0});
    row->angleMode = true;
    row->angle = 0;
    row->gapSize = 1;
    row->Rebuild();
    // Entering the mode keeps the current length (4) and lays it along the angle.
    EXPECT_EQ(a->Position(), Vector3(8, 10, 0));
    // The parent at (10, 10) is the middle of the row: half of 4 to each side gives x = 8 and x =
    // 12.
    EXPECT_EQ(b->Position(), Vector3(12, 10, 0));
    EXPECT_EQ(row->Owner()->ChildCount(), 5u);
}

TEST_F(DistributeBetweenObjectsTest, RefusesWhatCannotBePlaced)
{
    Log::ScopedCapture capture;
    struct Case
    {
        const char* name;
        float distance, offsetA, offsetB, gap;
        bool missingPoint;
        const char* message;
    };
    // The numbers behind the refusals: offsets 6 + 5 exceed the distance 10, a gap of 0 could
    // never fill the row, and 3 - 1 - 1 leaves 1 unit for a gap of 2.
    const Case cases[] = {
        {"an end is missing", 10, 0, 0, 1, true, "Missing required references."},
        {"offsets longer than the row", 10, 6, 5, 1, false, "Invalid gap size or distance."},
        {"no gap", 10, 0, 0, 0, false, "Invalid gap size or distance."},
        {"the gap is longer than the room", 3, 1, 1, 2, false, "Not enough space for objects."},
    };
    for (const auto& c : cases)
    {
        // Two cases expect the same message, so one left from the case before would hide a missing
        // one.
        capture.Clear();
        a->SetPosition({0, 0, 0});
        b->SetPosition({c.distance, 0, 0});
        row->pointB = c.missingPoint ? nullptr : b;
        row->offsetA = c.offsetA;
        row->offsetB = c.offsetB;
        row->gapSize = c.gap;
        row->Rebuild();
        // The row is shared by all cases and copies stay, so a single wrong placement would show
        // up here.
        EXPECT_EQ(row->Owner()->ChildCount(), 0u) << c.name;
        const auto messages = capture.Messages();
        EXPECT_NE(std::find(messages.begin(), messages.end(), c.message), messages.end()) << c.name;
    }
}

TEST(GridColorCopyTest, CopiesTintsOntoCellsBothMapsPaint)
{
    Testing::HeadlessRuntime runtime;
    SceneObject* sourceObject = SceneObject::Create("Source");
    auto* source = sourceObject->AddComponent<Tilemap>();
    // Made as a child of the source object, because the component takes its default source from
    // the parent.
    SceneObject* targetObject = SceneObject::Create("Target", sourceObject);
    auto* target = targetObject->AddComponent<Tilemap>();
    auto tile = std::make_shared<Tile>();
    source->SetTile({0, 0, 0}, tile);
    source->SetTile({-3, 2, 0}, tile);
    // Cell (5, 5) is painted in the source alone, and (1, 1) further down in the target alone.
    // Neither may be changed by the copy.
    source->SetTile({5, 5, 0}, tile);
    source->SetColor({0, 0, 0}, Color::Red());
    source->SetColor({-3, 2, 0}, Color::Blue());
    source->SetColor({5, 5, 0}, Color::Green());
    target->SetTile({0, 0, 0}, tile);
    target->SetTile({-3, 2, 0}, tile);
    target->SetTile({1, 1, 0}, tile);

    Log::ScopedCapture capture;
    auto* copy = targetObject->AddComponent<GridColorCopy>();
    EXPECT_EQ(copy->sourceTilemap.Get(), source) << "the parent's tilemap by default";
    copy->CopyColors();
    EXPECT_EQ(target->GetColor({0, 0, 0}), Color::Red());
    EXPECT_EQ(target->GetColor({-3, 2, 0}), Color::Blue());
    // Without a source tile the target keeps its own tint, white by default.
    EXPECT_EQ(target->GetColor({1, 1, 0}), Color::White());
    // Copying tints must not paint new tiles.
    EXPECT_FALSE(target->HasTile({5, 5, 0}));
    EXPECT_TRUE(capture.Contains("Grid colors copied from source tilemap to target tilemap."));

    // Clearing the source replaces the default found in the parent; the copy then reports the
    // problem in the log and returns.
    copy->sourceTilemap = nullptr;
    copy->CopyColors();
    EXPECT_TRUE(capture.Contains("Source Tilemap is not set."));
}
