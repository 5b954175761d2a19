/*
 * Pins down which cells ranges, obstacles and the cell grid pick by offset coordinate. The range
 * and obstacle tests pass a HexGrid's cell list straight to the code under test, while the grid
 * tests keep a headless runtime and hang cells under a root scene object. Results are mostly
 * compared as text or by index, so the order of the cells is checked as well as their presence.
 */
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/CellRange.h"
#include "game/Combat/Grid/Obstacle.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/CombatTesting/GridTestSupport.h"

#include <gtest/gtest.h>

namespace CombatTests
{
    TEST(CellRangeTest, SelectsTheCellsInsideBothCornersIncludedInListOrder)
    {
        HexGrid grid(6, 4); // listed row 3 first, as the generator makes them
        struct Case
        {
            Engine::Vector2 Start, End;
            std::string Expected;
        };
        // Corners are {column, row}. From {1, 1} to {2, 2} row 2 comes out before row 1, because
        // matches keep the order of the list and are not sorted. The end corner may lie off the
        // grid: {5, 3} to {9, 9} leaves just [5, 3].
        const Case cases[] = {
            {{1, 1}, {2, 2}, "[1, 2][2, 2][1, 1][2, 1]"},
            {{4, 0}, {4, 0}, "[4, 0]"},
            {{0, 3}, {1, 3}, "[0, 3][1, 3]"},
            {{3, 1}, {2, 2}, ""}, // start column beyond the end
            {{1, 2}, {2, 1}, ""}, // start row beyond the end
            {{5, 3}, {9, 9}, "[5, 3]"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(Describe(CellRange{c.Start, c.End}.GetCellsInRange(grid.Cells)), c.Expected);
    }

    TEST(CellRangeTest, RelativeRangeIsShiftedByTheOrigin)
    {
        HexGrid grid(8, 5);
        // The origin is added to both corners, so columns -1 to 1 around (4, 2) become 3 to 5.
        // Around (0, 0) column -1 has no cell and two cells remain.
        const CellRange around{{-1, 0}, {1, 0}};
        EXPECT_EQ(Describe(around.GetCellsInRange(grid.Cells, grid.At(4, 2))), "[3, 2][4, 2][5, 2]");
        EXPECT_EQ(Describe(around.GetCellsInRange(grid.Cells, grid.At(0, 0))), "[0, 0][1, 0]");
    }

    TEST(PlayerRangesTest, FindsTheFirstRangeOfAPlayer)
    {
        PlayerRanges ranges;
        // Player 1 is listed twice; a start column of 6 instead of 9 shows that the earlier entry
        // wins. A player with no entry yields null, so callers have to check the result.
        ranges.Ranges = {{0, {{0, 0}, {1, 4}}}, {1, {{6, 0}, {7, 4}}}, {1, {{9, 9}, {9, 9}}}};
        ASSERT_NE(ranges.GetRange(1), nullptr);
        EXPECT_EQ(ranges.GetRange(1)->StartCell.x, 6.0f);
        EXPECT_EQ(ranges.GetRange(0)->EndCell.y, 4.0f);
        EXPECT_EQ(ranges.GetRange(2), nullptr);
    }

    TEST(ObstacleTest, CellSizeCountsExtentsOrListedOffsets)
    {
        struct Case
        {
            CellRange Size;
            int Expected;
        };
        // The sum of the two extents plus one, not the area.
        const Case cases[] = {
            {{{0, 0}, {0, 0}}, 1}, {{{0, 0}, {1, 1}}, 3},  {{{0, 0}, {3, 0}}, 4},
            {{{0, 0}, {0, 2}}, 3}, {{{-1, 0}, {1, 1}}, 4},
        };
        for (const auto& c : cases)
        {
            Obstacle obstacle;
            // This flag makes Size count. For {-1, 0} to {1, 1} the extents are 2 and 1, so the
            // result is 2 + 1 + 1 = 4.
            obstacle.IsSizeRange = true;
            obstacle.Size = c.Size;
            EXPECT_EQ(obstacle.CellSize(), c.Expected);
        }

        // With the flag left alone the listed offsets count: three of them plus the origin cell
        // make 4.
        Obstacle listed;
        listed.ConcreteOcupiedCoordinates = {{1, 0, -1}, {-1, 0, 0}, {40, 0, 0}};
        EXPECT_EQ(listed.CellSize(), 4);
    }

    TEST(ObstacleTest, OccupiedCellsFollowTheShape)
    {
        HexGrid grid(8, 5);
        Obstacle square;
        square.IsSizeRange = true;
        square.Size = {{0, 0}, {1, 1}};
        // The count of 3 differs from the four cells found next, so CellSize cannot stand in for
        // the length of the occupied list.
        EXPECT_EQ(square.CellSize(), 3);
        EXPECT_EQ(Describe(square.GetOccupiedCells(grid.Cells, grid.At(2, 2))), "[2, 3][3, 3][2, 2][3, 2]");

        // Cube offsets from the origin; the one off the grid is left out but still counted.
        Obstacle listed;
        listed.ConcreteOcupiedCoordinates = {{1, 0, 0}, {0, 0, 1}, {40, 0, 0}};
        // The origin cell leads and the offsets follow in their listed order; grid order would put
        // [3, 3] first.
        EXPECT_EQ(Describe(listed.GetOccupiedCells(grid.Cells, grid.At(2, 2))), "[2, 2][3, 2][3, 3]");
        EXPECT_EQ(listed.CellSize(), 4);
    }

    class CellGridTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime m_Runtime;

        // The cell sits on its own child object, and its coordinate is set by hand because no
        // generator runs here.
        Engine::SceneObject* AddCell(Engine::SceneObject* parent, float column, float row)
        {
            auto* child = Engine::SceneObject::Create("cell", parent);
            auto* cell = child->AddComponent<PlainHexagon>();
            cell->SetOffsetCoord({column, row});
            return child;
        }
    };

    TEST_F(CellGridTest, CollectsTheCellsOfItsChildrenOnceInChildOrder)
    {
        auto* root = Engine::SceneObject::Create("grid");
        AddCell(root, 2, 3);
        Engine::SceneObject::Create("decoration", root);
        AddCell(root, 0, 0);

        // The capture has to exist before the component is added, since adding it already collects
        // the children and logs the decoration, which has no cell.
        Engine::Log::ScopedCapture capture;
        auto* grid = root->AddComponent<CellGrid>();
        EXPECT_TRUE(capture.Contains("Invalid object in cells parent game object"));
        ASSERT_EQ(grid->Cells().size(), 2u);
        EXPECT_EQ(grid->Cells()[0]->ToString(), "[2, 3]");
        EXPECT_EQ(grid->GridRoot(), root);
        EXPECT_EQ(grid->GetByOffset(2, 3), grid->Cells()[0]);
        // Swapped arguments find nothing, which proves that the column comes first.
        EXPECT_EQ(grid->GetByOffset(3, 2), nullptr);

        // A grid that knows its cells keeps them even when the children change.
        AddCell(root, 5, 5);
        grid->SetupCells();
        EXPECT_EQ(grid->Cells().size(), 2u);
        EXPECT_EQ(grid->GetByOffset(5, 5), nullptr);
    }

    TEST_F(CellGridTest, AnEmptyCellListIsCollectedAgainButLookUpDoesNotCollect)
    {
        auto* root = Engine::SceneObject::Create("grid");
        auto* grid = root->AddComponent<CellGrid>();
        EXPECT_TRUE(grid->Cells().empty());
        AddCell(root, 1, 1);
        // The list exists (empty), so a look-up does not collect the children.
        EXPECT_EQ(grid->GetByOffset(1, 1), nullptr);
        // An explicit setup fills a list that is still empty, in contrast to one that already
        // holds cells.
        grid->SetupCells();
        EXPECT_NE(grid->GetByOffset(1, 1), nullptr);
    }
} // namespace CombatTests
