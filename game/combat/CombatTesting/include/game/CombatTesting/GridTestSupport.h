#pragma once

#include "game/Combat/Grid/GraphEdges.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/Grid/Square.h"

#include <memory>
#include <string>
#include <vector>

namespace CombatTests
{
    using namespace External_Assets::HexCombat::Scripts::Core::Grid;

    // A hexagon without a look, for geometry and path tests.
    class PlainHexagon : public Engine::Behaviour<PlainHexagon, Hexagon>
    {
    public:
        Engine::Vector3 GetCellDimensions() override { return {1.0f, 1.0f, 0.0f}; }
        void MarkAsReachable() override {}
        void MarkAsPath() override {}
        void MarkAsHighlighted() override {}
        void UnMark() override {}
    };

    // A square cell 3 wide and 2 deep; its plain offset shift searches the list.
    class PlainSquare : public Engine::Behaviour<PlainSquare, Square>
    {
    public:
        Cell* GetByOffset(const CellList&, Engine::Vector3) const override { return nullptr; }
        Cell* GetByOffset(const CellList& cells, Engine::Vector2 shift) const override
        {
            return FindByOffset(cells, OffsetCoord() + shift);
        }
        Engine::Vector3 GetOffset(const CellList&, const Cell*) const override { return {}; }
        Engine::Vector3 GetCellDimensions() override { return {3.0f, 1.0f, 2.0f}; }
        void MarkAsReachable() override {}
        void MarkAsPath() override {}
        void MarkAsHighlighted() override {}
        void UnMark() override {}
    };

    // A cell of another kind, to show what hexagon operations make of it.
    class OtherCell : public Engine::Behaviour<OtherCell, Cell>
    {
    public:
        int GetDistance(const Cell*) const override { return 42; }
        const CellList& GetNeighbours(const CellList&, int) override { return m_None; }
        Cell* GetByOffset(const CellList&, Engine::Vector3) const override { return nullptr; }
        Cell* GetByOffset(const CellList&, Engine::Vector2) const override { return nullptr; }
        Engine::Vector3 GetOffset(const CellList&, const Cell*) const override { return {}; }
        Engine::Vector3 GetCellDimensions() override { return {}; }
        void MarkAsReachable() override {}
        void MarkAsPath() override {}
        void MarkAsHighlighted() override {}
        void UnMark() override {}

    private:
        CellList m_None;
    };

    // A rectangular battle grid laid out like the rectangular generator does: offset
    // (column, height - 1 - generation row), even_r for an even width, odd_r for an odd one.
    struct HexGrid
    {
        std::vector<std::unique_ptr<PlainHexagon>> Owned;
        Cell::CellList Cells;

        HexGrid(int width, int height)
        {
            const HexGridType type = width % 2 == 0 ? HexGridType::even_r : HexGridType::odd_r;
            for (int r = 0; r < height; ++r)
                for (int c = 0; c < width; ++c)
                    Add(static_cast<float>(c), static_cast<float>(height - 1 - r), type);
        }

        HexGrid() = default;

        PlainHexagon* Add(float column, float row, HexGridType type)
        {
            auto cell = std::make_unique<PlainHexagon>();
            cell->SetOffsetCoord({column, row});
            cell->HexGridType = type;
            cell->MovementCost = 1;
            Cells.push_back(cell.get());
            Owned.push_back(std::move(cell));
            return Owned.back().get();
        }

        Cell* At(int column, int row) const { return FindByOffset(Cells, {float(column), float(row)}); }
    };

    // The movement graph a unit builds: a node per enterable cell (and the origin), each
    // with the enterable cells of its range-1 neighbours (itself included) and their cost.
    inline GraphEdges<Cell*> MovementGraph(const HexGrid& grid, Cell* origin)
    {
        GraphEdges<Cell*> edges;
        for (Cell* cell : grid.Cells)
        {
            if (cell->IsTaken && cell != origin)
                continue;
            auto& inner = edges[cell];
            for (Cell* next : cell->GetNeighbours(grid.Cells, 1))
                if (!next->IsTaken)
                    inner.Set(next, next->MovementCost);
        }
        return edges;
    }

    inline std::string Describe(const std::vector<Cell*>& path)
    {
        std::string text;
        for (Cell* cell : path)
            text += cell->ToString();
        return text;
    }
} // namespace CombatTests
