#pragma once

#include "engine/core/BoundsInt.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"
#include "engine/world2d/Tile.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Engine::World2D
{
    class Grid;

    // Painted cells, sparse: each holds a tile and a colour. The cells are laid out by the
    // first Grid among the object and its parents (1 x 1 cells when there is none), in the
    // tilemap object's own space.
    class Tilemap : public Behaviour<Tilemap>
    {
    public:
        struct Cell
        {
            std::shared_ptr<Tile> TileAsset;
            Color CellColor = Color::White();
        };

        bool HasTile(Vector3Int cell) const;
        // Null for an unpainted cell.
        Tile* GetTile(Vector3Int cell) const;
        std::shared_ptr<Tile> GetTileShared(Vector3Int cell) const;
        // Paints the cell with the tile, its colour reset to the tile's; null erases it.
        void SetTile(Vector3Int cell, std::shared_ptr<Tile> tile);
        // Cell i gets tile i; throws std::invalid_argument when the lists differ in length
        // (and then changes nothing).
        void SetTiles(std::span<const Vector3Int> cells, std::span<const std::shared_ptr<Tile>> tiles);
        // White for an unpainted cell.
        Color GetColor(Vector3Int cell) const;
        // Only painted cells take a colour; for an unpainted one nothing happens.
        void SetColor(Vector3Int cell, Color color);
        void ClearAllTiles();

        int TileCount() const { return static_cast<int>(m_Cells.size()); }
        // The smallest box holding every painted cell (empty at the origin when none is).
        BoundsInt CellBounds() const;
        Vector3Int Origin() const { return CellBounds().position; }
        Vector3Int Size() const { return CellBounds().size; }
        // The bounds are always tight; kept for the callers that compress after editing.
        void CompressBounds() {}

        // Painted cells in order of z, then y, then x.
        template <typename F> void ForEachCell(F&& visit) const
        {
            for (const auto& [key, cell] : m_Cells)
                visit(Vector3Int(std::get<2>(key), std::get<1>(key), std::get<0>(key)), cell);
        }

        // The painted cells with x in [xMin, xMax] and y in [yMin, yMax], in the same order as
        // ForEachCell; each row is found by lookup, so cells outside the box cost nothing.
        template <typename F>
        void ForEachCellIn(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax, F&& visit) const
        {
            if (xMin > xMax || yMin > yMax)
                return;
            for (auto layer = m_Cells.begin(); layer != m_Cells.end();)
            {
                const int32_t z = std::get<0>(layer->first);
                for (int64_t y = yMin; y <= yMax; ++y)
                {
                    const auto row = static_cast<int32_t>(y);
                    for (auto it = m_Cells.lower_bound({z, row, xMin});
                         it != m_Cells.end() && it->first <= Key{z, row, xMax}; ++it)
                        visit(Vector3Int(std::get<2>(it->first), row, z), it->second);
                }
                layer = z == INT32_MAX ? m_Cells.end() : m_Cells.lower_bound({z + 1, INT32_MIN, INT32_MIN});
            }
        }

        // Counts the changes to the painted cells (a cell painted, erased or recoloured); it
        // only grows, and repeating what a cell already holds changes nothing.
        uint64_t Revision() const { return m_Revision; }
        // Cells are grouped in square regions of RegionCells a side (region x holds cells
        // RegionCells·x to RegionCells·x + RegionCells − 1, over every layer): the revision of
        // a region's last change, so a drawing of a part of the map can tell whether it is
        // still right.
        static constexpr int32_t RegionCells = 4;
        static int32_t RegionOf(int32_t cell);
        uint64_t RegionRevision(int32_t regionX, int32_t regionY) const;

        // The first grid among the object and its parents; null when there is none.
        Grid* LayoutGrid() const;
        Vector3 CellSize() const;
        Vector3Int WorldToCell(Vector3 world) const;
        // The cell's lower-left corner.
        Vector3 CellToWorld(Vector3Int cell) const;
        Vector3 GetCellCenterWorld(Vector3Int cell) const;

    private:
        using Key = std::tuple<int32_t, int32_t, int32_t>;
        static Key KeyOf(Vector3Int cell) { return {cell.z, cell.y, cell.x}; }
        void Changed(Vector3Int cell);

        std::map<Key, Cell> m_Cells;
        uint64_t m_Revision = 0;
        // A clear changes every region at once.
        uint64_t m_ClearedAt = 0;
        std::unordered_map<uint64_t, uint64_t> m_RegionRevisions;
    };
} // namespace Engine::World2D
