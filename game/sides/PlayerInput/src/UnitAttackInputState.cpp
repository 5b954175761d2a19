/*
 * Lets the player pick an enemy, see the expected result, and strike with a second tap on that
 * enemy or a tap on one of the marked attack cells. Entering the state handles the unit tap that
 * led here. Taps it cannot use raise CancelAction and stay unconsumed. A confirmed attack runs as
 * a coroutine that holds the state by shared_ptr, moves the unit if needed, deals the damage and
 * then marks the turn as finished. Leaving the state removes its marks.
 */
#include "game/PlayerInput/UnitAttackInputState.h"

#include "DetachedAction.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Brains/CellSelectors.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/Grid/SquashedHexagon.h"
#include "game/Combat/WatchedUnit.h"
#include "game/Units/IUnitAttack.h"

#include <algorithm>
#include <stdexcept>

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        bool Contains(const CellList& cells, const Grid::Cell* cell)
        {
            return std::find(cells.begin(), cells.end(), cell) != cells.end();
        }
    } // namespace

    UnitAttackInputState::UnitAttackInputState(BattleContext* battleContext, std::shared_ptr<InputContext> inputContext,
                                               std::shared_ptr<UnitTurnContext> turnContext)
        : InputStateBase(battleContext, std::move(inputContext), std::move(turnContext)),
          Log(LoggingConfiguration::GetLogger<UnitAttackInputState>())
    {
    }

    void UnitAttackInputState::OnStateEnter()
    {
        UnitClicked(m_InputContext->ClickedUnit);
    }

    void UnitAttackInputState::OnStateExit()
    {
        CleanupTarget();
    }

    // The first tap on a unit previews and the second attacks. Tapping A, then B, then B shows A,
    // swaps the preview to B and attacks B.
    void UnitAttackInputState::UnitClicked(Input<IUnit*>& input)
    {
        IUnit* tapped = input.Value;
        if (tapped == nullptr)
            return;
        const auto& targets = m_TurnContext->PossibleTargets;
        if (!targets || std::find(targets->begin(), targets->end(), tapped) == targets->end())
        {
            // The waiting state takes the tap afresh.
            m_InputContext->CancelAction = true;
            return;
        }
        // Tested before a target is set: after TargetUnit the tapped unit equals m_Target, so a
        // later test would attack on the first tap.
        if (tapped == m_Target)
            AttackTarget();
        if (m_Target == nullptr)
        {
            TargetUnit(tapped);
        }
        else if (m_Target != tapped)
        {
            CleanupTarget();
            TargetUnit(tapped);
        }
        input.Consume();
    }

    void UnitAttackInputState::TargetUnit(IUnit* target)
    {
        IUnit* unit = PlayingUnit();
        if (unit == nullptr)
            return;
        m_Target = target;
        ::Scripts::Runtime::Units::IUnitAttack* attack = unit->Attack();
        // Without an attack the enemy still becomes the target, with a default preview.
        const AttackPreview preview =
            attack != nullptr ? attack->GetAttackPreview(*m_BattleContext, unit, target) : AttackPreview{};
        target->TargetUnit(preview);
        Log.Debug("{}", "Set target for " + unit->Identification() + " to " + target->Identification());
        // m_Attackpositions stays empty on this return, so CellClicked finds no match and a tap on
        // a cell cancels.
        if (attack == nullptr || !attack->NeedPositioning())
            return;
        m_Attackpositions = unit->GetAttackPositions(target, m_TurnContext->PathsInRange.value_or(CellList{}));
        for (Grid::Cell* position : m_Attackpositions)
        {
            if (position == nullptr)
                continue;
            // The battle grid's own cell also shows the direction of the attack.
            if (auto* hexagon = dynamic_cast<Grid::SquashedHexagon*>(position))
                hexagon->MarkAsAttackingPosition(target->FrontCell());
            else
                position->MarkAsHighlighted();
        }
    }

    void UnitAttackInputState::CleanupTarget()
    {
        if (m_Target != nullptr)
            m_Target->UnTargetUnit();
        for (Grid::Cell* position : m_Attackpositions)
        {
            if (position == nullptr)
                continue;
            // The attack mark goes first, then a cell within range gets back the reachable mark
            // that the waiting state gave it; the others stay unmarked.
            position->UnMark();
            if (InRange(position))
                position->MarkAsReachable();
        }
        m_AttackPosition = nullptr;
        m_Target = nullptr;
        m_Attackpositions.clear();
    }

    void UnitAttackInputState::CellClicked(Input<Grid::Cell*>& input)
    {
        if (input.Value != nullptr && Contains(m_Attackpositions, input.Value))
        {
            // The tap stays pending; the clean-up state that follows consumes it.
            m_AttackPosition = input.Value;
            AttackTarget();
            return;
        }
        m_InputContext->CancelAction = true;
    }

    void UnitAttackInputState::SpellClicked(Input<const ::Scripts::Runtime::Spells::DynamicHeroSpell*>&)
    {
        m_InputContext->CancelAction = true;
    }

    // m_AttackPosition is null when a tap on the enemy confirmed the attack, and set when a tap on
    // a cell did. In the first case AttackTargetAsync chooses a cell itself if the unit has to
    // move.
    void UnitAttackInputState::AttackTarget()
    {
        // What the attack needs is taken now: leaving the state cleans the target up.
        AttackAsync(std::static_pointer_cast<UnitAttackInputState>(shared_from_this()), PlayingUnit(), m_Target,
                    m_AttackPosition, m_Attackpositions)
            .Forget();
    }

    // The parameters are taken by value because the coroutine can outlive the call: self keeps the
    // state alive over the await, and the list is a copy that CleanupTarget cannot empty.
    Engine::Task<void> UnitAttackInputState::AttackAsync(std::shared_ptr<UnitAttackInputState> self, IUnit* unit,
                                                         IUnit* target, Grid::Cell* attackPosition,
                                                         CellList attackPositions)
    {
        // Held by copy, so the flags set after the await reach the same turn as those set before
        // it.
        const auto turn = self->m_TurnContext;
        BattleContext* battle = self->m_BattleContext;
        self->m_Attacking = true;
        turn->WaitForAction = true;
        turn->InputFinished = true;
        if (unit != nullptr && target != nullptr && battle != nullptr)
        {
            const Engine::Logger log = self->Log;
            // Built outside the await: the attack's arguments live in the detached action.
            Engine::Task<bool> strike = DetachedAction::Run(
                [unit, target, attackPosition, attackPositions, battle, log, token = turn->CancellationToken]
                { return AttackTargetAsync(*battle, unit, target, attackPosition, attackPositions, token, log); },
                self->Log, "Attack of " + unit->Identification());
            co_await strike;
        }
        // An attack that failed ends the play as a finished one does.
        self->m_Attacking = false;
        // Also reached when unit, target or battle is null, so the turn ends even if there was
        // nothing to strike.
        turn->WaitForAction = false;
        turn->TurnFinished = true;
    }

    Engine::Task<void> UnitAttackInputState::AttackTargetAsync(BattleContext& battle, IUnit* unit, IUnit* target,
                                                               Grid::Cell* attackPosition, CellList attackPositions,
                                                               Engine::CancellationToken token, Engine::Logger log)
    {
        // Either side may go with its battle while the move or the blow is awaited.
        const WatchedUnit attacker(unit);
        const WatchedUnit defender(target);
        // A chosen cell forces the move even if the unit could strike from where it stands. With
        // no chosen cell it moves only when it cannot attack from its front cell, and then goes to
        // the cell that the selector takes from attackPositions.
        if (!unit->CanAttackTargetFrom(target, unit->FrontCell()) || attackPosition != nullptr)
        {
            Grid::Cell* destination = attackPosition;
            if (destination == nullptr)
            {
                ::Scripts::AI::Brains::FewestPossibleThreatsCellSelector selector(
                    std::make_shared<::Scripts::AI::Brains::RandomCellSelector>());
                destination = selector.SelectTarget(attackPositions, battle);
            }
            // Thrown before the move, so neither unit has been changed yet.
            if (destination == nullptr)
                throw std::logic_error("No attack position to attack " + target->Identification() + " from");
            CellList path = unit->FindPath(destination);
            Engine::Task<void> move = unit->Move(destination, std::move(path), token);
            co_await move;
            // The unit pointers may be used after an await only once this check has passed. It is
            // repeated after the blow because the log line reads both units.
            if (attacker.Gone() || defender.Gone())
                co_return;
        }
        Engine::Task<AttackResultPtr> strike = unit->DealDamage(target, token);
        const AttackResultPtr result = co_await strike;
        if (attacker.Gone() || defender.Gone())
            co_return;
        // A null result is logged as zero damage and zero dead.
        log.Debug("{0} attacked {1} for {2} died {3}", unit->Identification(), target->Identification(),
                  result != nullptr ? result->FullDamage : 0.0f, result != nullptr ? result->StackDead : 0);
    }
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
