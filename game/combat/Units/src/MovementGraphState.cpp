/*
 * Remembers the inputs a movement graph depends on, so that a caller can tell whether they have
 * changed since. Take stores the battle, each cell's cost and taken flag, and the unit's cells,
 * orientation and size; Matches compares the present values with them. Both must cover the same
 * inputs: one added to Take alone would not be noticed when it changes.
 */
#include "game/Units/MovementGraphState.h"

#include "game/Combat/Grid/Cell.h"

namespace Scripts::Runtime::Units
{
    namespace
    {
        int SizeOf(const IUnit* unit)
        {
            // A unit without a template counts as size 1.
            const auto unitTemplate = unit->Template();
            return unitTemplate != nullptr ? unitTemplate->UnitSize() : 1;
        }
    } // namespace

    bool MovementGraphState::Matches(const BattleContext& battleContext, const CellList& cells, const IUnit* unit) const
    {
        // The cell counts are compared first, which lets the loop below index m_Cells by the same
        // i. The unit itself is not part of the state, so another unit with the same cells,
        // orientation and size matches too.
        if (!m_Held || m_Battle != &battleContext || m_Cells.size() != cells.size() ||
            m_Orientation != static_cast<int>(unit->Orientation()) || m_Size != SizeOf(unit) ||
            m_Occupied != unit->OccupiedCells())
            return false;
        for (size_t i = 0; i < cells.size(); ++i)
        {
            const CellState& held = m_Cells[i];
            const Cell* cell = cells[i];
            // Cells are compared by address and by position in the list, so the same cells in
            // another order do not match. A null cell matches just a null in the same place.
            if (held.Which != cell ||
                (cell != nullptr && (held.Cost != cell->MovementCost || held.Taken != cell->IsTaken)))
                return false;
        }
        return true;
    }

    void MovementGraphState::Take(const BattleContext& battleContext, const CellList& cells, const IUnit* unit)
    {
        // Just the address is kept, for comparison; the battle is not read through it here.
        m_Battle = &battleContext;
        m_Cells.clear();
        m_Cells.reserve(cells.size());
        for (Cell* cell : cells)
            m_Cells.push_back({cell, cell != nullptr ? cell->MovementCost : 0, cell != nullptr && cell->IsTaken});
        m_Occupied = unit->OccupiedCells();
        m_Orientation = static_cast<int>(unit->Orientation());
        m_Size = SizeOf(unit);
        m_Held = true;
    }
} // namespace Scripts::Runtime::Units
