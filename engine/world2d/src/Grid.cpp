/*
 * Converts between positions and integer cells, in the grid's own space and in the world. Cells
 * repeat at a pitch of cell size plus gap; the world versions pass through the owner's transform,
 * or take world and local space as the same without an owner.
 */
#include "engine/world2d/Grid.h"

#include "engine/core/SceneObject.h"

#include <cmath>

namespace Engine::World2D
{
    namespace
    {
        int32_t AxisCell(float local, float pitch)
        {
            // Written as a negation so that a NaN pitch is refused along with zero and negative
            // ones.
            if (!(pitch > 0.0f) || !std::isfinite(local))
                return 0;
            // Floor, not truncation, keeps cells even across zero: -0.25 at pitch 1 lies in cell
            // -1, not 0.
            const float cell = std::floor(local / pitch);
            // Far outside any map: saturate rather than overflow.
            if (cell >= 2147483520.0f)
                return INT32_MAX;
            if (cell <= -2147483520.0f)
                return INT32_MIN;
            return static_cast<int32_t>(cell);
        }
    } // namespace

    Vector3Int Grid::LocalToCell(Vector3 local) const
    {
        // A point in a gap belongs to the cell before it: with size 1 and gap 0.5, 1.2 is still in
        // cell 0.
        const Vector3 pitch = m_CellSize + m_CellGap;
        return {AxisCell(local.x, pitch.x), AxisCell(local.y, pitch.y), AxisCell(local.z, pitch.z)};
    }

    Vector3Int Grid::WorldToCell(Vector3 world) const
    {
        const Transform* transform = Owner() != nullptr ? Owner()->GetTransform() : nullptr;
        return LocalToCell(transform != nullptr ? transform->InverseTransformPoint(world) : world);
    }

    Vector3 Grid::CellToLocal(Vector3Int cell) const
    {
        const Vector3 pitch = m_CellSize + m_CellGap;
        return {static_cast<float>(cell.x) * pitch.x, static_cast<float>(cell.y) * pitch.y,
                static_cast<float>(cell.z) * pitch.z};
    }

    Vector3 Grid::CellToWorld(Vector3Int cell) const
    {
        const Transform* transform = Owner() != nullptr ? Owner()->GetTransform() : nullptr;
        const Vector3 local = CellToLocal(cell);
        return transform != nullptr ? transform->TransformPoint(local) : local;
    }

    Vector3 Grid::GetCellCenterLocal(Vector3Int cell) const
    {
        // Half the size, not half the pitch, so the gap does not shift the centre: cell 2 of that
        // grid is centred at 3.5.
        return CellToLocal(cell) + m_CellSize * 0.5f;
    }

    Vector3 Grid::GetCellCenterWorld(Vector3Int cell) const
    {
        const Transform* transform = Owner() != nullptr ? Owner()->GetTransform() : nullptr;
        const Vector3 local = GetCellCenterLocal(cell);
        return transform != nullptr ? transform->TransformPoint(local) : local;
    }
} // namespace Engine::World2D
