/*
 * Checks that HexagonDistances and graphs keyed by hexagons give the same answers as the A* code
 * working on the cells themselves. The first test pins down the rounding of CubeDistance, the
 * second compares stored distances with AStarPathfinding::Heuristic for each pair of goal and
 * value, and the third compares whole paths over two graphs with the same arcs.
 */
#include "game/Combat/Grid/HexagonDistances.h"

#include "game/Combat/Grid/Pathfinding.h"

#include "game/CombatTesting/GridTestSupport.h"

#include "engine/core/MathCs.h"

#include <gtest/gtest.h>

#include <limits>

namespace CombatTests
{
    // CubeDistance adds the three axis differences, cuts the sum to an int and halves it, so 7.5
    // gives 7 / 2 = 3. Adding has to come first: 1.5, 0.75 and 0.75 make 3 and give 1, while
    // cutting each one beforehand would give 1 / 2 = 0.
    TEST(HexagonDistancesTest, CubeDistanceTruncatesAndSaturatesLikeTheCast)
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float infinity = std::numeric_limits<float>::infinity();
        // Summed axis differences around each edge of the conversion.
        const float sums[] = {0.0f, 0.5f, 1.0f, 1.999f, 2.0f, 7.5f, 2147483520.0f, 2147483648.0f, 3e38f, infinity, nan};
        for (float sum : sums)
            EXPECT_EQ(CubeDistance({sum, 0.0f, 0.0f}, {}), Engine::MathCs::TruncToInt(sum) / 2) << sum;
        // The axes add up before the cast.
        EXPECT_EQ(CubeDistance({1.5f, -0.75f, 0.75f}, {0.0f, 0.0f, 0.0f}), 1);
        // The difference of 4e9 does not fit an int, so the cast stops at the largest int before
        // the halving.
        EXPECT_EQ(CubeDistance({2e9f, 0.0f, 0.0f}, {-2e9f, 0.0f, 0.0f}), std::numeric_limits<int>::max() / 2);
    }

    // The kept coordinates answer what the A* heuristic asks of the cells themselves, for
    // every kind of value a graph can hold and every layout.
    TEST(HexagonDistancesTest, AnswersAsTheDestinationHexagonMeasures)
    {
        HexGrid grid;
        const HexGridType layouts[] = {HexGridType::even_q, HexGridType::odd_q, HexGridType::even_r,
                                       HexGridType::odd_r};
        // Runs from -2 to 3 on both axes, so odd and even, negative and positive coordinates meet
        // in each layout.
        for (HexGridType type : layouts)
            for (int c = -2; c <= 3; ++c)
                for (int r = -2; r <= 3; ++r)
                    grid.Add(static_cast<float>(c), static_cast<float>(r), type);
        // Coordinates beyond the int range and NaN must also measure as the heuristic does.
        grid.Add(3e9f, 1.0f, HexGridType::even_r);
        grid.Add(std::numeric_limits<float>::quiet_NaN(), 0.0f, HexGridType::odd_r);
        OtherCell other;
        other.SetOffsetCoord({1.0f, 1.0f});

        // A copy, so the foreign cell and the null do not end up in the grid itself.
        std::vector<Cell*> values = grid.Cells;
        values.push_back(&other);
        values.push_back(nullptr);
        HexagonDistances distances;
        // Values are numbered in the order they are added, so position i in the list is also the
        // number passed to Distance below.
        for (const Cell* value : values)
            distances.Add(value);

        const AStarPathfinding finder;
        for (Cell* destination : values)
        {
            const std::optional<Engine::Vector3> goal = HexagonDistances::GoalOf(destination);
            // Only null and the foreign cell have no goal; they are skipped as destinations but
            // still measured as values.
            ASSERT_EQ(goal.has_value(), destination != nullptr && destination != &other);
            if (!goal)
                continue;
            for (size_t i = 0; i < values.size(); ++i)
            {
                const int value = static_cast<int>(i);
                // A null value counts as the largest int, so IsNull is asked before Distance.
                const int measured =
                    distances.IsNull(value) ? std::numeric_limits<int>::max() : distances.Distance(*goal, value);
                ASSERT_EQ(measured, finder.Heuristic(destination, values[i]))
                    << destination->ToString() << " to value " << i;
            }
        }
    }

    // A graph keyed by hexagons is a graph of cells as well: the same paths as keyed by cells.
    TEST(HexagonDistancesTest, AGraphOfHexagonsFindsTheCellGraphsPaths)
    {
        HexGrid grid(7, 5);
        // The cells are taken before MovementGraph is built from the grid.
        for (int row = 0; row < 4; ++row)
            grid.At(3, row)->IsTaken = true;
        const GraphEdges<Cell*> cells = MovementGraph(grid, grid.At(0, 0));
        GraphEdges<Hexagon*> hexagons;
        for (const auto& [cell, inner] : cells)
        {
            // Creates the entry even for a cell without arcs, so both graphs hold the same keys.
            auto& arcs = hexagons[static_cast<Hexagon*>(cell)];
            for (const auto& [next, cost] : inner)
                arcs.Set(static_cast<Hexagon*>(next), cost);
        }
        const IndexedGraph<Cell*> cellGraph(cells);
        const IndexedGraph<Hexagon*> hexagonGraph(hexagons);
        for (Cell* destination : grid.Cells)
        {
            const std::vector<Cell*> expected = AStarPathfinding{}.FindPath(cellGraph, grid.At(0, 0), destination);
            const std::vector<Hexagon*> found = AStarPathfinding{}.FindPath(
                hexagonGraph, static_cast<Hexagon*>(grid.At(0, 0)), static_cast<Hexagon*>(destination));
            // Converts back to cells because vectors of different pointer types cannot be
            // compared. The cells and their order must match, so another path of equal cost would
            // fail.
            EXPECT_EQ(std::vector<Cell*>(found.begin(), found.end()), expected) << destination->ToString();
        }
    }
} // namespace CombatTests
