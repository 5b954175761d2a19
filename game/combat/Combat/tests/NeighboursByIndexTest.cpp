/*
 * Checks that neighbours looked up through CellOffsetIndex are exactly those a search of the whole
 * cell list gives, down to their order and to which of two cells on one offset wins. AnyGrid
 * builds lists of squares and hexagons, SearchedNeighbours works out the expected answer, and
 * ExpectIndexMatchesSearch compares the two for each non-null cell at ranges 0 to 3. The last two
 * tests cover shared state: the neighbours cached in a cell, and the index that
 * CellOffsetIndex::Of hands out again until the list or a cell's offset changes.
 */
#include "game/CombatTesting/GridTestSupport.h"

#include "game/Combat/Grid/CellOffsetIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace CombatTests
{
    namespace
    {
        // The neighbours as the cells searched for them in the whole list, one search per
        // offset: the yardstick of the index, kept here only.
        Cell::CellList SearchedNeighbours(const Cell* cell, const Cell::CellList& cells, int range)
        {
            Cell::CellList found;
            if (const Hexagon* hexagon = cell->AsHexagon())
            {
                // Steps are added in cube space, since in offset coordinates the same step depends
                // on the parity of the row or column. Only x and z are carried over; y is passed
                // as 0.
                const Engine::Vector3 cube = hexagon->CubeCoord();
                for (const Engine::Vector3& offset : Hexagon::GetCubeCoordinatesToRange(range))
                    if (Cell* next = FindByOffset(
                            cells, hexagon->CubeToOffsetCoords({cube.x + offset.x, 0.0f, cube.z + offset.z})))
                        found.push_back(next);
                return found;
            }
            // Squares ignore the range, so the same neighbours are expected of them at 0, 1, 2 and
            // 3.
            for (const Engine::Vector2& direction : Square::_directions)
                if (Cell* next = FindByOffset(cells, cell->OffsetCoord() + direction))
                    found.push_back(next);
            return found;
        }

        enum class Kind
        {
            Square,
            EvenR,
            OddR,
            EvenQ,
            OddQ,
        };

        struct AnyGrid
        {
            // Owned keeps the cells alive, while Cells holds the plain pointers under test.
            // Shuffling Cells or putting nulls into it leaves ownership alone.
            std::vector<std::unique_ptr<Cell>> Owned;
            Cell::CellList Cells;

            Cell* Add(Kind kind, float column, float row)
            {
                std::unique_ptr<Cell> cell;
                if (kind == Kind::Square)
                    cell = std::make_unique<PlainSquare>();
                else
                {
                    auto hexagon = std::make_unique<PlainHexagon>();
                    // The layout is set while the pointer still has the hexagon type; after the
                    // move below it is held as a plain Cell.
                    hexagon->HexGridType = kind == Kind::EvenR   ? HexGridType::even_r
                                           : kind == Kind::OddR  ? HexGridType::odd_r
                                           : kind == Kind::EvenQ ? HexGridType::even_q
                                                                 : HexGridType::odd_q;
                    cell = std::move(hexagon);
                }
                cell->SetOffsetCoord({column, row});
                Cells.push_back(cell.get());
                Owned.push_back(std::move(cell));
                // The local pointer has been moved from by now, so the cell is read back from the
                // list.
                return Cells.back();
            }
        };

        // Every cell's neighbours through the index equal the searched ones, for each range.
        void ExpectIndexMatchesSearch(const AnyGrid& grid, const std::string& what)
        {
            // One index serves all cells and ranges, so the list and the offsets must not change
            // during the loops.
            const CellOffsetIndex index(grid.Cells);
            for (int range = 0; range <= 3; ++range)
                for (Cell* cell : grid.Cells)
                {
                    if (cell == nullptr)
                        continue;
                    // The lists must agree in order as well as content. A failed assertion leaves
                    // only this helper, and the calling test goes on with its next grid.
                    ASSERT_EQ(cell->GetNeighboursByIndex(index, range), SearchedNeighbours(cell, grid.Cells, range))
                        << what << " cell " << cell->ToString() << " range " << range;
                }
        }
    } // namespace

    TEST(NeighboursByIndexTest, EqualTheSearchedNeighboursOnEveryShapeAndLayout)
    {
        struct Shape
        {
            const char* Name;
            int FirstColumn, FirstRow, Columns, Rows;
            // Every n-th cell left out (0: none), and the list shuffled or in generator order.
            int Hole;
            bool Shuffled;
        };
        // Eight shapes in five kinds make forty grids. The last shape has 100 places with every
        // third left out: 33 holes and 67 cells.
        const Shape shapes[] = {
            {"single cell", 0, 0, 1, 1, 0, false}, {"battle grid", 0, 0, 12, 10, 0, false},
            {"odd width", 0, 0, 7, 5, 0, false},   {"one column", 0, 0, 1, 9, 0, false},
            {"long strip", 0, 0, 40, 2, 0, false}, {"negative offsets", -4, -3, 8, 7, 0, true},
            {"holes", 0, 0, 11, 9, 5, false},      {"holes, shuffled", -1, 2, 10, 10, 3, true},
        };
        for (const Shape& shape : shapes)
            for (Kind kind : {Kind::Square, Kind::EvenR, Kind::OddR, Kind::EvenQ, Kind::OddQ})
            {
                AnyGrid grid;
                // Counts places, not cells, and only goes up when the shape has holes, because the
                // first half of the condition cuts off the rest. With Hole 5 the places 5, 10, 15
                // and so on stay empty, so 99 places give 80 cells.
                int n = 0;
                // Rows from the top down, as the generators lay them out.
                for (int r = shape.Rows - 1; r >= 0; --r)
                    for (int c = 0; c < shape.Columns; ++c)
                        if (shape.Hole == 0 || ++n % shape.Hole != 0)
                            grid.Add(kind, float(shape.FirstColumn + c), float(shape.FirstRow + r));
                // The fixed seed keeps a failure repeatable. The generator is made anew for each
                // grid, so the five kinds of one shape are shuffled alike.
                if (shape.Shuffled)
                    std::shuffle(grid.Cells.begin(), grid.Cells.end(), std::mt19937(7));
                ExpectIndexMatchesSearch(grid, std::string(shape.Name) + " kind " + std::to_string(int(kind)));
            }
    }

    TEST(NeighboursByIndexTest, EqualTheSearchedNeighboursOnAwkwardLists)
    {
        {
            // Two cells on one offset: the first in the list is the neighbour. Empty slots too.
            AnyGrid grid;
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r)
                    grid.Add(Kind::EvenR, float(c), float(r));
            // Columns are filled one after another, so the first cell at (1, 1) has index 1 * 4 +
            // 1 = 5 and this one index 16. The null put in at 3 moves both up by one and keeps
            // their order.
            grid.Add(Kind::EvenR, 1.0f, 1.0f);
            grid.Cells.insert(grid.Cells.begin() + 3, nullptr);
            grid.Cells.push_back(nullptr);
            ExpectIndexMatchesSearch(grid, "duplicates and gaps");
        }
        {
            // Hexagons of two layouts and squares in one list find one another alike.
            AnyGrid grid;
            // (0, 0) becomes a square, (1, 0) an even_q hexagon and (2, 0) an odd_r one. Each
            // hexagon steps by its own layout, while the lookup goes by offset alone, whatever
            // type of cell it finds.
            for (int c = 0; c < 6; ++c)
                for (int r = 0; r < 5; ++r)
                    grid.Add((c + r) % 3 == 0 ? Kind::Square : (c % 2 == 0 ? Kind::OddR : Kind::EvenQ), float(c),
                             float(r));
            ExpectIndexMatchesSearch(grid, "mixed cells");
        }
        {
            // Cells off the whole numbers meet only one another; -0 is 0.
            AnyGrid grid;
            grid.Add(Kind::Square, 0.5f, 0.0f);
            grid.Add(Kind::Square, 1.5f, 0.0f);
            grid.Add(Kind::Square, 0.5f, 1.0f);
            // -0.0f and 0.0f compare equal but differ in their bits, so a lookup keyed on raw bits
            // would miss this cell and the next.
            grid.Add(Kind::Square, -0.0f, 0.0f);
            grid.Add(Kind::Square, 1.0f, -0.0f);
            grid.Add(Kind::EvenR, 2.0f, 0.25f);
            ExpectIndexMatchesSearch(grid, "fractional offsets");
        }
        {
            // Cells too far apart for a table.
            AnyGrid grid;
            // Columns run from -90000 to 5001 and rows from -7000 to 4, a box of over 600 million
            // places for twelve cells.
            for (auto [c, r] : {std::pair{0, 0}, {1, 0}, {0, 1}, {5000, -7000}, {5001, -7000}, {-90000, 3}})
            {
                grid.Add(Kind::Square, float(c), float(r));
                // The hexagon of the first pair lands on (0, 1), where the square of the third
                // pair follows later. This list therefore also has two cells on one offset, and
                // the hexagon must win.
                grid.Add(Kind::OddQ, float(c), float(r) + 1.0f);
            }
            ExpectIndexMatchesSearch(grid, "scattered cells");
        }
    }

    TEST(NeighboursByIndexTest, IndexFindsWhatTheListSearchFinds)
    {
        AnyGrid grid;
        for (int c = -2; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                grid.Add(Kind::Square, float(c), float(r));
        grid.Add(Kind::Square, 0.5f, 0.5f);
        grid.Add(Kind::Square, 0.0f, 0.0f); // a second cell at (0, 0): never found
        const CellOffsetIndex index(grid.Cells);
        // The probes fall on, between and beyond the cells. Columns run from -2 to 2, so -3 and 3
        // lie just outside and 1e9 far outside, and 0.5 meets a cell only together with row 0.5.
        for (float c : {-3.0f, -2.0f, -0.0f, 0.0f, 0.5f, 2.0f, 3.0f, 1e9f})
            for (float r : {-1.0f, 0.0f, 0.5f, 2.0f, 3.0f})
                EXPECT_EQ(index.Find({c, r}), FindByOffset(grid.Cells, {c, r})) << c << "," << r;
        EXPECT_EQ(CellOffsetIndex(Cell::CellList{}).Find({0.0f, 0.0f}), nullptr);
    }

    TEST(NeighboursByIndexTest, ShareTheCellsCacheWithTheListSearch)
    {
        HexGrid grid(5, 5);
        const CellOffsetIndex index(grid.Cells);
        Cell* cell = grid.At(2, 2);
        const auto& byIndex = cell->GetNeighboursByIndex(index, 1);
        // A search of the empty list could find no neighbours, so the same address shows that the
        // answer is the one the index lookup left in the cell.
        EXPECT_EQ(&cell->GetNeighbours({}, 1), &byIndex);
        // Range 1 takes in the cell itself and its six neighbours, and (2, 2) lies far enough from
        // the edges to have them all.
        EXPECT_EQ(byIndex.size(), 7u);
    }

    // The shared index stands while the list holds the same cells at the same offsets, and
    // answers for the list as it is once a cell moves, one comes or the list is another; an
    // index already handed out keeps working.
    TEST(NeighboursByIndexTest, TheSharedIndexFollowsTheListItIsAskedFor)
    {
        HexGrid grid(4, 3);
        const auto first = CellOffsetIndex::Of(grid.Cells);
        EXPECT_EQ(CellOffsetIndex::Of(grid.Cells), first);

        Cell* moved = grid.At(1, 1);
        // The list keeps the same pointers; only an offset inside one cell changes, and that alone
        // must lead to a new index.
        moved->SetOffsetCoord({7.0f, 7.0f});
        const auto afterMove = CellOffsetIndex::Of(grid.Cells);
        EXPECT_NE(afterMove, first);
        EXPECT_EQ(afterMove->Find({7.0f, 7.0f}), moved);
        EXPECT_EQ(afterMove->Find({1.0f, 1.0f}), nullptr);
        // The old index still answers with the offsets it was built from.
        EXPECT_EQ(first->Find({1.0f, 1.0f}), moved);

        PlainHexagon extra;
        // This is the place the moved cell left, so the lookup there turns from null to the new
        // cell.
        extra.SetOffsetCoord({1.0f, 1.0f});
        grid.Cells.push_back(&extra);
        EXPECT_EQ(CellOffsetIndex::Of(grid.Cells)->Find({1.0f, 1.0f}), &extra);

        // The copy holds the same cells at the same offsets, yet equal contents are not enough:
        // the index must refer to the very list it was asked for.
        const Cell::CellList copy = grid.Cells;
        const auto ofCopy = CellOffsetIndex::Of(copy);
        EXPECT_EQ(&ofCopy->Cells(), &copy);
        EXPECT_EQ(ofCopy->Find({7.0f, 7.0f}), moved);
    }
} // namespace CombatTests
