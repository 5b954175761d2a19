#pragma once

#include "game/Combat/Grid/Hexagon.h"

#include <memory>
#include <vector>

namespace Bench
{
    class BenchHexagon final
        : public Engine::Behaviour<BenchHexagon, External_Assets::HexCombat::Scripts::Core::Grid::Hexagon>
    {
    public:
        Engine::Vector3 GetCellDimensions() override { return {1.0f, 1.0f, 0.0f}; }
        void MarkAsReachable() override {}
        void MarkAsPath() override {}
        void MarkAsHighlighted() override {}
        void UnMark() override {}
    };

    // A rectangle of hexagons laid out as the rectangular generator does: rows from the top,
    // even_r for an even width and odd_r for an odd one; every cell costs 1 to enter.
    struct HexRectangle
    {
        std::vector<std::unique_ptr<BenchHexagon>> Owned;
        External_Assets::HexCombat::Scripts::Core::Grid::Cell::CellList Cells;

        HexRectangle(int width, int height)
        {
            using External_Assets::HexCombat::Scripts::Core::Grid::HexGridType;
            const HexGridType type = width % 2 == 0 ? HexGridType::even_r : HexGridType::odd_r;
            for (int r = 0; r < height; ++r)
                for (int c = 0; c < width; ++c)
                {
                    auto cell = std::make_unique<BenchHexagon>();
                    cell->SetOffsetCoord({static_cast<float>(c), static_cast<float>(height - 1 - r)});
                    cell->HexGridType = type;
                    cell->MovementCost = 1;
                    Cells.push_back(cell.get());
                    Owned.push_back(std::move(cell));
                }
        }
    };
} // namespace Bench
