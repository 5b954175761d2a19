/*
 * Runs the actions a unit can take on its turn: attack, cast, move or skip. OnInit resolves the
 * selectors from the task's parameters, then OnExecute starts the task's Run coroutine and lets it
 * go on by itself under Guard. Run picks a target, spell or cell, awaits the action and reports
 * the outcome through EndAction. Two tokens are in play: the one from the blackboard cancels the
 * game action, while the one from m_Lifetime tells a resumed coroutine that it must no longer
 * touch the task.
 */
#include "game/AI/NodeTree/BattleTasks.h"

#include "SpellAccess.h"
#include "game/AI/Brains/ActivationCache.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Brains/CellSelectors.h"
#include "game/AI/Brains/DecisionDraws.h"
#include "game/AI/NodeTree/BlackboardConstants.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CastAim.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Spells/IAreaSpell.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/SpellContext.h"

namespace Scripts::AI::NodeTree
{
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Cell = External_Assets::HexCombat::Scripts::Core::Grid::Cell;
    namespace Spells = Scripts::Runtime::Spells;

    // Fetches the shared pointers that the derived tasks use. Derived OnInit methods call this
    // first because they pass m_GameContext on to their selectors.
    std::optional<std::string> BattleBaseTask::OnInit()
    {
        const auto& blackboard = GetBlackboard();
        m_BattleContext = blackboard.GetValue<BattleContext*>(BlackboardConstants::BattleContext);
        m_GameContext =
            blackboard.GetValue<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(BlackboardConstants::GameContext);
        m_CancellationToken = blackboard.GetValue<Engine::CancellationToken>(BlackboardConstants::CancelToken);
        return std::nullopt;
    }

    void BattleBaseTask::OnExecute()
    {
        // Read again on each execution, since the blackboard may hold a different token by now
        // than it did at OnInit.
        m_CancellationToken = GetBlackboard().GetValue<Engine::CancellationToken>(BlackboardConstants::CancelToken);
        // This token is passed by value into the coroutines, so their frames own a copy that can
        // still be queried when the task itself is not there to ask.
        const Engine::CancellationToken gone = m_Lifetime.Token();
        // Nobody awaits the result, so Guard has to turn exceptions into a failed action. It gets
        // its own copy of the logger and a plain pointer to the task.
        Guard(Run(gone), gone, m_Log, this).Forget();
    }

    // Shared tail of the move tasks: picks one of the unit's reachable destinations, walks there
    // and ends the action. The unit is held by reference across the await. Callers must have
    // checked the unit and the selector for null.
    Engine::Task<void> BattleBaseTask::MoveToSelected(IUnit& unit, Brains::ICellSelector& selector,
                                                      Engine::CancellationToken gone)
    {
        Cell* destination =
            selector.SelectTarget(Brains::ActivationCache::Destinations(*m_BattleContext, &unit), *m_BattleContext);
        // No suitable cell means the action fails at once, without a move being started.
        if (destination == nullptr)
        {
            EndAction(false);
            co_return;
        }
        co_await unit.Move(destination, unit.FindPath(destination), m_CancellationToken);
        // The task may have gone away while the unit was walking, so EndAction is called only
        // while the lifetime token is still live.
        if (!gone.IsCancellationRequested())
            EndAction(true);
    }

    // Awaits the routine and turns an ordinary exception into a failed action. After the await it
    // relies on its own parameters and touches the task only once the token shows that it is still
    // there.
    Engine::Task<void> BattleBaseTask::Guard(Engine::Task<void> routine, Engine::CancellationToken gone,
                                             Engine::Logger log, BattleBaseTask* task)
    {
        // Cancellation is handled ahead of the general handler so that a cancelled turn is not
        // logged as an error or reported as a failed action.
        try
        {
            co_await routine;
        }
        catch (const Engine::OperationCanceled&)
        {
            // A cancelled turn: the brain ends it through the cancellation.
            throw;
        }
        catch (const std::exception& error)
        {
            // Logging through the copied logger works even if the task is gone, which is why it
            // can come before the lifetime check.
            log.Error("Action failed: {}", error.what());
            if (!gone.IsCancellationRequested())
                task->EndAction(false);
        }
    }

