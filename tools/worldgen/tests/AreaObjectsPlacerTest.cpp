/*
 * Runs AreaObjectsPlacer on small rectangular areas and checks where objects end up, which are
 * flagged as invalid and which errors come back. A test creates its objects through the fixture,
 * sets parents, distances and locks, and only then builds the placer, which receives raw pointers
 * to them. Run waits for the placement; the results are then read from the objects and the
 * placer's public lists. Free objects are checked against the candidate order, a parent or the
 * area, not against fixed cells.
 */
#include "tools/worldgen/Placement/AreaObjectsPlacer.h"
#include "tools/worldgen/Cli/WorldgenInputs.h"

#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Engine::Vector2Int;
using Geodrift::Cli::PlacementObject;
using Geodrift::Common::GenerationError;
using Geodrift::Experiments::DovenForge::Scripts::AreaObjectsPlacer;
using Geodrift::Experiments::DovenForge::Scripts::IMapPlacementObjectDefinition;
using Geodrift::MapGraph::Area;
using Geodrift::WorldGraph::DistributionCategoryConfig;

namespace
{
    // Fills row by row with x running fastest: Rect(2, 2) gives (0, 0), (1, 0), (0, 1), (1, 1).
    std::vector<Vector2Int> Rect(int32_t width, int32_t height)
    {
        std::vector<Vector2Int> cells;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                cells.emplace_back(x, y);
        return cells;
    }

