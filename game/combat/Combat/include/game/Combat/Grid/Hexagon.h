#pragma once

#include "game/Combat/Grid/Cell.h"

#include <cstdint>
#include <map>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // The offset layout under which a cell's (column, row) is read.
    enum class HexGridType : int32_t
    {
        even_q = 0,
        odd_q = 1,
        even_r = 2, // even rows shoved right by half a cell
        odd_r = 3,  // odd rows shoved right by half a cell
    };

    // A hexagonal cell: offset (column, row) <-> cube (x, y, z) with x + y + z = 0.
    // In the row layouts z is the row; in the column layouts x is the column.
    class Hexagon : public Cell
    {
    public:
        using Cell::GetDistance;

        Hexagon() = default;
        // The copy starts with an empty neighbour cache: the cached cells are the original's.
        Hexagon(const Hexagon& other);

        // Set once by the generator that made the cell.
        Grid::HexGridType HexGridType = Grid::HexGridType::even_r;

        // A label used only by Debug.
        std::string Text;

        const Hexagon* AsHexagon() const final { return this; }

        Engine::Vector3 CubeCoord() const;
        Engine::Vector2 CubeToOffsetCoords(Engine::Vector3 cubeCoords) const;

        // Hex steps between the cells; 0 for none or a cell that is not a hexagon. Final: the
        // path finders measure hexagons from their cube coordinates without asking the cells.
        int GetDistance(const Cell* other) const final;

        // Every (x, y, z) with x + y + z = 0 in [-range, range]^3, x then y then z ascending.
        static std::vector<Engine::Vector3> GetCubeCoordinatesToRange(int range);

        // The cells within range, the cell itself included, in cube-offset order; computed
        // once per range and cached for the cell's life (the cells argument is then ignored).
        const CellList& GetNeighbours(const CellList& cells, int range) override;
        const CellList& GetNeighboursByIndex(const CellOffsetIndex& cells, int range) override;

        // The cell at CubeCoord + offset (its y ignored), in this cell's layout.
        Cell* GetByOffset(const CellList& cells, Engine::Vector3 offset) const override;
        // The cell at OffsetCoord + shift, a plain column and row shift.
        Cell* GetByOffset(const CellList& cells, Engine::Vector2 shift) const override;

        // CubeCoord - other.CubeCoord; other must be a hexagon.
        Engine::Vector3 GetOffset(const CellList& cells, const Cell* other) const override;

        virtual void Debug();

    protected:
        static Engine::Vector3 OffsetToCube(Grid::HexGridType type, Engine::Vector2 offset);
        static Engine::Vector2 CubeToOffset(Grid::HexGridType type, Engine::Vector3 cube);

    private:
        // The cached list for the range, filled with find(offset) over the range's cube offsets.
        template <typename FindCell> const CellList& Neighbours(int range, FindCell find);

        std::map<int, CellList> neighbours;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
