/*
 * Extends a strike to whoever stands on the cell behind the target. BeforeAttackHit turns the
 * strike visual, finds that cell from the front cells of both units and starts a side strike on
 * each other unit covering it. HitTarget then runs the attack's remaining effects around that
 * unit's defense. The side strikes are started and not awaited, so the main hit goes on without
 * them.
 */
#include "game/Units/TwoHexAttackEffect.h"

#include "UnitVisuals.h"
#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/BasicAttack.h"

#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IUnit.h"
#include "game/Utils/RotatedEffect.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace Scripts::Runtime::Units
{
    Cell* TwoHexAttackEffect::GetFrontCell(IUnit* unit, IUnit* target)
    {
        if (unit == nullptr)
            return nullptr;
        const CellList& cells = unit->OccupiedCells();
        if (cells.size() <= 1)
            return unit->FrontCell();
        int orientation = static_cast<int>(unit->Orientation());
        // A unit that has to turn before it strikes leads with its other end. With cells at x 4
        // and 5 and orientation 1 the front is 5; after the flip it is 4.
        if (target != nullptr && BasicAttack::ShouldFlipToAttack(unit, target))
            orientation = -orientation;
        Cell* front = nullptr;
        for (Cell* cell : cells)
        {
            if (cell == nullptr)
                continue;
            if (front == nullptr || (orientation == 1 ? cell->OffsetCoord().x > front->OffsetCoord().x
                                                      : cell->OffsetCoord().x < front->OffsetCoord().x))
                front = cell;
        }
        return front;
    }

    Engine::Task<void> TwoHexAttackEffect::BeforeAttackHit(BattleContext& battleContext, IUnit* unit, IUnit* target,
                                                           AttackResultPtr, UnitAttack* unitAttack,
                                                           Engine::CancellationToken ct)
    {
        if (unit == nullptr || target == nullptr || battleContext.Grid == nullptr || battleContext.Units == nullptr)
            co_return;
        Engine::Transform* root = unit->UnitGraphicRoot();
        // Looked up once and kept for later strikes; while none is found, each strike searches
        // again.
        if (m_AttackEffect == nullptr && root != nullptr)
            m_AttackEffect = root->GetComponentInChildren<Utils::RotatedEffect>();
        // A unit without the strike visual just strikes.
        if (m_AttackEffect != nullptr)
        {
            Engine::Vector3 direction = UnitVisuals::Position(target) - UnitVisuals::Position(unit);
            // A negative x scale mirrors everything under the root, so the direction is reversed
            // to match.
            if (root != nullptr && root->LocalScale().x < 0.0f)
                direction = direction * -1.0f;
            m_AttackEffect->Rotate(direction);
        }

        const CellList& grid = battleContext.Grid->Cells();
        // Each front cell is worked out with the other unit as its target, so both ends face each
        // other even if a unit has yet to turn.
        Cell* targetFront = GetFrontCell(target, unit);
        Cell* attackerFront = GetFrontCell(unit, target);
        if (targetFront == nullptr || attackerFront == nullptr)
            co_return;
        const Engine::Vector3 offset = targetFront->GetOffset(grid, attackerFront);
        // Counted from the attacker's front, one offset reaches the target's front and two reach
        // the cell beyond it. An offset of 1 along a row thus leads to the cell 2 away. No cell
        // there, as at the grid's edge, means no side strike.
        Cell* behind = attackerFront->GetByOffset(grid, offset * 2.0f);
        if (behind == nullptr)
            co_return;

        // This effect leaves itself out; otherwise each side strike would start further side
        // strikes from the unit it hits.
        std::vector<UnitAttackEffectPtr> sideEffects;
        if (auto* attack = dynamic_cast<BasicAttack*>(unitAttack))
            for (const auto& effect : attack->Effects())
                if (effect.get() != this)
                    sideEffects.push_back(effect);
        // A copy of the list, since the strikes started in the loop may change the battle's units
        // while it is being walked.
        const std::vector<IUnit*> units = battleContext.Units->Items();
        for (IUnit* other : units)
        {
            // A target of two cells can cover the cell behind its own front, so it is skipped here
            // to avoid a second hit.
            if (other == nullptr || other == unit || other == target)
                continue;
            const CellList& occupied = other->OccupiedCells();
            if (std::none_of(occupied.begin(), occupied.end(),
                             [behind](const Cell* cell) { return cell != nullptr && cell->Equals(behind); }))
                continue;
            AttackResultPtr strike = AttackEffectCalculations::SideStrike(battleContext, unitAttack, unit, other);
            // The result, effects and token are passed by value and live on in the coroutine after
            // this method has returned. The battle context is only a reference and must outlast
            // the strike.
            if (strike != nullptr)
                HitTarget(battleContext, unit, ct, other, strike, sideEffects, unitAttack).Forget();
        }
    }

    Engine::Task<void> TwoHexAttackEffect::HitTarget(BattleContext& battleContext, IUnit* attacker,
                                                     Engine::CancellationToken ct, IUnit* splashedUnit,
                                                     AttackResultPtr damage,
                                                     std::vector<UnitAttackEffectPtr> sideEffects,
                                                     UnitAttack* unitAttack)
    {
        // All effects finish their first hook before the defense runs, and share one result with
        // it, so what they change there is seen by the defense and by the second hooks.
        for (const auto& effect : sideEffects)
            if (effect != nullptr)
                co_await effect->BeforeAttackHit(battleContext, attacker, splashedUnit, damage, unitAttack, ct);
        co_await splashedUnit->Defend(attacker, damage, ct);
        for (const auto& effect : sideEffects)
            if (effect != nullptr)
                co_await effect->AfterAttackHit(battleContext, attacker, splashedUnit, damage, unitAttack, ct);
    }
} // namespace Scripts::Runtime::Units
