/*
 * Builds small rectangular areas and checks which cells a distribution category offers for an
 * object, how it scores them and which cells it reserves. An Area is wrapped in
 * AreaPlacementsData, which holds the shuffled cell list and the free and occupied lists; a
 * DistributionCategoryPlacement reads and changes that data through a pointer. A category's
 * footprint and strategies are set before the placement is built from it. Candidates come either
 * from the enumerator, which reserves as it advances, or from a direct DoPlaceObject call.
 */
#include "tools/worldgen/Cli/WorldgenInputs.h"
#include "tools/worldgen/MapGraph/Area.h"
#include "tools/worldgen/WorldGraph/AreaPlacementsData.h"
#include "tools/worldgen/WorldGraph/DistributionCategoryPlacement.h"
#include "tools/worldgen/WorldGraph/DistributionStrategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using Engine::Vector2Int;
using Geodrift::Cli::PlacementObject;
using Geodrift::MapGraph::Area;
using namespace Geodrift::WorldGraph;

namespace
{
    // Lists the cells row by row from (0, 0), x running fastest. A width or height of zero gives
    // an empty list.
    std::vector<Vector2Int> Rect(int32_t width, int32_t height)
    {
        std::vector<Vector2Int> cells;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                cells.emplace_back(x, y);
        return cells;
    }

    // Builds a category with no strategies, so a test adds just the scoring it wants.
    // OnShapeChanged has to follow the assignment, because the mask is not told about direct
    // writes to ShapeOffsets.
    DistributionCategoryConfig Category(std::vector<Vector2Int> shape = {{0, 0}})
    {
        DistributionCategoryConfig config;
        config.TileMask.ShapeOffsets = std::move(shape);
        config.TileMask.OnShapeChanged();
        return config;
    }

    // Keeps an area together with the placement data that points at it. The area must stay
    // declared before the data: members are initialised in declaration order, and the data's
    // constructor receives the area's address. A copied Fixture would hand its data the address of
    // the old area.
    struct Fixture
    {
        explicit Fixture(std::vector<Vector2Int> cells, int32_t seed = 3) : area(cells), data(&area, {}, seed)
        {
            data.Init();
        }

        Area area;
        AreaPlacementsData data;
    };
} // namespace

TEST(DistributionCategoryTest, WithoutStrategiesTheFirstFittingCellOfTheShuffledListWins)
{
    Fixture f(Rect(4, 1));
    auto config = Category({{0, 0}, {1, 0}});
    DistributionCategoryPlacement category(&config, &f.data);
    PlacementObject object;
    auto best = category.GetBestPointsEnumerator(&object, nullptr);
    ASSERT_TRUE(best.MoveNext());

    // Every candidate scores 0; the first cell of the shuffled list where two cells fit wins.
    const auto& order = *f.data.AllAreaPoints;
    // The footprint covers a cell and its right neighbour, so in a row of four it fits at x = 0, 1
    // and 2; at x = 3 it would need (4, 0). That also gives the three possible points below.
    const auto firstFitting = *std::find_if(order.begin(), order.end(), [](Vector2Int c) { return c.x < 3; });
    EXPECT_EQ(best.Current()->Position, firstFitting);
    EXPECT_EQ(best.Current()->Score, 0.0f);
    EXPECT_EQ(category.PossiblePoints().size(), 3u);
}

TEST(DistributionCategoryTest, TheSeedFixesTheShuffledOrderOfTheAreasCells)
{
    const Area area(Rect(6, 6));
    const AreaPlacementsData a(&area, {}, 11);
    const AreaPlacementsData b(&area, {}, 11);
    // Same area, different seed. Init is not called on any of the three objects: the shuffled list
    // is already there after construction.
    const AreaPlacementsData c(&area, {}, 12);
    EXPECT_EQ(*a.AllAreaPoints, *b.AllAreaPoints);
    EXPECT_NE(*a.AllAreaPoints, *c.AllAreaPoints);
    EXPECT_NE(*a.AllAreaPoints, area.Cells());
}