    // ---- attack ------------------------------------------------------------------------

    AttackTask::AttackTask(Engine::Bt::Parameter<TargetSelectorValue> targetSelector)
        : BattleBaseTask(LoggingConfiguration::GetLogger<AttackTask>()), TargetSelector(std::move(targetSelector))
    {
    }

    // Resolves the selector once here, so Run uses the same one in each execution. A missing
    // selector does not fail initialisation; Run reports it as a failed action.
    std::optional<std::string> AttackTask::OnInit()
    {
        m_Log.Info("Attack init");
        BattleBaseTask::OnInit();
        m_targetSelector = Read(TargetSelector);
        if (m_targetSelector != nullptr)
            m_targetSelector->Initialize(*m_GameContext);
        return std::nullopt;
    }

    // Attacks one target from the unit's present position without moving it. The action fails if
    // there is no living unit, no selector or no attackable target.
    Engine::Task<void> AttackTask::Run(Engine::CancellationToken gone)
    {
        IUnit* unit = m_BattleContext->CurrentPlayingUnit;
        if (unit == nullptr || !unit->Alive() || m_targetSelector == nullptr)
        {
            EndAction(false);
            co_return;
        }
        m_Log.Info("Attack");
        // The selector's own list is narrowed to what this unit can attack before the choice is
        // made. Choosing first could settle on an enemy that cannot be attacked although another
        // one can.
        Brains::UnitList candidates;
        for (IUnit* target : m_targetSelector->GetTargets(*m_BattleContext))
            if (unit->CanAttackTarget(target))
                candidates.push_back(target);
        IUnit* target = m_targetSelector->SelectTarget(candidates, *m_BattleContext);
        if (target == nullptr)
        {
            EndAction(false);
            co_return;
        }
        // Taken straight from the blackboard at the moment of the attack, not from the member set
        // in OnExecute.
        const auto ct = GetBlackboard().GetValue<Engine::CancellationToken>(BlackboardConstants::CancelToken);
        m_Log.Info("Found Target {0} is cancelled {1}", target->Identification(), ct.IsCancellationRequested());
        const auto result = co_await unit->DealDamage(target, ct);
        // Must come before the log and EndAction below, as both use members of the task after the
        // await.
        if (gone.IsCancellationRequested())
            co_return;
        // A null result is logged as zero damage, and the action still ends as a success.
        m_Log.Info("{0} Attacked {1} for {2} stackDead {3}, target killed {4}", unit->Identification(),
                   target->Identification(), result != nullptr ? result->Damage : 0.0f,
                   result != nullptr ? result->StackDead : 0, result != nullptr && result->TargetKilled);
        EndAction(true);
    }

    // ---- cast --------------------------------------------------------------------------

    CastTask::CastTask(Engine::Bt::Parameter<SpellSelectorValue> spellSelector,
                       Engine::Bt::Parameter<SpellTargetSelectorValue> spellTargetSelector)
        : BattleBaseTask(LoggingConfiguration::GetLogger<CastTask>()), SpellSelector(std::move(spellSelector)),
          SpellTargetSelector(std::move(spellTargetSelector))
    {
    }

    // Both selectors are optional at this point. Run needs the spell selector in any case but the
    // target selector only for targeted spells.
    std::optional<std::string> CastTask::OnInit()
    {
        BattleBaseTask::OnInit();
        m_SpellSelector = Read(SpellSelector);
        m_SpellTargetSelector = Read(SpellTargetSelector);
        if (m_SpellSelector != nullptr)
            m_SpellSelector->Initialize(*m_GameContext);
        if (m_SpellTargetSelector != nullptr)
            m_SpellTargetSelector->Initialize(*m_GameContext);
        return std::nullopt;
    }

