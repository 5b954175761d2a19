#pragma once

#include "game/Combat/Grid/Cell.h"
#include "game/Combat/Grid/GraphEdges.h"

#include <cstddef>
#include <memory>

namespace Bench
{
    // Boost.Graph's A* over the same cell graph as ours, for the side-by-side path benches.
    // It is compiled in a translation unit of its own at a fixed code alignment: our searches
    // are templates compiled into each bench program, and sharing that unit let every change
    // to them move Boost's code and its time (by a tenth either way).
    class BoostCellSearch
    {
    public:
        using Cell = External_Assets::HexCombat::Scripts::Core::Grid::Cell;

        // Builds Boost's graph from the edges, vertices numbered in the edges' own order; arcs
        // from a cell to itself are left out.
        explicit BoostCellSearch(const External_Assets::HexCombat::Scripts::Core::Grid::GraphEdges<Cell*>& edges);
        ~BoostCellSearch();
        BoostCellSearch(const BoostCellSearch&) = delete;
        BoostCellSearch& operator=(const BoostCellSearch&) = delete;

        // The length of the path A* finds from `from` to `to` with the hex distance as its
        // heuristic (0 when there is none).
        size_t PathLength(Cell* from, Cell* to) const;

        // The cells A* with no goal and no heuristic reaches from `from`, itself included.
        size_t ReachableCount(Cell* from) const;

    private:
        struct Graph;
        std::unique_ptr<Graph> m_Graph;
    };
} // namespace Bench