TEST(DistributionCategoryTest, DistanceScoresOneBeforeAnyPlacementAndTheFarthestPointMaxAfterOne)
{
    Fixture f(Rect(5, 1));
    auto config = Category();
    config.AttachedStrategies.push_back(std::make_shared<DistanceFromPlacementsStrategyConfig>());
    DistributionCategoryPlacement category(&config, &f.data);
    for (const auto& cell : f.area.Cells())
        EXPECT_EQ(category.EvaluatePointScore(cell), 1.0f);

    PlacementObject first;
    // The unforced placement at the left end becomes the reference point for the next distances,
    // which run from 0 at (0, 0) to 4 at (4, 0).
    ASSERT_TRUE(category.DoPlaceObject({0, 0}, &first, false));
    PlacementObject second;
    auto best = category.GetBestPointsEnumerator(&second, nullptr);
    ASSERT_TRUE(best.MoveNext());
    EXPECT_EQ(best.Current()->Position, Vector2Int(4, 0));
    // Distance 4 equals MaxDistanceFromPlacements, so the cell gets the top score of 10.
    EXPECT_EQ(best.Current()->Score, 10.0f);
    EXPECT_EQ(f.data.MaxDistanceFromPlacements, 4);
}

TEST(DistributionCategoryTest, AForcedPlacementOffTheCandidatesScoresMinus999AndReserves)
{
    Fixture f(Rect(2, 2));
    auto config = Category({{0, 0}, {1, 0}});
    DistributionCategoryPlacement category(&config, &f.data);
    PlacementObject object;
    // In a 2 by 2 area the footprint at (1, 0) would also need (2, 0), which lies outside, so an
    // unforced placement is refused.
    EXPECT_FALSE(category.IsValidPosition({1, 0}));
    EXPECT_FALSE(category.DoPlaceObject({1, 0}, &object, false));

    ASSERT_TRUE(category.DoPlaceObject({1, 0}, &object, true));
    EXPECT_EQ(object.PlacementScore(), -999.0f);
    EXPECT_EQ(object.Position(), Vector2Int(1, 0));
    const auto& free = f.data.CurrentFreePoints;
    EXPECT_EQ(std::count(free.begin(), free.end(), Vector2Int(1, 0)), 0);
    // Forcing reserves the whole footprint without clipping it to the area: (2, 0) is recorded as
    // occupied though it was never a cell of the area.
    EXPECT_EQ(f.data.CurrentOccupiedPoints, (std::vector<Vector2Int>{{1, 0}, {2, 0}}));
}

TEST(DistributionCategoryTest, ABlockedCandidateIsSkippedAndKeptAndMovingOnReleasesTheLastOne)
{
    Fixture f(Rect(3, 1));
    auto config = Category();
    DistributionCategoryPlacement category(&config, &f.data);
    // The list has to be built before the cell is taken; otherwise the blocked cell would not be
    // among the candidates and nothing would be skipped.
    category.CheckAnalyzeAllPoints();
    // A copy, so the expected order stays fixed whatever the category does to its own list.
    const auto candidates = category.PossiblePoints();
    ASSERT_EQ(candidates.size(), 3u);

    // Another object takes the first candidate's cell after the list was built.
    category.SetTileOccupation(candidates[0].Position, false);
    PlacementObject object;
    auto best = category.GetBestPointsEnumerator(&object, nullptr);
    ASSERT_TRUE(best.MoveNext());
    EXPECT_EQ(best.Current()->Position, candidates[1].Position);
    // Skipping leaves the blocked candidate in the list, so the count does not drop to 2.
    EXPECT_EQ(category.PossiblePoints().size(), 3u);

    ASSERT_TRUE(best.MoveNext());
    EXPECT_EQ(best.Current()->Position, candidates[2].Position);
    // The enumerator holds a reservation for the candidate it stands on. Moving from candidate 1
    // to 2 released 1 and took 2; candidate 0 remains because it was occupied from outside the
    // enumerator.
    EXPECT_EQ(f.data.CurrentOccupiedPoints, (std::vector<Vector2Int>{candidates[0].Position, candidates[2].Position}));
    EXPECT_FALSE(best.MoveNext());
    // Running off the end releases the last reservation too, so a caller that wants to keep a
    // candidate must stop on it.
    EXPECT_EQ(f.data.CurrentOccupiedPoints, (std::vector<Vector2Int>{candidates[0].Position}));
}

