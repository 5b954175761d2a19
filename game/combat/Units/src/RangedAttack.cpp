/*
 * Implements an attack that shoots while no enemy stands next to the unit and falls back to the
 * melee of BasicAttack when one does. IsBlocked makes that choice for the range questions, the
 * counter and the strike alike. A free shooter reaches targets at any distance; beyond AttackRange
 * the damage modifier added in OnCreate halves the damage and the preview swaps its icon. In the
 * strike, the defence starts after the melee animation step or after the projectile's flight time.
 */
#include "game/Units/RangedAttack.h"

#include "AttackServiceLoading.h"
#include "UnitVisuals.h"
#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/IUnitAnimator.h"
#include "game/Units/RangedAttackDamageModifier.h"
#include "game/Units/UnitStats.h"

#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Effects/EffectPrefabServices.h"
#include "game/Effects/ProjectilePrefab.h"
#include "game/Utils/TaskHelper.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace Scripts::Runtime::Units
{
    namespace
    {
        constexpr float ProjectileHeightShare = 0.65f;

        // Measured between front cells, where a distance below 2 means neighbours or the same
        // cell.
        bool Adjacent(IUnit* myself, IUnit* target)
        {
            return myself != nullptr && target != nullptr && myself->FrontCell() != nullptr &&
                   AttackEffectCalculations::FrontDistance(myself, target) < 2;
        }
    } // namespace

    // The designer fields; a copy loads its own projectile service.
    RangedAttack::RangedAttack(const RangedAttack& other)
        : DataAssetOf<RangedAttack, BasicAttack>(other), ProjectileServiceReference(other.ProjectileServiceReference),
          HalfAttackIcon(other.HalfAttackIcon)
    {
    }

    // Pairs with the load in OnCreate. The copy constructor does not take over
    // m_ProjectileService, so no object releases a service that another one loaded.
    RangedAttack::~RangedAttack()
    {
        ReleaseProjectilesService();
    }

    void RangedAttack::OnCreate()
    {
        BasicAttack::OnCreate();
        // Added after the base has run, so it stands behind any effects BasicAttack::OnCreate puts
        // in the list.
        m_AttackEffects.push_back(std::make_shared<RangedAttackDamageModifier>());
        LoadProjectilesService();
    }

    void RangedAttack::LoadProjectilesService()
    {
        // The load and the release must name the same two members, or the service held would not
        // be the one given back.
        LoadAttackService(*this, &RangedAttack::ProjectileServiceReference, &RangedAttack::m_ProjectileService);
    }

    void RangedAttack::ReleaseProjectilesService()
    {
        ReleaseAttackService(*this, &RangedAttack::ProjectileServiceReference, &RangedAttack::m_ProjectileService);
    }

    // --- questions ---

    bool RangedAttack::IsBlocked(BattleContext& battleContext, IUnit* myself)
    {
        if (myself == nullptr || battleContext.Grid == nullptr || battleContext.Units == nullptr)
            return false;
        const CellList& grid = battleContext.Grid->Cells();
        CellList around;
        // Collects the cells around the whole unit, not just its front cell, so a unit on several
        // cells is blocked from any side. Equals keeps a cell that borders two of them from being
        // listed twice.
        for (Cell* cell : myself->OccupiedCells())
            if (cell != nullptr)
                for (Cell* near : cell->GetNeighbours(grid, 1))
                    if (near != nullptr &&
                        std::none_of(around.begin(), around.end(), [near](const Cell* c) { return c->Equals(near); }))
                        around.push_back(near);
        for (IUnit* unit : battleContext.Units->Items())
        {
            // Units of the same player do not block, which also leaves out the unit itself.
            if (unit == nullptr || unit->PlayerNumber() == myself->PlayerNumber())
                continue;
            for (const Cell* occupied : unit->OccupiedCells())
                if (occupied != nullptr && std::any_of(around.begin(), around.end(),
                                                       [occupied](const Cell* c) { return c->Equals(occupied); }))
                    return true;
        }
        return false;
    }

    bool RangedAttack::IsInAttackRange(BattleContext& battleContext, IUnit* myself, IUnit* target, Cell*)
    {
        if (myself == nullptr || target == nullptr)
            return false;
        // A blocked unit can still strike, but just a neighbour. Free, it has no limit here:
        // AttackRange lowers the damage, not the reach.
        return !IsBlocked(battleContext, myself) || Adjacent(myself, target);
    }

    bool RangedAttack::IsUnitReachableForAttack(BattleContext& battleContext, IUnit* myself, IUnit*, Cell* attackerCell,
                                                Cell* defenderCell, const CellList&)
    {
        if (myself == nullptr)
            return false;
        // Blocking is judged at the cells the unit occupies now; attackerCell is used just for the
        // distance below.
        if (!IsBlocked(battleContext, myself))
            return true;
        return attackerCell != nullptr && attackerCell->GetDistance(defenderCell) < 2;
    }

    CellList RangedAttack::GetAttackPositions(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                              const CellList& reachablePaths, Cell* targetPositionOverride)
    {
        return AttackPositions(battleContext, myself, target, reachablePaths, targetPositionOverride, 1);
    }

    AttackPreview RangedAttack::GetAttackPreview(BattleContext& battleContext, IUnit* myself, IUnit* target)
    {
        AttackPreview preview = BasicAttack::GetAttackPreview(battleContext, myself, target);
        // The test is strict, as in RangedAttackDamageModifier: with range 5, distance 5 keeps the
        // normal icon and 6 gets the half-damage one. Keep both tests alike, or the icon and the
        // damage would disagree.
        if (myself != nullptr &&
            AttackEffectCalculations::FrontDistance(myself, target) > myself->UnitStats().AttackRange)
            preview.AttackIcon = HalfAttackIcon ? HalfAttackIcon->Sprite() : nullptr;
        return preview;
    }

    void RangedAttack::UnitMoved(BattleContext&, IUnit* myself, const CellList&)
    {
        // Any reported move, however short, uses up the unit's action points.
        if (myself != nullptr)
            myself->SetActionPoints(0);
    }

    // --- the strike ---

    Engine::Task<AttackResultPtr> RangedAttack::CounterAttack(BattleContext& battleContext, IUnit* myself,
                                                              IUnit* target, Engine::CancellationToken ct)
    {
        if (ct.IsCancellationRequested())
            co_return nullptr;
        // With an enemy alongside, the unit answers in melee through the base class. The enemy
        // that blocks need not be the target, so the base gets the target as it is.
        if (IsBlocked(battleContext, myself))
            co_return co_await BasicAttack::CounterAttack(battleContext, myself, target, ct);
        // Free to shoot, the unit does not answer and spends no defense point.
        auto none = std::make_shared<AttackResult>();
        none->IsCounter = true;
        co_return none;
    }

    Engine::Task<void> RangedAttack::AttackAsync(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                 AttackResultPtr result, Engine::CancellationToken ct)
    {
        co_await BeforeAttack(battleContext, myself, target, result);
        // A counter is left out, so answering an attack does not cost the unit its movement
        // points.
        if (!result->IsCounter)
            myself->SetMovementPoints(0);
        // Asked after BeforeAttack has been awaited, so the choice between melee and shot follows
        // the positions at the moment of the strike.
        if (IsBlocked(battleContext, myself))
        {
            Engine::Sequence sequence = co_await AnimateAttack(myself, target, result);
            co_await BeforeAttackHit(battleContext, myself, target, result, ct);
            co_await target->Defend(myself, result, ct);
            co_await AfterAttackHit(battleContext, myself, target, result, ct);
            // The animation may outlast the defence or already be over by now. Only a sequence
            // still running is awaited, so the attack completes when both have ended.
            if (sequence.IsValid() && sequence.IsActive() && !sequence.IsComplete())
                co_await sequence.Completion();
        }
        else
        {
            // Returns when the projectile's wait time is over, so the hit steps and the defence
            // below do not start while it is still flying.
            co_await Shoot(myself, target);
            co_await BeforeAttackHit(battleContext, myself, target, result, ct);
            co_await target->Defend(myself, result, ct);
            co_await AfterAttackHit(battleContext, myself, target, result, ct);
        }
        AttackComplete(myself, target);
    }

    Engine::Transform* RangedAttack::ProjectileParent(IUnit* fromUnit, IUnit* to)
    {
        Engine::Transform* shooter = UnitVisuals::UnitTransform(fromUnit);
        Engine::Transform* target = UnitVisuals::UnitTransform(to);
        const Cell* from = fromUnit != nullptr ? fromUnit->FrontCell() : nullptr;
        const Cell* toCell = to != nullptr ? to->FrontCell() : nullptr;
        // Compares whole rows of the front cells. With the shooter at y 5 and the target at y 3
        // the shooter's parent is used; equal rows or a missing cell give the target's.
        const bool shooterHigher = from != nullptr && toCell != nullptr &&
                                   static_cast<int>(from->OffsetCoord().y) > static_cast<int>(toCell->OffsetCoord().y);
        Engine::Transform* owner = shooterHigher ? shooter : target;
        // The parent, not the unit's own transform, so the projectile becomes a sibling of the
        // unit and does not move along with it.
        return owner != nullptr ? owner->Parent() : nullptr;
    }

    Engine::Task<void> RangedAttack::Shoot(IUnit* fromUnit, IUnit* to)
    {
        IUnitAnimator* animator = UnitVisuals::Animator(fromUnit);
        float wait = 0.0f;
        const auto unitTemplate = fromUnit->Template();
        // Without a service, a template or a projectile the shot still happens: the animator
        // plays, wait stays 0 and the defence follows at once.
        Effects::ProjectilePrefab* projectile =
            m_ProjectileService != nullptr && unitTemplate != nullptr
                ? m_ProjectileService->GetProjectile(*unitTemplate, ProjectileParent(fromUnit, to))
                : nullptr;
        if (projectile != nullptr)
        {
            projectile->SetOrientation(fromUnit->Orientation());
            projectile->Owner()->GetTransform()->SetPosition(UnitVisuals::Position(fromUnit));
            // A template height of 2 gives a lift of 1.3. unitTemplate is not null here, since a
            // projectile is requested just when there is one.
            const Engine::Vector3 lift{0.0f, ProjectileHeightShare * unitTemplate->UnitHeight(), 0.0f};
            projectile->LocalShoot(UnitVisuals::UnitTransform(to), lift, lift);
            wait = projectile->WaitTime();
        }
        if (animator != nullptr)
            animator->SetShooting(true, 1.0f);
        // The target defends once the shot has arrived; the wait is not cancellable.
        co_await Utils::TaskHelper::DelayScaled(wait);
    }
} // namespace Scripts::Runtime::Units
