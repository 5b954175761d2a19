#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"

namespace Engine::World2D
{
    // The layout of cells in its object's space: cell (x, y, z) has its corner at
    // (x, y, z) x (cell size + gap), so cell (0, 0) starts at the object's position. An axis
    // whose cell size and gap are both 0 (z for a flat map) always maps to cell 0.
    class Grid : public Behaviour<Grid>
    {
    public:
        Vector3 CellSize() const { return m_CellSize; }
        void SetCellSize(Vector3 size) { m_CellSize = size; }
        Vector3 CellGap() const { return m_CellGap; }
        void SetCellGap(Vector3 gap) { m_CellGap = gap; }

        // The cell holding the world point (points on a cell's lower edge belong to it).
        Vector3Int WorldToCell(Vector3 world) const;
        Vector3Int LocalToCell(Vector3 local) const;
        // The cell's lower-left corner.
        Vector3 CellToWorld(Vector3Int cell) const;
        Vector3 CellToLocal(Vector3Int cell) const;
        Vector3 GetCellCenterWorld(Vector3Int cell) const;
        Vector3 GetCellCenterLocal(Vector3Int cell) const;

    private:
        Vector3 m_CellSize{1, 1, 0};
        Vector3 m_CellGap{0, 0, 0};
    };
} // namespace Engine::World2D
