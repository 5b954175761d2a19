#pragma once

#include "game/Combat/Grid/Cell.h"

#include <optional>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // A square cell with four neighbours. Its look and its offset look-ups are left to a
    // concrete square cell.
    class Square : public Cell
    {
    public:
        using Cell::GetDistance;

        Square() = default;
        // The copy starts without a neighbour cache: the cached cells are the original's.
        Square(const Square& other) : Cell(other) {}

        // Right, left, up, down: (1, 0), (-1, 0), (0, 1), (0, -1).
        static const Engine::Vector2 _directions[4];

        // The existing cells one step away, computed once; the range is not looked at.
        const CellList& GetNeighbours(const CellList& cells, int range) override;
        const CellList& GetNeighboursByIndex(const CellOffsetIndex& cells, int range) override;
        // |dx| + |dy| of the offsets; 0 for none.
        int GetDistance(const Cell* other) const override;

    private:
        // The cached list, filled with find(offset) in the directions' order.
        template <typename FindCell> const CellList& Neighbours(FindCell find);

        std::optional<CellList> neighbours;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