    // Chooses a spell, builds the context that suits its kind, casts it and then informs the
    // battle and the player. Each failure before the cast ends the action with false, so nothing
    // has been cast when the tree moves on to another option.
    Engine::Task<void> CastTask::Run(Engine::CancellationToken gone)
    {
        IUnit* unit = m_BattleContext->CurrentPlayingUnit;
        if (unit == nullptr || !unit->Alive() || m_SpellSelector == nullptr)
        {
            EndAction(false);
            co_return;
        }
        BattleContext& battle = *m_BattleContext;
        // The selected spell stays in this local for the whole coroutine because its stats and
        // pointer are needed before and after the await.
        const auto spell = m_SpellSelector->SelectSpell(m_SpellSelector->GetPossibleSpells(battle, {}), battle);
        Spells::ISpell* cast = spell != nullptr ? SpellAccess::SpellOf(*spell) : nullptr;
        if (cast == nullptr)
        {
            EndAction(false);
            co_return;
        }
        const int castingPlayer = battle.CurrentPlayingPlayer->PlayerNumber();
        std::unique_ptr<Spells::SpellContext> context;
        // Filled in only by the branches that have an aim: the unit and resistance for a targeted
        // spell, the cell for an area spell. A spell of neither kind leaves it as constructed.
        External_Assets::HexCombat::Scripts::Core::CastAim aim;
        // The order of the tests matters: a spell that implements both interfaces is cast as a
        // targeted one.
        if (auto* targeted = dynamic_cast<Spells::ITargetedSpell*>(cast))
        {
            // Stays empty when there is no target selector or when it finds nobody, and both cases
            // fail the action.
            std::optional<Spells::SpellTarget> target;
            if (m_SpellTargetSelector != nullptr)
                target = m_SpellTargetSelector->SelectTarget(
                    m_SpellTargetSelector->GetTargets(battle, *targeted, castingPlayer, {}), battle, *targeted);
            if (!target)
            {
                EndAction(false);
                co_return;
            }
            aim.Unit = target->Target;
            aim.Resistance = target->Resistance;
            context = std::make_unique<Spells::TargetedSpellContext>(&battle, castingPlayer, spell->Stats(),
                                                                     battle.SpellOrigin(), *target);
        }
        else if (dynamic_cast<Spells::IAreaSpell*>(cast) != nullptr)
        {
            // Area spells do not use the target selector. Candidate centres are the front cells of
            // the enemies, and enemies without a front cell are left out.
            std::vector<Cell*> cells;
            for (IUnit* enemy : Brains::ActivationCache::Enemies(battle))
                if (enemy->FrontCell() != nullptr)
                    cells.push_back(enemy->FrontCell());
            // Has to be ruled out before the draw, since an empty list has no element to index.
            if (cells.empty())
            {
                EndAction(false);
                co_return;
            }
            // The draw goes through DecisionDraws with the number of cells as its bound. Each
            // listed enemy adds one entry: three enemies with front cells give a list of three.
            Cell* cell = cells[static_cast<size_t>(
                ::Scripts::AI::Brains::DecisionDraws::Range(battle, nullptr, 0, static_cast<int32_t>(cells.size())))];
            aim.Cell = cell;
            context = std::make_unique<Spells::AreaSpellContext>(&battle, castingPlayer, spell->Stats(),
                                                                 battle.SpellOrigin(), cell);
        }
        else
        {
            // Spells that are neither targeted nor area get the base context, with no target or
            // cell.
            context =
                std::make_unique<Spells::SpellContext>(&battle, castingPlayer, spell->Stats(), battle.SpellOrigin());
        }

        // The string is taken before the await, so the messages afterwards do not have to ask the
        // spell for its name.
        const std::string name = SpellAccess::Name(*cast);
        try
        {
            // The context is owned by this coroutine's frame and passed by reference, so it stays
            // alive until the cast has finished.
            co_await cast->CastAsync(*context, m_CancellationToken, false);
        }
        catch (const Engine::OperationCanceled&)
        {
            // A cancelled cast stops here and does not reach Guard. It skips EndAction and the
            // notifications below, and it logs only while the task that owns the logger still
            // exists.
            if (!gone.IsCancellationRequested())
                m_Log.Warning("Cast of {} cancelled mid-cast", name);
            co_return;
        }
        if (gone.IsCancellationRequested())
            co_return;
        m_Log.Debug("Cast spell {}", name);
        // Sent only after the cast has completed, so a cancelled or failed cast announces no aim
        // and does not reach the player's SpellCast.
        External_Assets::HexCombat::Scripts::Core::TellCastAim(battle, aim);
        battle.CurrentPlayingPlayer->SpellCast(spell.get());
        m_Log.Debug("Ending action Cast spell {}", name);
        EndAction(true);
    }

