/*
 * Pins down how hexagonal cells turn offset coordinates (column, row) into cube coordinates and
 * what is built on that: distances, neighbour lists, look-ups, equality and text. Tests of plain
 * coordinates use free-standing cells, while those of neighbours and look-ups fill a HexGrid and
 * pass its cell list into each call. Neighbour lists are compared with their order, so a change in
 * the order of the cube offsets fails here even when the same cells are found. The last part
 * covers pointer events and the text of unusual offsets.
 */
#include "game/CombatTesting/GridTestSupport.h"

#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace CombatTests
{
    namespace
    {
        struct Offset
        {
            int X;
            int Y;
        };

        // Keeps the order of the list, which lets the callers check the sequence of neighbours as
        // well as their presence. Each pointer is dereferenced, so the list must hold no null.
        std::vector<std::pair<int, int>> Offsets(const Cell::CellList& cells)
        {
            std::vector<std::pair<int, int>> result;
            for (Cell* cell : cells)
                result.emplace_back(cell->Column(), cell->Row());
            return result;
        }

        // The cell belongs to no grid, which is enough where only its coordinates matter.
        // Coordinates are floats so that fractional offsets such as 2.5 can be tried too.
        PlainHexagon MakeHexagon(float x, float y, HexGridType type)
        {
            PlainHexagon cell;
            cell.SetOffsetCoord({x, y});
            cell.HexGridType = type;
            return cell;
        }
    } // namespace

    // In the row layouts z is the row and x is the column less half the row, with odd rows rounded
    // one way or the other. For (3, 1) even_r takes off (1 + 1) / 2 and gives x = 2, while odd_r
    // takes off (1 - 1) / 2 and gives 3. On even rows such as 2 both agree, and y = -x - z makes
    // the sum zero.
    TEST(HexagonTest, CubeCoordinatesFollowTheRowLayout)
    {
        struct Case
        {
            HexGridType Type;
            float X, Y;
            float Cx, Cy, Cz;
        };
        const Case cases[] = {
            {HexGridType::even_r, 3, 1, 2, -3, 1},  {HexGridType::odd_r, 3, 1, 3, -4, 1},
            {HexGridType::even_r, 3, 2, 2, -4, 2},  {HexGridType::odd_r, 3, 2, 2, -4, 2},
            {HexGridType::even_r, 0, -1, 0, 1, -1}, {HexGridType::odd_r, 0, -1, 1, 0, -1},
        };
        for (const auto& c : cases)
        {
            PlainHexagon cell = MakeHexagon(c.X, c.Y, c.Type);
            const Engine::Vector3 cube = cell.CubeCoord();
            EXPECT_EQ(std::make_tuple(cube.x, cube.y, cube.z), std::make_tuple(c.Cx, c.Cy, c.Cz))
                << "layout " << int(c.Type) << " offset " << c.X << "," << c.Y;
        }
    }

    TEST(HexagonTest, CubeAndOffsetConvertBackAndForthInEveryLayout)
    {
        // The range goes below zero on purpose: in C++ -3 % 2 is -1, not 1, so a parity test
        // written for positive rows or columns can go wrong there.
        for (HexGridType type : {HexGridType::even_r, HexGridType::odd_r, HexGridType::even_q, HexGridType::odd_q})
            for (int x = -3; x <= 3; ++x)
                for (int y = -3; y <= 3; ++y)
                {
                    PlainHexagon cell = MakeHexagon(float(x), float(y), type);
                    const Engine::Vector3 cube = cell.CubeCoord();
                    // Exact comparison works because these whole numbers are small enough for a
                    // float to hold without rounding.
                    EXPECT_EQ(cube.x + cube.y + cube.z, 0.0f);
                    const Engine::Vector2 back = cell.CubeToOffsetCoords(cube);
                    EXPECT_EQ(std::make_pair(back.x, back.y), std::make_pair(float(x), float(y)))
                        << "layout " << int(type);
                }
    }

    TEST(HexagonTest, DistanceCountsHexSteps)
    {
        struct Case
        {
            HexGridType Type;
            float Ax, Ay, Bx, By;
            int Expected;
        };
        // The same offsets can lie at different distances by layout. From (0, 0) to (1, 1), even_r
        // gives cube (0, -1, 1), one step, but odd_r gives (1, -2, 1), two steps. The distance is
        // the largest absolute cube difference: (4, 3) in even_r is (2, -5, 3), hence 5.
        const Case cases[] = {
            {HexGridType::even_r, 0, 0, 1, 1, 1}, {HexGridType::odd_r, 0, 0, 1, 1, 2},
            {HexGridType::odd_r, 0, 0, -1, 1, 1}, {HexGridType::even_r, 0, 0, 4, 3, 5},
            {HexGridType::even_r, 2, 2, 2, 2, 0}, {HexGridType::odd_r, 0, 0, 5, 0, 5},
        };
        for (const auto& c : cases)
        {
            PlainHexagon a = MakeHexagon(c.Ax, c.Ay, c.Type);
            PlainHexagon b = MakeHexagon(c.Bx, c.By, c.Type);
            EXPECT_EQ(a.GetDistance(&b), c.Expected);
            // Distance must be the same both ways.
            EXPECT_EQ(b.GetDistance(&a), c.Expected);
        }
    }

    TEST(HexagonTest, DistanceToNothingOrAnotherKindOfCellIsZero)
    {
        PlainHexagon cell = MakeHexagon(3, 3, HexGridType::even_r);
        OtherCell other;
        // Placed away from (3, 3), so that a zero distance comes from the kind of cell and not
        // from a shared position.
        other.SetOffsetCoord({0, 0});
        EXPECT_EQ(cell.GetDistance(static_cast<const Cell*>(nullptr)), 0);
        EXPECT_EQ(cell.GetDistance(&other), 0);
        // Through the graph-node face as the path finders' heuristic reads it.
        const IGraphNode* node = &other;
        EXPECT_EQ(cell.GetDistance(node), 0);
    }

    TEST(HexagonTest, CubeOffsetsToRangeAreListedInAxisOrder)
    {
        const auto range1 = Hexagon::GetCubeCoordinatesToRange(1);
        // x rises from -1 to 1, y rises within each x, and z follows as -x - y. The cell itself,
        // (0, 0, 0), therefore sits in the middle, not at the front.
        const std::vector<std::tuple<float, float, float>> expected = {{-1, 0, 1}, {-1, 1, 0}, {0, -1, 1}, {0, 0, 0},
                                                                       {0, 1, -1}, {1, -1, 0}, {1, 0, -1}};
        std::vector<std::tuple<float, float, float>> actual;
        for (const auto& v : range1)
            actual.emplace_back(v.x, v.y, v.z);
        EXPECT_EQ(actual, expected);

        // The formula counts the centre plus rings of 6, 12, 18 and so on: 1 for range 0, 19 for
        // range 2 and 37 for range 3. A negative range yields an empty list, although the formula
        // would give 1 for -1.
        for (int range : {0, 2, 3})
            EXPECT_EQ(Hexagon::GetCubeCoordinatesToRange(range).size(), size_t(3 * range * range + 3 * range + 1));
        EXPECT_TRUE(Hexagon::GetCubeCoordinatesToRange(-1).empty());
    }

    // Which column a neighbour falls in depends on the parity of the row, so each layout is tried
    // on an even and an odd row. Cube offset (-1, 0, 1) from (2, 2) in even_r goes from cube x =
    // 1, z = 2 to x = 0, z = 3, which is column 0 + (3 + 1) / 2 = 2, row 3: the relative {0, 1}.
    // The even rows of one layout match the odd rows of the other.
    TEST(HexagonTest, RangeOneNeighboursComeInCubeOffsetOrder)
    {
        struct Case
        {
            HexGridType Type;
            int Row;
            std::vector<std::pair<int, int>> Relative;
        };
        // Offsets relative to the cell (x, y).
        const Case cases[] = {
            {HexGridType::even_r, 2, {{0, 1}, {-1, 0}, {1, 1}, {0, 0}, {0, -1}, {1, 0}, {1, -1}}},
            {HexGridType::even_r, 3, {{-1, 1}, {-1, 0}, {0, 1}, {0, 0}, {-1, -1}, {1, 0}, {0, -1}}},
            {HexGridType::odd_r, 2, {{-1, 1}, {-1, 0}, {0, 1}, {0, 0}, {-1, -1}, {1, 0}, {0, -1}}},
            {HexGridType::odd_r, 3, {{0, 1}, {-1, 0}, {1, 1}, {0, 0}, {0, -1}, {1, 0}, {1, -1}}},
        };
        for (const auto& c : cases)
        {
            // Six by six leaves a full ring around column 2 in rows 2 and 3, so no neighbour is
            // dropped for lying outside.
            HexGrid grid;
            for (int x = 0; x < 6; ++x)
                for (int y = 0; y < 6; ++y)
                    grid.Add(float(x), float(y), c.Type);
            const int x = 2;
            std::vector<std::pair<int, int>> expected;
            for (auto [dx, dy] : c.Relative)
                expected.emplace_back(x + dx, c.Row + dy);
            EXPECT_EQ(Offsets(grid.At(x, c.Row)->GetNeighbours(grid.Cells, 1)), expected)
                << "layout " << int(c.Type) << " row " << c.Row;
        }
    }

    TEST(HexagonTest, NeighboursAtTheEdgeHoldOnlyExistingCells)
    {
        HexGrid grid(8, 5); // even width: even_r
        // Corner (0, 0), even row: of (0,1) (-1,0) (1,1) (0,0) (0,-1) (1,0) (1,-1) only these exist.
        EXPECT_EQ(Offsets(grid.At(0, 0)->GetNeighbours(grid.Cells, 1)),
                  (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {0, 0}, {1, 0}}));
        // Range 0 is the cell itself.
        EXPECT_EQ(Offsets(grid.At(4, 2)->GetNeighbours(grid.Cells, 0)), (std::vector<std::pair<int, int>>{{4, 2}}));
        // Columns 2 to 6 and rows 0 to 4 all exist in this grid, so the count is the full 3 * 4 +
        // 3 * 2 + 1 = 19.
        EXPECT_EQ(grid.At(4, 2)->GetNeighbours(grid.Cells, 2).size(), 19u);
    }

    TEST(HexagonTest, NeighboursAreCachedPerRange)
    {
        HexGrid grid(5, 5);
        Cell* cell = grid.At(2, 2);
        const auto& first = cell->GetNeighbours(grid.Cells, 1);
        const Cell::CellList nothing;
        // Passing an empty list shows that the second call does not look at it: the answer for
        // range 1 was kept from the first. A caller that changes the grid afterwards still gets
        // the earlier neighbours for that range.
        const auto& second = cell->GetNeighbours(nothing, 1);
        // Addresses are compared, not contents: the same stored list must come back by reference.
        EXPECT_EQ(&first, &second);
        EXPECT_EQ(second.size(), 7u);
        // Another range is computed from the list given then.
        EXPECT_TRUE(cell->GetNeighbours(nothing, 2).empty());
    }

    TEST(HexagonTest, LookUpByCubeOffsetIgnoresItsMiddleComponent)
    {
        HexGrid grid(6, 6);
        Cell* origin = grid.At(2, 2);
        // Cell (2, 2) has cube x = 1, z = 2, so the target is x = 2, z = 1, which even_r turns
        // into column 2 + (1 + 1) / 2 = 3, row 1.
        Cell* expected = origin->GetByOffset(grid.Cells, Engine::Vector3{1, 0, -1});
        // Has to stop the test on failure, since the pointer is dereferenced below.
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(origin->GetByOffset(grid.Cells, Engine::Vector3{1, 5, -1}), expected);
        EXPECT_EQ(expected->ToString(), "[3, 1]");
        // Column -3 is outside the grid, and a missing cell is reported as null, not by an
        // exception.
        EXPECT_EQ(origin->GetByOffset(grid.Cells, Engine::Vector3{-5, 0, 0}), nullptr);
    }

    TEST(HexagonTest, LookUpByOffsetShiftIsAPlainColumnAndRowShift)
    {
        HexGrid grid(6, 6);
        Cell* origin = grid.At(2, 3);
        // A two-component shift is added to column and row directly, whatever the row's parity, so
        // unlike a cube offset it need not lead to the same hexagonal direction from every row.
        EXPECT_EQ(origin->GetByOffset(grid.Cells, Engine::Vector2{1, 1}), grid.At(3, 4));
        EXPECT_EQ(origin->GetByOffset(grid.Cells, Engine::Vector2{-1, 0}), grid.At(1, 3));
        EXPECT_EQ(origin->GetByOffset(grid.Cells, Engine::Vector2{0, 3}), nullptr);
    }

    TEST(HexagonTest, OffsetBetweenCellsIsTheirCubeDifference)
    {
        HexGrid grid(6, 6);
        // The result is this cell's cube minus the other's: (2, -3, 1) - (0, -2, 2) = (2, -1, -1).
        // Swapping the two cells flips the signs.
        const Engine::Vector3 offset = grid.At(3, 1)->GetOffset(grid.Cells, grid.At(1, 2));
        EXPECT_EQ(std::make_tuple(offset.x, offset.y, offset.z), std::make_tuple(2.0f, -1.0f, -1.0f));
        OtherCell other;
        // Unlike GetDistance, which answers 0 for a null or a different kind of cell, GetOffset
        // throws for both.
        EXPECT_THROW(grid.At(3, 1)->GetOffset(grid.Cells, &other), std::invalid_argument);
        EXPECT_THROW(grid.At(3, 1)->GetOffset(grid.Cells, nullptr), std::invalid_argument);
    }

    TEST(HexagonTest, CellsAreEqualAndHashAlikeByOffset)
    {
        PlainHexagon a = MakeHexagon(2, 3, HexGridType::even_r);
        // Differs from the first cell in layout only, which must not count for equality.
        PlainHexagon b = MakeHexagon(2, 3, HexGridType::odd_r);
        PlainHexagon c = MakeHexagon(3, 2, HexGridType::even_r);
        EXPECT_EQ(a.GetHashCode(), 31564);
        EXPECT_TRUE(a.Equals(&b));
        EXPECT_FALSE(a.Equals(&c));
        EXPECT_FALSE(a.Equals(nullptr));

        OrderedMap<Cell*, int> map;
        map.Set(&a, 1);
        // The map finds its keys by cell equality, not by address, so this overwrites the value
        // stored under the first cell instead of adding an entry.
        map.Set(&b, 2);
        EXPECT_EQ(map.Count(), 1u);
        EXPECT_EQ(map.At(&a), 2);
    }

    TEST(HexagonTest, DebugAndTextForms)
    {
        PlainHexagon cell = MakeHexagon(3, 1, HexGridType::even_r);
        cell.Debug();
        EXPECT_EQ(cell.Text, "Offset [3,1] \n Cube:[2,-3,1]");
        EXPECT_EQ(cell.ToString(), "[3, 1]");
        PlainHexagon origin = MakeHexagon(0, 0, HexGridType::even_r);
        origin.Debug();
        EXPECT_EQ(origin.Text, "Offset [0,0] \n Cube:[0,0,0]");
        // Cube (1.5, -2.5, 1): "0" rounds halves away from zero; "{0}" is the float's default text.
        PlainHexagon between = MakeHexagon(2.5f, 1, HexGridType::even_r);
        between.Debug();
        EXPECT_EQ(between.Text, "Offset [2,1] \n Cube:[2,-3,1]");
        EXPECT_EQ(between.ToString(), "[2.5, 1]");
    }

    TEST(HexagonTest, ColumnLayoutsHaveAGeometryToo)
    {
        // In a column layout a cell's six neighbours are one step away and distinct.
        for (HexGridType type : {HexGridType::even_q, HexGridType::odd_q})
            for (int column : {2, 3})
            {
                // Here the column's parity decides the shift, hence one even and one odd column.
                HexGrid grid;
                for (int x = 0; x < 6; ++x)
                    for (int y = 0; y < 6; ++y)
                        grid.Add(float(x), float(y), type);
                Cell* cell = grid.At(column, 2);
                const auto& around = cell->GetNeighbours(grid.Cells, 1);
                // Seven is the six neighbours plus the cell itself, which is why the loop below
                // allows one distance of 0.
                ASSERT_EQ(around.size(), 7u);
                for (Cell* next : around)
                    EXPECT_EQ(cell->GetDistance(next), next == cell ? 0 : 1);
                // In a column layout cells of one column touch each other, so rows 2 to 5 are
                // three steps.
                EXPECT_EQ(cell->GetDistance(grid.At(column, 5)), 3);
            }
    }
} // namespace CombatTests

