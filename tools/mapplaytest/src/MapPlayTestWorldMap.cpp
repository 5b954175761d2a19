/*
 * Snaps a world position to the middle of its grid cell, or returns it unchanged without a grid.
 */
#include "tools/mapplaytest/MapPlayTestWorldMap.h"

namespace Scripts::Editor::ZelvanGeodrift
{
    Engine::Vector3 MapPlayTestWorldMap::GetGridPosition(Engine::Vector3 worldPosition) const
    {
        if (m_Grid == nullptr)
            return worldPosition;
        // CellToWorld yields the cell's corner, so half a cell is added: a corner at x 3 with
        // cells 1 wide gives 3.5.
        const Engine::Vector3 corner = m_Grid->CellToWorld(m_Grid->WorldToCell(worldPosition));
        const Engine::Vector3 cell = m_Grid->CellSize();
        return {corner.x + cell.x / 2, corner.y + cell.y / 2, corner.z};
    }
} // namespace Scripts::Editor::ZelvanGeodrift