TEST(DistributionCategoryTest, InsidenessPeelsTheAreaInLayers)
{
    Fixture f(Rect(3, 3));
    // The outer ring of eight cells is layer 1 and the centre layer 2; a cell outside the area
    // counts as 0.
    EXPECT_EQ(f.data.GetPointInsideness({1, 1}), 2);
    EXPECT_EQ(f.data.MaxInsideness, 2);
    EXPECT_EQ(f.data.GetPointInsideness({0, 0}), 1);
    EXPECT_EQ(f.data.GetPointInsideness({2, 1}), 1);
    EXPECT_EQ(f.data.GetPointInsideness({5, 5}), 0);

    auto config = Category();
    config.AttachedStrategies.push_back(std::make_shared<InsidenessStrategyConfig>());
    DistributionCategoryPlacement category(&config, &f.data);
    EXPECT_EQ(category.EvaluatePointScore({1, 1}), 10.0f);
    // Layer 1 of 2 is half of the maximum, and 5.5 lies halfway between 1 and 10.
    EXPECT_EQ(category.EvaluatePointScore({0, 1}), 5.5f);
}

TEST(DistributionCategoryTest, CentroidAndNonWalkableScoresFollowTheirMeasures)
{
    Fixture f(Rect(5, 5));
    auto config = Category();
    config.AttachedStrategies.push_back(std::make_shared<CloseToCentroidStrategyConfig>());
    DistributionCategoryPlacement centroid(&config, &f.data);
    EXPECT_EQ(centroid.EvaluatePointScore({2, 2}), 10.0f);
    EXPECT_LT(centroid.EvaluatePointScore({0, 0}), centroid.EvaluatePointScore({1, 1}));

    auto edgeConfig = Category();
    auto around = std::make_shared<NonWalkablesAroundStrategyConfig>();
    around->SkipDiagonals = true;
    // With diagonals skipped there are four neighbours, so a range of 0 to 4 makes the score equal
    // to the number of blocked sides.
    around->ScoreMinMax = {0.0f, 4.0f};
    edgeConfig.AttachedStrategies.push_back(around);
    DistributionCategoryPlacement edges(&edgeConfig, &f.data);
    // One blocked side of four at an edge, two in a corner, none inside.
    EXPECT_EQ(edges.EvaluatePointScore({2, 2}), 0.0f);
    EXPECT_EQ(edges.EvaluatePointScore({2, 0}), 1.0f);
    EXPECT_EQ(edges.EvaluatePointScore({0, 0}), 2.0f);
}

TEST(DistributionCategoryTest, ScoresThatAreNotNumbersSortLast)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<PointScore> points{{{0, 0}, 1.0f}, {{1, 0}, nan}, {{2, 0}, 5.0f}, {{3, 0}, nan}, {{4, 0}, -2.0f}};
    // NaN compares false with every number, so a bare comparison of scores would break the strict
    // weak ordering std::sort requires. Before has to put NaN behind all numbers, even -2.
    std::sort(points.begin(), points.end(), PointScore::Before);
    EXPECT_EQ(points[0].Score, 5.0f);
    EXPECT_EQ(points[1].Score, 1.0f);
    EXPECT_EQ(points[2].Score, -2.0f);
    EXPECT_TRUE(std::isnan(points[3].Score));
    EXPECT_TRUE(std::isnan(points[4].Score));
    // Two NaN scores must count as equivalent: neither may come before the other.
    EXPECT_FALSE(PointScore::Before(points[3], points[4]));
    EXPECT_FALSE(PointScore::Before(points[4], points[3]));
}