    // Sorts a copy by x, then y, so the order in which cells were reserved does not matter.
    // Duplicates stay, so a cell listed twice still fails a comparison.
    std::vector<Vector2Int> Sorted(std::vector<Vector2Int> cells)
    {
        std::sort(cells.begin(), cells.end(),
                  [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return cells;
    }

    class AreaObjectsPlacerTest : public ::testing::Test
    {
    protected:
        AreaObjectsPlacerTest()
        {
            m_Category.Name = "One cell";
            m_Category.TileMask.OnShapeChanged();
        }

        // The fixture owns the object through a unique_ptr, so the returned pointer stays valid
        // while m_Objects grows. Only the category's address is stored, so one passed in must
        // outlive the run.
        PlacementObject* Object(const std::string& name, IMapPlacementObjectDefinition* parent = nullptr,
                                const DistributionCategoryConfig* category = nullptr)
        {
            m_Objects.push_back(std::make_unique<PlacementObject>());
            auto* object = m_Objects.back().get();
            object->m_Name = name;
            object->m_Parent = parent;
            object->m_Config = category != nullptr ? category : &m_Category;
            return object;
        }

        // Keeps creation order, which the tests on equal priorities and scarce cells rely on.
        // Objects created after the call are not in the returned list.
        std::vector<IMapPlacementObjectDefinition*> All() const
        {
            std::vector<IMapPlacementObjectDefinition*> all;
            for (const auto& object : m_Objects)
                all.push_back(object.get());
            return all;
        }

        std::vector<GenerationError> Run(AreaObjectsPlacer& placer)
        {
            std::vector<GenerationError> errors;
            m_Runtime.Await(placer.Process(&errors));
            return errors;
        }

        static std::vector<std::string> Messages(const std::vector<GenerationError>& errors)
        {
            std::vector<std::string> messages;
            for (const auto& error : errors)
            {
                // Checks the id on the way, so a placer whose errors pass through here must be
                // built with the id area-1.
                EXPECT_EQ(error.NodeId, std::optional<std::string>("area-1"));
                messages.push_back(error.Message);
            }
            return messages;
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        DistributionCategoryConfig m_Category;
        std::vector<std::unique_ptr<PlacementObject>> m_Objects;
    };
} // namespace

TEST_F(AreaObjectsPlacerTest, AnAreaWithoutPointsGivesOneErrorAndPlacesNothing)
{
    auto* gate = Object("Gate");
    AreaObjectsPlacer placer("area-1", nullptr, All(), {}, 1, false);
    const auto errors = Run(placer);
    EXPECT_EQ(Messages(errors), std::vector<std::string>{"Area has no points defined!"});
    EXPECT_TRUE(placer.DistributionPlacements.empty());
    EXPECT_FALSE(gate->PlacementWasInvalid());
}

TEST_F(AreaObjectsPlacerTest, RootsOfOneCategoryTakeItsCandidatesInTurnAndEqualPrioritiesKeepTheirOrder)
{
    const Area area(Rect(4, 1));
    DistributionCategoryConfig urgent = m_Category;
    urgent.ProcessingPriority = 5;
    // With B created before A, sorting equal priorities by name would swap the two and fail the
    // checks below.
    auto* b = Object("B");
    auto* a = Object("A");
    auto* first = Object("First", nullptr, &urgent);
    AreaObjectsPlacer placer("area-1", &area, All(), {}, 9, false);
    EXPECT_TRUE(Run(placer).empty());

    // The higher priority goes first; B and A keep their given order.
    const auto& order = *placer.AreaData.AllAreaPoints;
    EXPECT_EQ(first->Position(), order[0]);
    EXPECT_EQ(b->Position(), order[1]);
    EXPECT_EQ(a->Position(), order[2]);
    for (const auto* object : {a, b, first})
    {
        EXPECT_FALSE(object->PlacementWasInvalid());
        EXPECT_EQ(object->PlacementScore(), 0.0f);
    }
    ASSERT_EQ(placer.DistributionPlacements.size(), 2u);
    const auto& placements = placer.DistributionPlacements[1]->Placements;
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_EQ(placements[0].second, b);
    EXPECT_EQ(placements[1].second, a);
}

TEST_F(AreaObjectsPlacerTest, ChildrenStandInTheirDistanceRingAroundTheirParent)
{
    const Area area(Rect(7, 7));
    auto* camp = Object("Camp");
    auto* guard = Object("Guard", camp);
    guard->m_ParentDistance.MinMaxDistance = {2, 3};
    // Scout keeps the default distance, which the check below pins to exactly one cell from its
    // own parent Guard, not from Camp.
    auto* scout = Object("Scout", guard);
    AreaObjectsPlacer placer("area-1", &area, All(), {}, 4, false);
    EXPECT_TRUE(Run(placer).empty());

    // A diagonal step counts as one, so the rings are square: from (0, 0) to (2, 3) is max(2, 3) =
    // 3, still within Guard's range.
    const auto chebyshev = [](Vector2Int p, Vector2Int q)
    { return std::max(std::abs(p.x - q.x), std::abs(p.y - q.y)); };
    EXPECT_GE(chebyshev(camp->Position(), guard->Position()), 2);
    EXPECT_LE(chebyshev(camp->Position(), guard->Position()), 3);
    EXPECT_EQ(chebyshev(guard->Position(), scout->Position()), 1);
    EXPECT_EQ(Sorted(placer.AreaData.CurrentOccupiedPoints),
              Sorted({camp->Position(), guard->Position(), scout->Position()}));
}

TEST_F(AreaObjectsPlacerTest, AGroupWithoutRoomIsReportedFlaggedAndLeavesNothingReserved)
{
    const Area area(Rect(3, 1));
    auto* camp = Object("Camp");
    auto* guard = Object("Guard", camp);
    // Cells of a 3 x 1 area are at most 2 apart, so a distance of 5 cannot be met from any cell
    // Camp tries.
    guard->m_ParentDistance.MinMaxDistance = {5, 5};
    auto* lone = Object("Lone");
    const std::vector<Vector2Int> entries{{9, 9}};
    AreaObjectsPlacer placer("area-1", &area, All(), entries, 2, false);
    Engine::Log::ScopedCapture capture;
    const auto errors = Run(placer);

    EXPECT_EQ(Messages(errors), std::vector<std::string>{"No placement for group - root: Camp"});
    EXPECT_TRUE(capture.Contains("No placement for group - root: Camp"));
    EXPECT_TRUE(camp->PlacementWasInvalid());
    EXPECT_TRUE(guard->PlacementWasInvalid());
    EXPECT_FALSE(lone->PlacementWasInvalid());
    // Only the lone object's cell is taken; the group's trials are all released.
    std::vector<Vector2Int> expectedFree = area.Cells();
    expectedFree.erase(std::find(expectedFree.begin(), expectedFree.end(), lone->Position()));
    EXPECT_EQ(Sorted(placer.AreaData.CurrentFreePoints), Sorted(expectedFree));
    // The entry cell counts as occupied even though (9, 9) lies outside the area.
    EXPECT_EQ(Sorted(placer.AreaData.CurrentOccupiedPoints), Sorted({entries[0], lone->Position()}));
}

// Both objects need one cell and the area has just one: Tower, created first, takes it. A root
// without children gets the shorter message that mentions no group.
TEST_F(AreaObjectsPlacerTest, ALoneRootWithoutAFittingCellIsReported)
{
    const Area area(Rect(1, 1));
    Object("Tower");
    auto* second = Object("Second");
    AreaObjectsPlacer placer("area-1", &area, All(), {}, 2, false);
    EXPECT_EQ(Messages(Run(placer)), std::vector<std::string>{"No placement for: Second"});
    EXPECT_TRUE(second->PlacementWasInvalid());
}

TEST_F(AreaObjectsPlacerTest, ALockedGroupOffTheCandidatesIsUnlockedWholeAndPlacedWithTheFreeRoots)
{
    const Area area(Rect(5, 5));
    auto* shrine = Object("Shrine");
    shrine->m_LockedPosition = true;
    shrine->m_Position = {20, 20};
    auto* keeper = Object("Keeper", shrine);
    keeper->m_LockedPosition = true;
    // Keeper's own cell is inside the area, but it loses its lock too because its root cannot stay
    // at (20, 20).
    keeper->m_Position = {1, 1};
    AreaObjectsPlacer placer("area-1", &area, All(), {}, 6, false);
    EXPECT_EQ(
        Messages(Run(placer)),
        std::vector<std::string>{"Couldn't place locked object Shrine. Will redistribute it automatically again..."});

    EXPECT_FALSE(shrine->LockedPosition());
    EXPECT_FALSE(keeper->LockedPosition());
    // The error only announces the new distribution; since a place was found afterwards, the flag
    // stays clear.
    EXPECT_FALSE(shrine->PlacementWasInvalid());
    EXPECT_TRUE(area.Contains(shrine->Position()));
    EXPECT_TRUE(area.Contains(keeper->Position()));
}

// The last constructor argument is true here, so a lock outside the area is neither reported nor
// released, unlike in the test before. It shows only in the score: -999 at (20, 20) against 0 at
// (2, 2).
TEST_F(AreaObjectsPlacerTest, ForcedLocksStayWhereTheyAreStored)
{
    const Area area(Rect(5, 5));
    auto* shrine = Object("Shrine");
    shrine->m_LockedPosition = true;
    shrine->m_Position = {20, 20};
    auto* well = Object("Well");
    well->m_LockedPosition = true;
    well->m_Position = {2, 2};
    AreaObjectsPlacer placer("area-1", &area, All(), {}, 6, true);
    EXPECT_TRUE(Run(placer).empty());

    EXPECT_TRUE(shrine->LockedPosition());
    EXPECT_EQ(shrine->Position(), Vector2Int(20, 20));
    EXPECT_EQ(shrine->PlacementScore(), -999.0f);
    EXPECT_EQ(well->Position(), Vector2Int(2, 2));
    EXPECT_EQ(well->PlacementScore(), 0.0f);
}
