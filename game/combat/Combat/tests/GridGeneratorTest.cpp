/*
 * Runs the rectangular, equilateral, triangular, hexagonal and square generators and checks the
 * cells they return: count, order, offset coordinates, world positions and parent. The fixture
 * supplies a runtime, one shared parent object and helpers that build a template and a generator;
 * a test then sets the prefab and sizes before calling GenerateGrid. Hexagon templates use a cell
 * of fixed dimensions, so expected positions can be worked out by hand. One helper also compares
 * distances in the world with hex steps, which ties the placement of the cells to their
 * coordinates.
 */
#include "game/CombatTesting/GridTestSupport.h"

#include "game/Combat/Grid/GridGenerators.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/Grid/Square.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace CombatTests
{
    using namespace External_Assets::HexCombat::Scripts::Core::Grid;

    namespace
    {
        // A regular hexagon of radius 1 lying in the x-z plane: 2 wide, sqrt(3) deep.
        class SizedHexagon final : public Engine::Behaviour<SizedHexagon, Hexagon>
        {
        public:
            // Expected positions depend on these numbers: columns lie 3/4 of 2 = 1.5 apart, and a
            // half-cell shift is sqrt(3)/2. Changing them breaks the position checks and the
            // touching distance below.
            Engine::Vector3 Dimensions{2.0f, 1.0f, std::sqrt(3.0f)};
            Engine::Vector3 GetCellDimensions() override { return Dimensions; }
            void MarkAsReachable() override {}
            void MarkAsPath() override {}
            void MarkAsHighlighted() override {}
            void UnMark() override {}
        };

        // Keeps the order of the input, so comparing the result also fixes the order in which
        // cells were generated.
        std::vector<std::pair<int, int>> Offsets(const std::vector<Cell*>& cells)
        {
            std::vector<std::pair<int, int>> offsets;
            for (Cell* cell : cells)
                offsets.emplace_back(cell->Column(), cell->Row());
            return offsets;
        }

        Engine::Vector3 WorldPosition(Cell* cell)
        {
            return cell->Owner()->GetTransform()->Position();
        }
    } // namespace

    class GridGeneratorTest : public ::testing::Test
    {
    protected:
        // Must stay declared ahead of m_Parent: members are initialised in declaration order, and
        // m_Parent creates a scene object right away.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::SceneObject* m_Parent = Engine::SceneObject::Create("cells");

        Engine::SceneObject* HexagonTemplate()
        {
            auto* prefab = Engine::SceneObject::CreateTemplate("hexagon");
            prefab->AddComponent<SizedHexagon>();
            return prefab;
        }

        // Each generator gets its own scene object, but all in one test share m_Parent, so cells
        // from several runs gather under the same parent. The caller still has to set the prefab
        // and the sizes.
        template <typename Generator> Generator* Make()
        {
            auto* generator = Engine::SceneObject::Create("generator")->AddComponent<Generator>();
            generator->CellsParent = m_Parent->GetTransform();
            return generator;
        }

        // Cells that touch in the world are exactly the cells one hex step apart.
        static void ExpectGeometryMatchesLayout(const std::vector<Cell*>& cells)
        {
            // Neighbouring centres of radius 1 hexagons are sqrt(3) apart. A cell one column over
            // is 1.5 along x and sqrt(3)/2 along z away, and 2.25 + 0.75 = 3 is the square of
            // that. The next nearest centres are 3 away, so the small tolerance cannot confuse the
            // two.
            const float step = std::sqrt(3.0f);
            for (Cell* a : cells)
                for (Cell* b : cells)
                {
                    if (a == b)
                        continue;
                    const bool touching =
                        std::fabs(Engine::Vector3::Distance(WorldPosition(a), WorldPosition(b)) - step) < 1e-3f;
                    // Comparing the two booleans catches both errors: cells that touch but are not
                    // one step apart, and cells one step apart that do not touch. Pairs are
                    // visited in both directions, so an asymmetric GetDistance would show up too.
                    EXPECT_EQ(touching, a->GetDistance(b) == 1) << a->ToString() << " " << b->ToString();
                }
        }
    };

    TEST_F(GridGeneratorTest, RectangularGridTakesItsLayoutFromTheWidth)
    {
        struct Case
        {
            int Width, Height;
            HexGridType Type;
        };
        // One even and one odd width, because the parity of the width decides between even_r and
        // odd_r.
        for (const Case& c : {Case{8, 5, HexGridType::even_r}, Case{7, 5, HexGridType::odd_r}})
        {
            auto* generator = Make<RectangularHexGridGenerator>();
            generator->HexagonPrefab = HexagonTemplate();
            // Height comes first in Settings, the reverse of the order in Case.
            generator->Settings = {c.Height, c.Width};
            generator->GridOffset = {10.0f, 20.0f};
            const auto cells = generator->GenerateGrid();
            ASSERT_EQ(cells.size(), size_t(c.Width * c.Height));
            EXPECT_EQ(static_cast<Hexagon*>(cells.front())->HexGridType, c.Type);
            // Generation row 0 is the bottom row on screen and carries the last offset row.
            EXPECT_EQ(Offsets(cells).front(), std::make_pair(0, c.Height - 1));
            // Index Width is the first cell of the second generation row. For 8 by 5 cells, index
            // 0 has offset (0, 4) and index 8 has (0, 3), so offset rows count down as generation
            // moves up.
            EXPECT_EQ(Offsets(cells)[size_t(c.Width)], std::make_pair(0, c.Height - 2));
            EXPECT_EQ(cells.back()->MovementCost, 1);
            EXPECT_EQ(cells.front()->Owner()->Parent(), m_Parent);
            // Even generation rows are shoved half a cell left; rows are 3/4 of a cell apart.
            const Engine::Vector3 first = cells[1]->Owner()->GetTransform()->LocalPosition();
            const Engine::Vector3 second = cells[size_t(c.Width)]->Owner()->GetTransform()->LocalPosition();
            EXPECT_EQ(std::make_pair(first.x, first.y), std::make_pair(11.0f, 20.0f));
            EXPECT_EQ(std::make_pair(second.x, second.y), std::make_pair(10.0f, 20.75f));
        }
    }

    TEST_F(GridGeneratorTest, ThreeDimensionalRectangularPositions)
    {
        auto* generator = Make<RectangularHexGridGenerator>();
        generator->SpaceType = SpaceType::ThreeDimensional;
        const Engine::Vector3 size{2.0f, 1.0f, 4.0f};
        // The first argument moves along x in steps of 1.5, the second along z in steps of the
        // full depth, 4. An odd first argument adds half the depth, so z is 2 * 4 + 2 = 10 here
        // and plain 8 in the next check.
        EXPECT_EQ(generator->HexPosition(1, size, 2), Engine::Vector3(1.5f, 0.0f, 10.0f));
        EXPECT_EQ(generator->HexPosition(2, size, 2), Engine::Vector3(3.0f, 0.0f, 8.0f));
    }

    TEST_F(GridGeneratorTest, ColumnGeneratorsLayOutTheirShapes)
    {
        auto* equilateral = Make<EquilateralHexGridGenerator>();
        equilateral->HexagonPrefab = HexagonTemplate();
        equilateral->Side_a = 3;
        equilateral->Side_b = 2;
        const auto parallelogram = equilateral->GenerateGrid();
        // Side_a gives the number of columns and Side_b the cells in each. Offset columns count
        // down from 2, and rows can go negative.
        EXPECT_EQ(Offsets(parallelogram),
                  (std::vector<std::pair<int, int>>{{2, 1}, {2, 0}, {1, 1}, {1, 0}, {0, 0}, {0, -1}}));
        EXPECT_EQ(static_cast<Hexagon*>(parallelogram.front())->HexGridType, HexGridType::odd_q);
        // Index 3 is the second cell of the second column: x is one column step, and z is one full
        // depth plus the half depth that the column is shifted by.
        EXPECT_EQ(WorldPosition(parallelogram[3]), Engine::Vector3(1.5f, 0.0f, 1.5f * std::sqrt(3.0f)));

        auto* triangular = Make<TriangularHexGridGenerator>();
        triangular->HexagonPrefab = HexagonTemplate();
        triangular->Side = 3;
        // Each column is one cell shorter than the one before: 3, 2, 1.
        EXPECT_EQ(Offsets(triangular->GenerateGrid()),
                  (std::vector<std::pair<int, int>>{{0, 2}, {0, 1}, {0, 0}, {1, 2}, {1, 1}, {2, 1}}));

        auto* hexagonal = Make<HexagonalHexGridGenerator>();
        hexagonal->HexagonPrefab = HexagonTemplate();
        hexagonal->Radius = 2;
        const auto round = hexagonal->GenerateGrid();
        // The middle column comes first, then the side columns in right and left pairs. Indices 3
        // and 4 are such a pair, so they mirror each other in x and share z.
        EXPECT_EQ(Offsets(round),
                  (std::vector<std::pair<int, int>>{{0, 1}, {0, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}}));
        EXPECT_EQ(WorldPosition(round[4]).x, -1.5f);
        EXPECT_EQ(WorldPosition(round[4]).z, WorldPosition(round[3]).z);
    }

    TEST_F(GridGeneratorTest, CellCountsFollowTheSizes)
    {
        struct Case
        {
            int Size;
            size_t Equilateral, Triangular, Hexagonal;
        };
        // For size n the counts are n * n, n * (n + 1) / 2 and 3 * n * (n - 1) + 1, so size 3
        // gives 9, 6 and 19. The radius includes the centre cell. Size 0 needs care, as the last
        // formula would give 1 where no cell is expected.
        const Case cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {3, 9, 6, 19}, {4, 16, 10, 37}};
        for (const auto& c : cases)
        {
            auto* equilateral = Make<EquilateralHexGridGenerator>();
            equilateral->HexagonPrefab = HexagonTemplate();
            equilateral->Side_a = equilateral->Side_b = c.Size;
            auto* triangular = Make<TriangularHexGridGenerator>();
            triangular->HexagonPrefab = HexagonTemplate();
            triangular->Side = c.Size;
            auto* hexagonal = Make<HexagonalHexGridGenerator>();
            hexagonal->HexagonPrefab = HexagonTemplate();
            hexagonal->Radius = c.Size;
            EXPECT_EQ(equilateral->GenerateGrid().size(), c.Equilateral) << c.Size;
            EXPECT_EQ(triangular->GenerateGrid().size(), c.Triangular) << c.Size;
            EXPECT_EQ(hexagonal->GenerateGrid().size(), c.Hexagonal) << c.Size;
        }
        auto* negative = Make<EquilateralHexGridGenerator>();
        negative->HexagonPrefab = HexagonTemplate();
        negative->Side_a = -2;
        negative->Side_b = 3;
        EXPECT_TRUE(negative->GenerateGrid().empty());
    }

    TEST_F(GridGeneratorTest, ColumnLayoutsAgreeWithTheHexGeometry)
    {
        // Covers an odd and an even number of columns.
        for (int side : {3, 4})
        {
            auto* equilateral = Make<EquilateralHexGridGenerator>();
            equilateral->HexagonPrefab = HexagonTemplate();
            equilateral->Side_a = side;
            equilateral->Side_b = 4;
            ExpectGeometryMatchesLayout(equilateral->GenerateGrid());
        }
        auto* hexagonal = Make<HexagonalHexGridGenerator>();
        hexagonal->HexagonPrefab = HexagonTemplate();
        hexagonal->Radius = 3;
        ExpectGeometryMatchesLayout(hexagonal->GenerateGrid());
        auto* triangular = Make<TriangularHexGridGenerator>();
        triangular->HexagonPrefab = HexagonTemplate();
        triangular->Side = 4;
        ExpectGeometryMatchesLayout(triangular->GenerateGrid());
    }

    TEST_F(GridGeneratorTest, ATemplateWithoutTheRightCellMakesNothing)
    {
        Engine::Log::ScopedCapture capture;
        auto* empty = Engine::SceneObject::CreateTemplate("not a cell");
        auto* hexagonal = Make<HexagonalHexGridGenerator>();
        hexagonal->HexagonPrefab = empty;
        hexagonal->Radius = 2;
        EXPECT_TRUE(hexagonal->GenerateGrid().empty());
        auto* rectangular = Make<RectangularHexGridGenerator>();
        // No prefab is assigned here, so an unset prefab is covered next to one that has no cell
        // component.
        rectangular->Settings = {2, 2};
        EXPECT_TRUE(rectangular->GenerateGrid().empty());
        // One error for each of the two generators; the count is taken before the square generator
        // adds its own message.
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2u);
        EXPECT_TRUE(capture.Contains("Invalid hexagon prefab provided"));

        auto* squares = Make<RectangularSquareGridGenerator>();
        // A hexagon is a cell, but not a square one, so the square generator must refuse it.
        squares->SquarePrefab = HexagonTemplate();
        squares->Width = squares->Height = 2;
        EXPECT_TRUE(squares->GenerateGrid().empty());
        EXPECT_TRUE(capture.Contains("Invalid square cell prefab provided"));
        // Failed runs must leave no stray objects under the shared parent.
        EXPECT_EQ(m_Parent->ChildCount(), 0u);
    }

    TEST_F(GridGeneratorTest, SquareGridAndItsFourNeighbours)
    {
        auto* prefab = Engine::SceneObject::CreateTemplate("square");
        prefab->AddComponent<PlainSquare>();
        auto* generator = Make<RectangularSquareGridGenerator>();
        generator->SquarePrefab = prefab;
        generator->Width = 3;
        generator->Height = 2;
        const auto cells = generator->GenerateGrid();
        // Squares are generated column by column with rows counting up, unlike the rectangular
        // hexagon grid. Index 3 is therefore (1, 1), one step of 3 along x and one of 2 along z.
        EXPECT_EQ(Offsets(cells), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
        EXPECT_EQ(WorldPosition(cells[3]), Engine::Vector3(3.0f, 0.0f, 2.0f));
        EXPECT_EQ(cells[3]->Owner()->Parent(), m_Parent);

        Cell* middle = cells[2]; // (1, 0)
        const auto& around = middle->GetNeighbours(cells, 1);
        // Only three neighbours, because (1, -1) lies off the grid.
        EXPECT_EQ(Offsets(around), (std::vector<std::pair<int, int>>{{2, 0}, {0, 0}, {1, 1}}));
        // The first result is kept and returned by reference: an empty list and another distance
        // still give the same vector. New arguments therefore do not refresh neighbours that were
        // already found.
        EXPECT_EQ(&middle->GetNeighbours({}, 3), &around);
        // Steps along columns and rows add up: from (1, 0) to (2, 1) is 1 + 1 = 2. A null cell
        // counts as distance 0.
        EXPECT_EQ(middle->GetDistance(cells[5]), 2);
        EXPECT_EQ(middle->GetDistance(static_cast<const Cell*>(nullptr)), 0);
    }
} // namespace CombatTests
