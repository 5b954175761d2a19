/*
 * Gives the input states their common base: a tick that hands each pending tap to its handler,
 * handlers that swallow taps unless overridden, and helpers over the battle and the shared turn
 * context. The reachable cells and possible targets in that context double as the record of what
 * is marked, so CleanGrid can undo marks that another state made.
 */
#include "game/PlayerInput/InputStateBase.h"

#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"

#include <algorithm>

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    InputStateBase::InputStateBase(BattleContext* battleContext, std::shared_ptr<InputContext> inputContext,
                                   std::shared_ptr<UnitTurnContext> turnContext)
        : m_BattleContext(battleContext), m_TurnContext(std::move(turnContext)), m_InputContext(std::move(inputContext))
    {
    }

    void InputStateBase::Tick()
    {
        // Each test follows the handler before it, which may have consumed or set inputs.
        if (m_InputContext->ClickedCell.HasValue())
            CellClicked(m_InputContext->ClickedCell);
        if (m_InputContext->ClickedUnit.HasValue())
            UnitClicked(m_InputContext->ClickedUnit);
        if (m_InputContext->ClickedSpell.HasValue())
            SpellClicked(m_InputContext->ClickedSpell);
    }

    void InputStateBase::CellClicked(Input<Grid::Cell*>& cell)
    {
        cell.Consume();
    }

    void InputStateBase::UnitClicked(Input<IUnit*>& unit)
    {
        unit.Consume();
    }

    void InputStateBase::SpellClicked(Input<const ::Scripts::Runtime::Spells::DynamicHeroSpell*>& spell)
    {
        spell.Consume();
    }

    void InputStateBase::FinishInput()
    {
        // Both flags go up together: InputFinished leads to the cleanup, which lowers it, and
        // TurnFinished then leads to the resting state.
        m_TurnContext->InputFinished = true;
        m_TurnContext->TurnFinished = true;
    }

    void InputStateBase::CleanGrid()
    {
        // Only listed cells and units are unmarked, so clean before refilling the lists. They end
        // empty but present, and a second call changes nothing.
        if (m_TurnContext->PathsInRange)
        {
            for (Grid::Cell* cell : *m_TurnContext->PathsInRange)
                if (cell != nullptr)
                    cell->UnMark();
            m_TurnContext->PathsInRange->clear();
        }
        if (m_TurnContext->PossibleTargets)
        {
            for (IUnit* unit : *m_TurnContext->PossibleTargets)
                if (unit != nullptr)
                    unit->SetAsPossibleTarget(TargetType::None);
            m_TurnContext->PossibleTargets->clear();
        }
    }

    IUnit* InputStateBase::PlayingUnit() const
    {
        return m_BattleContext != nullptr ? m_BattleContext->CurrentPlayingUnit : nullptr;
    }

    const CellList& InputStateBase::GridCells() const
    {
        // Returned by reference, so the empty list has to outlive the call.
        static const CellList none;
        if (m_BattleContext == nullptr || m_BattleContext->Grid == nullptr)
            return none;
        return m_BattleContext->Grid->Cells();
    }

    bool InputStateBase::InRange(const Grid::Cell* cell) const
    {
        const auto& paths = m_TurnContext->PathsInRange;
        // False before the first play, when there is no list, and after CleanGrid, when it is
        // empty.
        return paths && std::find(paths->begin(), paths->end(), cell) != paths->end();
    }
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
