// links: zelvan_combat

// The grid set-up's neighbour pass: every cell of a battle grid (12 x 10) and of a large one
// (100 x 80) asks for its range-1 neighbours, through the offset index built for the pass.
// Each round starts on fresh cells, as neighbour lists are cached on the cells. "ratio" is
// the pass over a plain pass that reads each cell by its index in the list: it stays put as
// the grid grows when the pass is proportional to the cells. Searched runs the same pass
// with the list search the cells did before, for scale.
//
// Before timing, the indexed neighbours are checked against the searched ones on both grids.

#include "game/Combat/Grid/CellOffsetIndex.h"
#include "game/Combat/Grid/Hexagon.h"

#include "BenchHexGrid.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
    using namespace External_Assets::HexCombat::Scripts::Core::Grid;
    using Clock = std::chrono::steady_clock;

    using Grid = Bench::HexRectangle;

    size_t IndexedPass(const Cell::CellList& cells)
    {
        const CellOffsetIndex index(cells);
        size_t found = 0;
        for (Cell* cell : cells)
            found += cell->GetNeighboursByIndex(index, 1).size();
        return found;
    }

    size_t SearchedPass(const Cell::CellList& cells)
    {
        size_t found = 0;
        for (Cell* cell : cells)
            found += cell->GetNeighbours(cells, 1).size();
        return found;
    }

    int PlainPass(const Cell::CellList& cells)
    {
        int sum = 0;
        for (size_t i = 0; i < cells.size(); ++i)
            sum += cells[i]->Column() + cells[i]->Row();
        return sum;
    }

    void CheckIndexedAgainstSearched(int width, int height)
    {
        Grid indexed(width, height);
        Grid searched(width, height);
        IndexedPass(indexed.Cells);
        SearchedPass(searched.Cells);
        for (size_t i = 0; i < indexed.Cells.size(); ++i)
        {
            const Cell::CellList& a = indexed.Cells[i]->GetNeighbours({}, 1);
            const Cell::CellList& b = searched.Cells[i]->GetNeighbours({}, 1);
            bool same = a.size() == b.size();
            for (size_t k = 0; same && k < a.size(); ++k)
                same = a[k]->OffsetCoord() == b[k]->OffsetCoord();
            if (!same)
            {
                std::fprintf(stderr, "%d x %d: cell %zu has other neighbours by index\n", width, height, i);
                std::exit(1);
            }
        }
    }

    template <typename Pass> void TimeSetUp(benchmark::State& state, Pass pass)
    {
        const int width = static_cast<int>(state.range(0));
        const int height = static_cast<int>(state.range(1));
        static bool checked = false;
        if (!checked)
        {
            CheckIndexedAgainstSearched(12, 10);
            CheckIndexedAgainstSearched(100, 80);
            checked = true;
        }
        double setUpSeconds = 0.0;
        double plainSeconds = 0.0;
        int64_t rounds = 0;
        for (auto _ : state)
        {
            state.PauseTiming();
            Grid grid(width, height);
            state.ResumeTiming();
            const auto start = Clock::now();
            benchmark::DoNotOptimize(pass(grid.Cells));
            const auto middle = Clock::now();
            benchmark::DoNotOptimize(PlainPass(grid.Cells));
            const auto end = Clock::now();
            setUpSeconds += std::chrono::duration<double>(middle - start).count();
            plainSeconds += std::chrono::duration<double>(end - middle).count();
            ++rounds;
            state.PauseTiming();
            grid = Grid(0, 0);
            state.ResumeTiming();
        }
        state.counters["cells"] = width * height;
        state.counters["setup_us"] = setUpSeconds * 1e6 / static_cast<double>(rounds);
        state.counters["plain_us"] = plainSeconds * 1e6 / static_cast<double>(rounds);
        state.counters["ratio"] = plainSeconds > 0.0 ? setUpSeconds / plainSeconds : 0.0;
    }

    void GridSetUp(benchmark::State& state)
    {
        TimeSetUp(state, IndexedPass);
    }

    void GridSetUpSearched(benchmark::State& state)
    {
        TimeSetUp(state, SearchedPass);
    }
} // namespace

BENCHMARK(GridSetUp)->Args({12, 10})->Args({100, 80})->Unit(benchmark::kMicrosecond);
BENCHMARK(GridSetUpSearched)->Args({12, 10})->Args({100, 80})->Unit(benchmark::kMicrosecond);
