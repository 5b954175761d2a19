/*
 * Collects the Cell components found on the owner's direct children and serves them as a list or
 * by column and row. The list is filled in Awake or on the first GetByOffset, and a list that has
 * cells is not scanned again.
 */
#include "game/Combat/Grid/CellGrid.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/Grid/Cell.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    CellGrid::CellGrid(const CellGrid& other) : Engine::Behaviour<CellGrid>(other), ICellHolder(other) {}

    void CellGrid::Awake()
    {
        SetupCells();
    }

    void CellGrid::SetupCells()
    {
        // An empty list counts as not set up, so a grid whose children arrive later can be scanned
        // by another call.
        if (m_Cells.has_value() && !m_Cells->empty())
            return;
        // Must come before the owner check: GetByOffset dereferences m_Cells right after this
        // call, even when there is no owner.
        m_Cells.emplace();
        if (Owner() == nullptr)
            return;
        for (Engine::SceneObject* child : Owner()->Children())
        {
            if (Cell* cell = child->GetComponent<Cell>())
                m_Cells->push_back(cell);
            else
                LoggingConfiguration::GetLogger<CellGrid>().Warning("Invalid object in cells parent game object");
        }
    }

    const std::vector<Cell*>& CellGrid::Cells()
    {
        static const std::vector<Cell*> none;
        return m_Cells.has_value() ? *m_Cells : none;
    }

    Engine::SceneObject* CellGrid::GridRoot()
    {
        return Owner();
    }

    Cell* CellGrid::GetByOffset(int x, int y)
    {
        if (!m_Cells.has_value())
            SetupCells();
        for (Cell* cell : *m_Cells)
            if (cell->Column() == x && cell->Row() == y)
                return cell;
        return nullptr;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
