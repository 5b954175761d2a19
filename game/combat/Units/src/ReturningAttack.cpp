/*
 * Implements a melee attack in which the unit walks to a cell beside the target, strikes, and
 * walks back to where it started. Destinations finds the cells it may strike from, and both the
 * range test and the attack rely on it. A target already within AttackRange is struck on the spot,
 * and counters use the plain BasicAttack strike. While the unit is away its home cell is marked
 * free, and it is marked taken again on return.
 */
#include "game/Units/ReturningAttack.h"

#include "game/Units/IUnitMovement.h"
#include "game/Units/UnitStats.h"

#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"

#include <algorithm>

namespace Scripts::Runtime::Units
{
    CellList ReturningAttack::Destinations(BattleContext& battleContext, IUnit* myself, IUnit* target)
    {
        CellList cells;
        if (battleContext.Grid == nullptr || myself == nullptr || target == nullptr || myself->Movement() == nullptr)
            return cells;
        const CellList& grid = battleContext.Grid->Cells();
        for (Cell* occupied : target->OccupiedCells())
        {
            if (occupied == nullptr)
                continue;
            // A cell bordering two cells of a large target is listed once. The movement check
            // comes last, so it is not repeated for cells already accepted.
            for (Cell* cell : occupied->GetNeighbours(grid, 1))
                if (cell != nullptr &&
                    std::none_of(cells.begin(), cells.end(), [cell](const Cell* c) { return c->Equals(cell); }) &&
                    myself->Movement()->IsCellMovableTo(battleContext, myself, cell))
                    cells.push_back(cell);
        }
        return cells;
    }

    bool ReturningAttack::IsInAttackRange(BattleContext& battleContext, IUnit* myself, IUnit* target, Cell* fromCell)
    {
        if (myself == nullptr || target == nullptr || fromCell == nullptr)
            return false;
        // With range 1 and 4 movement points the target's front cell may be up to 5 away; at 6 it
        // is refused. Within that, there must also be a cell beside the target that the unit can
        // move to.
        const int reach = myself->UnitStats().AttackRange + myself->MovementPoints();
        if (fromCell->GetDistance(target->FrontCell()) > reach)
            return false;
        return !Destinations(battleContext, myself, target).empty();
    }

    Engine::Task<AttackResultPtr> ReturningAttack::CounterAttack(BattleContext& battleContext, IUnit* myself,
                                                                 IUnit* target, Engine::CancellationToken ct)
    {
        if (myself == nullptr)
            co_return nullptr;
        // The plain melee reach: a returning unit never walks to strike back.
        const CellList cells = myself->OccupiedCells();
        // One occupied cell in range is enough, so a large unit can answer from any part of its
        // body. The explicit BasicAttack call bypasses this class's override, which would add the
        // movement points to the reach.
        const bool inRange =
            std::any_of(cells.begin(), cells.end(),
                        [&](Cell* cell) { return BasicAttack::IsInAttackRange(battleContext, myself, target, cell); });
        // Out of range the caller gets this empty result, marked as a counter, and no defense
        // point is spent; null comes back just for a missing unit.
        auto result = std::make_shared<AttackResult>();
        if (inRange)
        {
            myself->OnUnitAttacking(target);
            result = GetAttackResult(battleContext, myself, target, true);
            myself->SetDefensePoints(myself->DefensePoints() - 1);
        }
        // Set after GetAttackResult, which replaces the object, and before the strike, which
        // receives the result.
        result->IsCounter = true;
        if (inRange)
            co_await BasicAttack::AttackAsync(battleContext, myself, target, result, ct);
        co_return result;
    }

    Engine::Task<void> ReturningAttack::AttackAsync(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                    AttackResultPtr result, Engine::CancellationToken ct)
    {
        if (result->IsCounter)
        {
            co_await BasicAttack::AttackAsync(battleContext, myself, target, result, ct);
            co_return;
        }
        co_await BeforeAttack(battleContext, myself, target, result);
        myself->SetMovementPoints(0);
        Cell* origin = myself->FrontCell();
        // Close enough already, or without a cell to return to, the unit strikes from where it
        // stands.
        if (origin == nullptr || origin->GetDistance(target->FrontCell()) <= myself->UnitStats().AttackRange)
        {
            co_await AnimateAttack(myself, target, result);
            co_await target->Defend(myself, result, ct);
            AttackComplete(myself, target);
            co_return;
        }

        const CellList candidates = Destinations(battleContext, myself, target);
        Cell* destination = nullptr;
        // Takes the candidate nearest to the start. The comparison is strict, so of two equally
        // near cells the first in the order of Destinations wins.
        for (Cell* cell : candidates)
            if (destination == nullptr || origin->GetDistance(cell) < origin->GetDistance(destination))
                destination = cell;
        // The range test refuses such targets first; should one get here, nothing is hit.
        if (destination == nullptr)
            co_return;
        const CellList& grid = battleContext.Grid->Cells();
        IUnitMovement* movement = myself->Movement();

        CellList there = myself->FindPath(destination);
        // The walk gets no cancellation from ct, so cancelling the attack does not leave the unit
        // halfway between cells; the same holds for the way back.
        co_await movement->MoveAnimation(battleContext, myself, there, Engine::CancellationToken::None(), false);
        myself->SetFrontCell(grid, destination);
        // Other code sees the home cell as free from here until the unit is back.
        origin->IsTaken = false;

        Engine::Sequence sequence = co_await AnimateAttack(myself, target, result);
        co_await BeforeAttackHit(battleContext, myself, target, result, ct);
        co_await target->Defend(myself, result, ct);
        // If the unit has died or the battle has ended during the defence, there is no walk home
        // and the steps below are skipped.
        if (!myself->Alive() || battleContext.GameFinished())
            co_return;
        co_await AfterAttackHit(battleContext, myself, target, result, ct);
        if (sequence.IsValid() && sequence.IsActive() && !sequence.IsComplete())
            co_await sequence.Completion();

        // Looked up after the strike, from the cell the unit now stands on, rather than by
        // reversing the first path.
        CellList back = myself->FindPath(origin);
        co_await movement->MoveAnimation(battleContext, myself, back, Engine::CancellationToken::None(), false);
        myself->SetIsMoving(false);
        myself->SetFrontCell(grid, origin);
        origin->IsTaken = true;
        AttackComplete(myself, target);
    }
} // namespace Scripts::Runtime::Units