    // ---- moves -------------------------------------------------------------------------

    MoveTask::MoveTask(Engine::Bt::Parameter<CellSelectorValue> cellSelector)
        : BattleBaseTask(LoggingConfiguration::GetLogger<MoveTask>()), CellSelector(std::move(cellSelector))
    {
    }

    // The parameter holds a description, and GetInstance supplies the selector that does the work.
    // Without a description the selector becomes null, which makes Run fail.
    std::optional<std::string> MoveTask::OnInit()
    {
        BattleBaseTask::OnInit();
        const CellSelectorValue description = Read(CellSelector);
        m_CellSelector = description != nullptr ? description->GetInstance() : nullptr;
        return std::nullopt;
    }

    // Checks the unit and selector that MoveToSelected takes by reference, then leaves the move
    // and the final EndAction to it.
    Engine::Task<void> MoveTask::Run(Engine::CancellationToken gone)
    {
        IUnit* unit = m_BattleContext->CurrentPlayingUnit;
        if (unit == nullptr || !unit->Alive() || m_CellSelector == nullptr)
        {
            EndAction(false);
            co_return;
        }
        co_await MoveToSelected(*unit, *m_CellSelector, std::move(gone));
    }

    MoveToTargetTask::MoveToTargetTask(Engine::Bt::Parameter<TargetSelectorValue> targetSelector,
                                       Engine::Bt::Parameter<CellSelectorValue> attackPositionSelector)
        : BattleBaseTask(LoggingConfiguration::GetLogger<MoveToTargetTask>()),
          TargetSelector(std::move(targetSelector)), AttackPositionSelector(std::move(attackPositionSelector))
    {
    }

    // Prepares two choices: whom to approach and which cell to attack from. Either may end up
    // null, and Run then fails the action.
    std::optional<std::string> MoveToTargetTask::OnInit()
    {
        BattleBaseTask::OnInit();
        m_targetSelector = Read(TargetSelector);
        if (m_targetSelector != nullptr)
            m_targetSelector->Initialize(*m_GameContext);
        const CellSelectorValue description = Read(AttackPositionSelector);
        m_AttackPositionCellSelector = description != nullptr ? description->GetInstance() : nullptr;
        return std::nullopt;
    }

