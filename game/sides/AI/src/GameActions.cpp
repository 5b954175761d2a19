/*
 * Carries out decisions as coroutines acting for the current unit or side. The move and attack
 * actions narrow the choice to what the unit can do now, let an injected selector choose, and
 * await the unit's own operation; if nothing is chosen they end without effect. The context is
 * taken by reference, so the caller must keep both it and the action object alive until the task
 * has finished.
 */
#include "game/AI/Brains/GameActions.h"

#include "SpellAccess.h"
#include "game/AI/Brains/ActivationCache.h"

#include "engine/async/MainThread.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Brains/TargetUnitSelectors.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CastAim.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/SpellContext.h"

namespace Scripts::AI::Brains
{
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Cell = External_Assets::HexCombat::Scripts::Core::Grid::Cell;
    namespace Spells = Scripts::Runtime::Spells;

    MoveToTargetInRange::MoveToTargetInRange(std::shared_ptr<ITargetUnitSelector> targetSelector,
                                             std::shared_ptr<ICellSelector> attackPositionCellSelector)
        : m_targetSelector(std::move(targetSelector)),
          m_AttackPositionCellSelector(std::move(attackPositionCellSelector)),
          Log(LoggingConfiguration::GetLogger<MoveToTargetInRange>())
    {
    }

    Engine::Task<void> MoveToTargetInRange::Action(BattleContext& battleContext, Engine::CancellationToken ct)
    {
        IUnit* unit = battleContext.CurrentPlayingUnit;
        // One set of destinations serves both the filter and GetAttackPositions, so a target that
        // passes the first is judged by the same cells in the second.
        const CellList reachable = ActivationCache::Destinations(battleContext, unit);
        UnitList candidates;
        for (IUnit* target : m_targetSelector->GetTargets(battleContext))
            if (unit->IsUnitReachableForAttack(target, reachable, nullptr))
                candidates.push_back(target);
        IUnit* target = m_targetSelector->SelectTarget(candidates, battleContext);
        if (target == nullptr)
            co_return;
        Log.Debug("Found target {}", target->Identification());
        const CellList positions = unit->GetAttackPositions(target, reachable);
        Log.Debug("Selecting position for attack {0}", positions.size());
        Cell* destination = m_AttackPositionCellSelector->SelectTarget(positions, battleContext);
        // A unit already standing on the chosen position has nothing to do. The test also keeps a
        // null destination away from FindPath.
        if (destination == nullptr || destination == unit->FrontCell())
            co_return;
        co_await unit->Move(destination, unit->FindPath(destination), ct);
    }

    MoveToCellInRange::MoveToCellInRange(std::shared_ptr<ICellSelector> cellSelector)
        : m_CellSelector(std::move(cellSelector))
    {
    }

    Engine::Task<void> MoveToCellInRange::Action(BattleContext& battleContext, Engine::CancellationToken ct)
    {
        IUnit* unit = battleContext.CurrentPlayingUnit;
        // The candidates are the unit's own destinations, so the selector decides only which one
        // to take, not whether it can be reached.
        Cell* destination =
            m_CellSelector->SelectTarget(ActivationCache::Destinations(battleContext, unit), battleContext);
        if (destination == nullptr)
            co_return;
        co_await unit->Move(destination, unit->FindPath(destination), ct);
    }

    AttackNearbyTarget::AttackNearbyTarget() : m_targetSelector(std::make_shared<RandomEnemyTargetUnitSelector>()) {}

    AttackNearbyTarget::AttackNearbyTarget(std::shared_ptr<ITargetUnitSelector> targetSelector)
        : m_targetSelector(std::move(targetSelector))
    {
    }

    Engine::Task<void> AttackNearbyTarget::Action(BattleContext& battleContext, Engine::CancellationToken ct)
    {
        IUnit* unit = battleContext.CurrentPlayingUnit;
        UnitList candidates;
        // No move is made here, so targets are limited to those the unit can attack as things
        // stand.
        for (IUnit* target : m_targetSelector->GetTargets(battleContext))
            if (unit->CanAttackTarget(target))
                candidates.push_back(target);
        IUnit* target = m_targetSelector->SelectTarget(candidates, battleContext);
        if (target == nullptr)
            co_return;
        co_await AttackEnemy(unit, target, battleContext, ct);
    }

    Engine::Task<void> AttackNearbyTarget::AttackEnemy(IUnit* attacker, IUnit* target, BattleContext&,
                                                       Engine::CancellationToken ct)
    {
        co_await attacker->DealDamage(target, ct);
    }

    Engine::Task<void> WaitAction::Action(BattleContext& battleContext, Engine::CancellationToken)
    {
        // Passing is only marked on the context; no unit is touched. The co_await below is also
        // what makes this body a coroutine: without it, a function returning a Task would need a
        // return value.
        battleContext.Action->Pass = true;
        co_await Engine::MainThread::Yield();
    }

    SpellCastAction::SpellCastAction(std::shared_ptr<ISpellSelector> spellSelector,
                                     std::shared_ptr<ISpellTargetSelector> spellTargetSelector)
        : m_SpellSelector(std::move(spellSelector)), m_SpellTargetSelector(std::move(spellTargetSelector))
    {
    }

    Engine::Task<void> SpellCastAction::Action(BattleContext& battleContext, Engine::CancellationToken ct)
    {
        const HeroSpellPtr spell =
            m_SpellSelector->SelectSpell(m_SpellSelector->GetPossibleSpells(battleContext, {}), battleContext);
        // The pointer is tested first because *spell needs an object. A null from either step ends
        // the action before anything is cast.
        Spells::ISpell* cast = spell != nullptr ? SpellAccess::SpellOf(*spell) : nullptr;
        if (cast == nullptr)
            co_return;
        // Read before the await, so the finished cast is reported to the side that began it even
        // if the context moves on meanwhile.
        auto* side = battleContext.CurrentPlayingPlayer;
        const int castingPlayer = side->PlayerNumber();
        // Keeps its defaults for a spell without a target, and is still told below.
        External_Assets::HexCombat::Scripts::Core::CastAim aim;
        if (auto* targeted = dynamic_cast<Spells::ITargetedSpell*>(cast))
        {
            const auto target = m_SpellTargetSelector->SelectTarget(
                m_SpellTargetSelector->GetTargets(battleContext, *targeted, castingPlayer, {}), battleContext,
                *targeted);
            // Without a target nothing is cast, so neither of the two reports at the end is made.
            if (!target.has_value())
                co_return;
            aim.Unit = target->Target;
            aim.Resistance = target->Resistance;
            // Lives in the coroutine frame, so it outlasts any suspension of the cast that uses
            // it.
            const Spells::TargetedSpellContext context(&battleContext, castingPlayer, spell->Stats(),
                                                       battleContext.SpellOrigin(), *target);
            co_await cast->CastAsync(context, ct, false);
        }
        else
        {
            const Spells::SpellContext context(&battleContext, castingPlayer, spell->Stats(),
                                               battleContext.SpellOrigin());
            co_await cast->CastAsync(context, ct, false);
        }
        // Both reports follow the awaited cast: if CastAsync throws, they are skipped and the side
        // does not hear of a cast that did not finish.
        External_Assets::HexCombat::Scripts::Core::TellCastAim(battleContext, aim);
        side->SpellCast(spell.get());
    }
} // namespace Scripts::AI::Brains
