/*
 * Previews a move on the first tap on a reachable cell and carries it out on the second tap on the
 * same cell. Entering the state handles the tap that led here. The preview is held in
 * m_destination and m_MarkedPath: SetupDestination fills and draws them, and CleanupPath reads
 * them to take the marks off. The confirmed move runs as a coroutine on copies of both and then
 * marks the turn as finished.
 */
#include "game/PlayerInput/UnitMovementInputState.h"

#include "DetachedAction.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    UnitMovementInputState::UnitMovementInputState(BattleContext* battleContext,
                                                   std::shared_ptr<InputContext> inputContext,
                                                   std::shared_ptr<UnitTurnContext> turnContext)
        : InputStateBase(battleContext, std::move(inputContext), std::move(turnContext)),
          Log(LoggingConfiguration::GetLogger<UnitMovementInputState>())
    {
    }

    void UnitMovementInputState::OnStateEnter()
    {
        CellClicked(m_InputContext->ClickedCell);
    }

    void UnitMovementInputState::CellClicked(Input<Grid::Cell*>& input)
    {
        Grid::Cell* cell = input.Value;
        if (cell == nullptr)
            return;
        if (!InRange(cell))
        {
            // The waiting state takes the tap afresh.
            m_InputContext->CancelAction = true;
            return;
        }
        // Compared before a destination is set, otherwise the first tap would already confirm.
        // Tapping A, B, B draws the path to A, replaces it with the path to B, then moves to B.
        if (cell == m_destination)
            ConfirmPath();
        if (m_destination != nullptr && m_destination != cell)
            CleanupPath();
        if (m_destination == nullptr)
            SetupDestination(cell);
        input.Consume();
    }

    void UnitMovementInputState::SetupDestination(Grid::Cell* cell)
    {
        IUnit* unit = PlayingUnit();
        if (unit == nullptr)
            return;
        m_destination = cell;
        m_MarkedPath = unit->FindPath(cell);
        for (Grid::Cell* step : m_MarkedPath)
            if (step != nullptr)
                step->MarkAsPath();
        // An empty path leaves the tapped cell itself as the front. CleanupPath works out the
        // front in the same way, so that it asks for the same cells again.
        Grid::Cell* front = m_MarkedPath.empty() ? m_destination : m_MarkedPath.front();
        // Drawn after the path, so a cell that belongs to both gets the destination mark last.
        for (Grid::Cell* occupied : unit->GetCellsToOccupy(GridCells(), front))
            if (occupied != nullptr)
                occupied->MarkAsDestination();
    }

    void UnitMovementInputState::CleanupPath()
    {
        if (m_destination == nullptr)
            return;
        Grid::Cell* front = m_MarkedPath.empty() ? m_destination : m_MarkedPath.front();
        // The occupied cells are cleared before the path is restored; the other way round, a path
        // cell that is also occupied would lose its reachable mark.
        if (IUnit* unit = PlayingUnit())
            for (Grid::Cell* occupied : unit->GetCellsToOccupy(GridCells(), front))
                if (occupied != nullptr)
                    occupied->UnMark();
        for (Grid::Cell* step : m_MarkedPath)
        {
            if (step == nullptr)
                continue;
            if (InRange(step))
                step->MarkAsReachable();
            else
                step->UnMark();
        }
        m_destination = nullptr;
        m_MarkedPath.clear();
    }

    void UnitMovementInputState::ConfirmPath()
    {
        MoveAsync(std::static_pointer_cast<UnitMovementInputState>(shared_from_this())).Forget();
    }

    // self keeps the state alive until the coroutine ends, even if its owner lets go of it during
    // the move.
    Engine::Task<void> UnitMovementInputState::MoveAsync(std::shared_ptr<UnitMovementInputState> self)
    {
        const auto turn = self->m_TurnContext;
        self->m_Mooving = true;
        turn->WaitForAction = true;
        // Copied before the await, because OnStateExit clears both and the move may still be
        // running then.
        Grid::Cell* destination = self->m_destination;
        CellList path = self->m_MarkedPath;
        turn->InputFinished = true;
        IUnit* unit = self->PlayingUnit();
        // With no playing unit there is nothing to move, yet the turn is still closed below.
        if (unit != nullptr)
        {
            // Built outside the await: the move's arguments live in the detached action.
            Engine::Task<bool> move = DetachedAction::Run([unit, destination, path, token = turn->CancellationToken]
                                                          { return unit->Move(destination, path, token); },
                                                          self->Log, "Move of " + unit->Identification());
            co_await move;
        }
        // A move that failed ends the play as a finished one does.
        turn->TurnFinished = true;
        self->m_Mooving = false;
        turn->WaitForAction = false;
    }

    void UnitMovementInputState::UnitClicked(Input<IUnit*>&)
    {
        // Whatever unit it is: the attack state decides, and hands back what it cannot use.
        m_Attack = true;
    }

    void UnitMovementInputState::SpellClicked(Input<const ::Scripts::Runtime::Spells::DynamicHeroSpell*>&)
    {
        m_InputContext->CancelAction = true;
    }

    void UnitMovementInputState::OnStateExit()
    {
        // Left set, the flag would still ask for an attack on the next visit.
        m_Attack = false;
        CleanupPath();
        m_destination = nullptr;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