    // Moves the unit to a cell from which it can attack the chosen target. It does not attack;
    // success means only that the move has finished.
    Engine::Task<void> MoveToTargetTask::Run(Engine::CancellationToken gone)
    {
        IUnit* unit = m_BattleContext->CurrentPlayingUnit;
        if (unit == nullptr || !unit->Alive() || m_targetSelector == nullptr || m_AttackPositionCellSelector == nullptr)
        {
            EndAction(false);
            co_return;
        }
        // The same list serves for filtering the targets and for finding attack positions, so both
        // steps agree on where the unit can go.
        const Brains::CellList reachable = Brains::ActivationCache::Destinations(*m_BattleContext, unit);
        Brains::UnitList candidates;
        for (IUnit* target : m_targetSelector->GetTargets(*m_BattleContext))
            if (unit->IsUnitReachableForAttack(target, reachable, nullptr))
                candidates.push_back(target);
        IUnit* target = m_targetSelector->SelectTarget(candidates, *m_BattleContext);
        // Fails both when no candidate can be reached and when the unit is unable to move.
        if (target == nullptr || !unit->CanMove())
        {
            EndAction(false);
            co_return;
        }
        m_Log.Debug("Found target {}", target->Identification());
        // These are the cells suited to attacking this target, so the position selector chooses
        // among them and not among all destinations.
        const Brains::CellList positions = unit->GetAttackPositions(target, reachable);
        m_Log.Debug("Selecting position for attack {0}", positions.size());
        Cell* position = m_AttackPositionCellSelector->SelectTarget(positions, *m_BattleContext);
        // Picking the cell the unit already stands on is also a failure, as there would be no move
        // to make.
        if (position == nullptr || position == unit->FrontCell())
        {
            EndAction(false);
            co_return;
        }
        co_await unit->Move(position, unit->FindPath(position), m_CancellationToken);
        // Guards the log and EndAction below, which belong to the task and not to the coroutine.
        if (gone.IsCancellationRequested())
            co_return;
        m_Log.Debug("Moved to position {0}", static_cast<const void*>(position));
        EndAction(true);
    }

    MoveTowardsTargetTask::MoveTowardsTargetTask(Engine::Bt::Parameter<TargetSelectorValue> targetSelector)
        : BattleBaseTask(LoggingConfiguration::GetLogger<MoveTowardsTargetTask>()),
          TargetSelector(std::move(targetSelector))
    {
    }

    // The cell selector is built around the same target selector and exists only when that one
    // does. This is why Run needs to test only m_targetSelector before using both.
    std::optional<std::string> MoveTowardsTargetTask::OnInit()
    {
        BattleBaseTask::OnInit();
        m_targetSelector = Read(TargetSelector);
        if (m_targetSelector != nullptr)
        {
            m_targetSelector->Initialize(*m_GameContext);
            m_CellSelector = std::make_shared<Brains::ClosestToTargetCellSelector>(m_targetSelector);
        }
        return std::nullopt;
    }

    // Brings the unit closer to a target that may be out of reach this turn. Unlike
    // MoveToTargetTask it does not filter the targets by reachability.
    Engine::Task<void> MoveTowardsTargetTask::Run(Engine::CancellationToken gone)
    {
        IUnit* unit = m_BattleContext->CurrentPlayingUnit;
        if (unit == nullptr || !unit->Alive() || m_targetSelector == nullptr)
        {
            EndAction(false);
            co_return;
        }
        IUnit* target =
            m_targetSelector->SelectTarget(m_targetSelector->GetTargets(*m_BattleContext), *m_BattleContext);
        if (target == nullptr)
        {
            EndAction(false);
            co_return;
        }
        // A target that can already be attacked makes this a success without a step, so a
        // following attack in the tree can go ahead.
        if (unit->CanAttackTarget(target))
        {
            EndAction(true);
            co_return;
        }
        // The target found above is used just for the checks. The cell selector is not given it
        // and works from the destinations and its own target selector.
        co_await MoveToSelected(*unit, *m_CellSelector, std::move(gone));
    }

    // ---- skip --------------------------------------------------------------------------

    SkipTask::SkipTask() : BattleBaseTask(LoggingConfiguration::GetLogger<SkipTask>()) {}

    // Gives up the unit's turn. It waits for the next frame first, so the action does not finish
    // inside the call that started it.
    Engine::Task<void> SkipTask::Run(Engine::CancellationToken gone)
    {
        co_await Engine::NextFrame();
        if (gone.IsCancellationRequested())
            co_return;
        // Set before EndAction so that the flag is already in place when the end of the action is
        // reported.
        m_BattleContext->Action->Skip = true;
        EndAction(true);
        m_Log.Debug("Nothing to do skipping unit");
    }
} // namespace Scripts::AI::NodeTree
