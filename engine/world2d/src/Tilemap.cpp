/*
 * Stores the painted cells of a map sparsely, each with its tile and colour, and converts between
 * cells and world positions. An edit that really changes a cell raises the revision and stamps it
 * on the region holding that cell, while clearing stamps the whole map at once. A reader that
 * remembers a revision can so tell which regions have changed since.
 */
#include "engine/world2d/Tilemap.h"

#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/world2d/Grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::World2D
{
    bool Tilemap::HasTile(Vector3Int cell) const
    {
        return m_Cells.contains(KeyOf(cell));
    }

    // The plain pointer is good only while the cell or another owner keeps the tile; GetTileShared
    // returns a share in it.
    Tile* Tilemap::GetTile(Vector3Int cell) const
    {
        const auto found = m_Cells.find(KeyOf(cell));
        return found != m_Cells.end() ? found->second.TileAsset.get() : nullptr;
    }

    std::shared_ptr<Tile> Tilemap::GetTileShared(Vector3Int cell) const
    {
        const auto found = m_Cells.find(KeyOf(cell));
        return found != m_Cells.end() ? found->second.TileAsset : nullptr;
    }

    // A null tile erases the cell. Painting also sets the cell's colour back to the tile's own, so
    // an earlier SetColor is lost.
    void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<Tile> tile)
    {
        if (!tile)
        {
            if (m_Cells.erase(KeyOf(cell)) != 0)
                Changed(cell);
            return;
        }
        const Color color = tile->TileColor;
        // A cell not painted before is created here with a null tile. That never equals the given
        // one, so new cells always count as a change.
        Cell& painted = m_Cells[KeyOf(cell)];
        if (painted.TileAsset == tile && painted.CellColor == color)
            return;
        painted = Cell{std::move(tile), color};
        Changed(cell);
    }

    void Tilemap::SetTiles(std::span<const Vector3Int> cells, std::span<const std::shared_ptr<Tile>> tiles)
    {
        // Checked before anything is painted, so a mismatch leaves the map as it was. If a cell is
        // listed twice, the later tile stays.
        if (cells.size() != tiles.size())
            throw std::invalid_argument("SetTiles needs as many tiles as cells (" + std::to_string(cells.size()) +
                                        " cells, " + std::to_string(tiles.size()) + " tiles).");
        for (size_t i = 0; i < cells.size(); ++i)
            SetTile(cells[i], tiles[i]);
    }

    Color Tilemap::GetColor(Vector3Int cell) const
    {
        const auto found = m_Cells.find(KeyOf(cell));
        return found != m_Cells.end() ? found->second.CellColor : Color::White();
    }

    // An empty cell has no colour to set, so the call does nothing there.
    void Tilemap::SetColor(Vector3Int cell, Color color)
    {
        const auto found = m_Cells.find(KeyOf(cell));
        if (found == m_Cells.end() || found->second.CellColor == color)
            return;
        found->second.CellColor = color;
        Changed(cell);
    }

    void Tilemap::ClearAllTiles()
    {
        if (m_Cells.empty())
            return;
        m_Cells.clear();
        // The old stamps are all lower than the new m_ClearedAt, which now speaks for every
        // region.
        m_RegionRevisions.clear();
        m_ClearedAt = ++m_Revision;
    }

    int32_t Tilemap::RegionOf(int32_t cell)
    {
        // Rounds down for negative cells too.
        return MathCs::FloorToInt(static_cast<double>(cell) / RegionCells);
    }

    namespace
    {
        uint64_t RegionKey(int32_t x, int32_t y)
        {
            // The casts through uint32_t keep a negative y from spreading its sign into the bits
            // of x: (1, -1) becomes 0x00000001FFFFFFFF.
            return static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(y);
        }
    } // namespace

    uint64_t Tilemap::RegionRevision(int32_t regionX, int32_t regionY) const
    {
        const auto found = m_RegionRevisions.find(RegionKey(regionX, regionY));
        // A region stamped 5 in a map cleared at 8 reports 8, and so does one that was never
        // painted.
        return std::max(found != m_RegionRevisions.end() ? found->second : 0, m_ClearedAt);
    }

    // Regions are split by x and y only, so cells at different z share a stamp.
    void Tilemap::Changed(Vector3Int cell)
    {
        m_RegionRevisions[RegionKey(RegionOf(cell.x), RegionOf(cell.y))] = ++m_Revision;
    }

    // Goes through every painted cell on each call.
    BoundsInt Tilemap::CellBounds() const
    {
        if (m_Cells.empty())
            return {};
        Vector3Int min(INT32_MAX, INT32_MAX, INT32_MAX);
        Vector3Int max(INT32_MIN, INT32_MIN, INT32_MIN);
        for (const auto& [key, cell] : m_Cells)
        {
            const auto [z, y, x] = key;
            min = {std::min(min.x, x), std::min(min.y, y), std::min(min.z, z)};
            max = {std::max(max.x, x), std::max(max.y, y), std::max(max.z, z)};
        }
        // The size counts both end cells: x from 2 to 5 gives 4.
        return BoundsInt(min, max - min + Vector3Int(1, 1, 1));
    }

    Grid* Tilemap::LayoutGrid() const
    {
        return GetComponentInParent<Grid>(true);
    }

    Vector3 Tilemap::CellSize() const
    {
        const Grid* grid = LayoutGrid();
        return grid != nullptr ? grid->CellSize() : Vector3(1, 1, 0);
    }

    namespace
    {
        const Transform* TransformOf(const Component& component)
        {
            return component.Owner() != nullptr ? component.Owner()->GetTransform() : nullptr;
        }
    } // namespace

    // Goes from world to the map's local space first, as the grid works in local positions.
    // Without a grid, cells are one unit wide and z is 0.
    Vector3Int Tilemap::WorldToCell(Vector3 world) const
    {
        const Transform* transform = TransformOf(*this);
        const Vector3 local = transform != nullptr ? transform->InverseTransformPoint(world) : world;
        if (const Grid* grid = LayoutGrid())
            return grid->LocalToCell(local);
        return {MathCs::FloorToInt(local.x), MathCs::FloorToInt(local.y), 0};
    }

    // Gives the cell's corner, not its middle. Without a grid, cell (2, 3) starts at local (2, 3)
    // and its centre from GetCellCenterWorld is (2.5, 3.5).
    Vector3 Tilemap::CellToWorld(Vector3Int cell) const
    {
        const Grid* grid = LayoutGrid();
        const Vector3 local = grid != nullptr ? grid->CellToLocal(cell)
                                              : Vector3(static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f);
        const Transform* transform = TransformOf(*this);
        return transform != nullptr ? transform->TransformPoint(local) : local;
    }

    Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const
    {
        const Grid* grid = LayoutGrid();
        const Vector3 local = grid != nullptr
                                  ? grid->GetCellCenterLocal(cell)
                                  : Vector3(static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0.0f);
        const Transform* transform = TransformOf(*this);
        return transform != nullptr ? transform->TransformPoint(local) : local;
    }
} // namespace Engine::World2D