namespace CombatTests
{
    TEST(CellTest, PointerAndTapsRaiseTheCellEvents)
    {
        PlainHexagon cell;
        std::vector<std::string> raised;
        // The sender is turned into text to show that the event hands over the clicked cell; a
        // default cell stands at [0, 0].
        cell.CellClicked += [&raised](Cell* sender) { raised.push_back("clicked " + sender->ToString()); };
        cell.CellHighlighted += [&raised](Cell*) { raised.push_back("highlighted"); };
        cell.CellDehighlighted += [&raised](Cell*) { raised.push_back("dehighlighted"); };
        Engine::Input::PointerEvent pointer;
        cell.OnPointerEnter(pointer);
        cell.OnPointerClick(true); // over a user-interface element: ignored
        cell.OnPointerClick(false);
        // Raises the same event as a click, so two clicked entries are expected while the ignored
        // click leaves none.
        cell.ForceClick();
        cell.OnPointerExit(pointer);
        EXPECT_EQ(raised,
                  (std::vector<std::string>{"highlighted", "clicked [0, 0]", "clicked [0, 0]", "dehighlighted"}));
    }

    // A cell's text is the number formatting's "[x, y]" for whole offsets, fractions, minus
    // zero, large and odd values alike.
    TEST(HexagonTest, TextIsTheFormattedOffset)
    {
        const float values[] = {0.0f, -0.0f, 3.0f,   -7.0f, 0.5f,  999999.0f,   -999999.0f,    1e6f,
                                1e7f, 1e-3f, 12.25f, -1.5f, 1e30f, 16777216.0f, std::nanf(""), HUGE_VALF};
        // The expected text comes from the formatter itself, not from literals. Comparing strings
        // also lets the NaN case work, since a NaN never equals itself as a number.
        for (float x : values)
            for (float y : {0.0f, 4.0f, -2.0f, 0.75f, -0.0f})
            {
                PlainHexagon cell;
                cell.SetOffsetCoord({x, y});
                EXPECT_EQ(cell.ToString(), Engine::Text::Format("[{0}, {1}]", {x, y})) << x << ", " << y;
            }
    }
} // namespace CombatTests
