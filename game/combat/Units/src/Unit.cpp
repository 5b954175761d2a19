/*
 * Ties a stack of creatures to a battle: it holds their stats, health, cells, buffs and visual
 * state, and leaves decisions on attack, defense and movement to the components set on it. SetUnit
 * comes first, then InitializeAsync, which stores the battle context; BattleFinished drops it
 * again, and without it most queries answer with nothing. Turn hooks refill points and count buffs
 * down once a turn. Damage enters through Defend and is booked by Hit, while listeners learn of
 * moves, hits and deaths through events. Each change of look passes through SetState.
 */
#include "game/Units/Unit.h"

#include "game/Units/IBuffIconPanel.h"
#include "game/Units/IUnitAnimator.h"
#include "game/Units/IUnitAttack.h"
#include "game/Units/IUnitDefense.h"
#include "game/Units/IUnitEffects.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitBuffsCollection.h"
#include "game/Units/UnitState.h"
#include "game/Units/UnitType.h"
#include "game/Units/UnitsHelper.h"

#include "Placement.h"
#include "UnitVisuals.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/Grid/CellOffsetIndex.h"
#include "game/Combat/ICellHolder.h"
#include "game/Utils/IntExtensions.h"

#include "engine/async/OperationCanceled.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/input/IRaycaster.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Scripts::Runtime::Units
{
    namespace
    {
        // One lasting empty list, so that a reference to cells stays valid when there is no grid.
        const CellList& NoCells()
        {
            static const CellList none;
            return none;
        }

        // Sums are made in 64 bits and cut to the int range here, so adding 1 to the largest int
        // leaves it there instead of overflowing.
        int Saturated(int64_t value)
        {
            return static_cast<int>(
                std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }

        // Cells are compared by Equals, not by address, and null entries never match.
        bool Contains(const CellList& cells, const Cell* cell)
        {
            return std::any_of(cells.begin(), cells.end(),
                               [cell](const Cell* c) { return c != nullptr && c->Equals(cell); });
        }
    } // namespace

    Unit::Unit() : m_Log(Korvel::Framework::Logging::LoggingConfiguration::GetLogger<Unit>()) {}

    // A copy takes over the look and the logger but not the stack, stats, components, buffs or
    // battle. It has to go through SetUnit and InitializeAsync like a new unit.
    Unit::Unit(const Unit& other)
        : Engine::Behaviour<Unit>(other), UnitNameBridge(other),
          IIdentificable(other), Engine::Input::IPointerDown(other), View{}, BuffsVisual(other.BuffsVisual),
          m_GraphicRoot(other.m_GraphicRoot), m_Log(other.m_Log)
    {
        View.HasLevelText = other.View.HasLevelText;
        View.HasUnitTypeImage = other.View.HasUnitTypeImage;
    }

    Unit::~Unit() = default;

    // --- set-up ---

    void Unit::SetUnit(std::shared_ptr<IUnitStack> unitStack, int unitInstanceId)
    {
        m_InstanceUniqueId = unitInstanceId;
        m_Stack = std::move(unitStack);
        if (m_Stack == nullptr)
            return;
        // Records the size before any losses, so it must be read while the stack is still
        // untouched by the battle.
        m_Stack->SetStartingCount(m_Stack->Count());
        const auto unitTemplate = m_Stack->UnitTemplate();
        if (unitTemplate == nullptr)
            return;
        // The unit gets its own stats because buffs write into them directly; the template's
        // values, which percentage buffs also read, must stay unchanged.
        m_UnitStats = unitTemplate->CurrentStats().Clone();
        // Rarity 2 and level 3 are shown as 4, so the text can differ from m_UnitLevel.
        if (View.HasLevelText)
            View.LevelText = std::to_string(unitTemplate->Rarity() + unitTemplate->Level() - 1);
        m_UnitLevel = unitTemplate->Level();
    }

    void Unit::SetAttack(std::shared_ptr<IUnitAttack> attack)
    {
        m_UnitAttack = std::move(attack);
    }
    void Unit::SetDefense(std::shared_ptr<IUnitDefense> defense)
    {
        m_UnitDefense = std::move(defense);
    }
    void Unit::SetMovement(std::shared_ptr<IUnitMovement> movement)
    {
        m_UnitMovement = std::move(movement);
    }

    Engine::Task<void> Unit::InitializeAsync(BattleContext& context, Engine::CancellationToken)
    {
        // This method is no coroutine, so an exception would leave it at once. Turning it into a
        // failed task lets the caller meet it when awaiting, as with other asynchronous errors.
        try
        {
            // Only a cleared unit may enter a battle. Clear sets m_Destroyed and this method
            // resets it, so a second call without a Clear in between fails.
            if (!m_Destroyed)
                throw std::runtime_error("Something wrong trying to use uncleared unit");
            if (m_Stack == nullptr || m_Stack->UnitTemplate() == nullptr)
                throw std::runtime_error("Unit not set");
        }
        catch (...)
        {
            return Engine::Task<void>::FromException(std::current_exception());
        }

        m_BattleContext = &context;
        m_Destroyed = false;

        const auto unitTemplate = m_Stack->UnitTemplate();
        // Depends on the stats copied by SetUnit; the top creature starts at full health.
        m_CurrentHealth = MaxHealth();
        const auto* skin = unitTemplate->UnitSkin();
        View.UnitImage = skin != nullptr ? skin->UnitSprite : nullptr;
        if (View.HasUnitTypeImage && !View.TypeIconHandle)
            View.TypeIconHandle = true;
        if (View.TypeIconHandle)
            View.UnitTypeIcon =
                unitTemplate->UnitType() != nullptr ? unitTemplate->UnitType()->IconReference.Key() : "";

        if (m_BuffsCollection != nullptr)
            m_BuffsCollection->Clear();
        else
            m_BuffsCollection = std::make_unique<UnitBuffsCollection>(this);

        View.StackCount = std::to_string(m_Stack->Count());
        m_Passed = false;
        RefreshHealthBar();
        SwitchTo<UnitStateCombatStart>();
        return Engine::Task<void>::CompletedTask();
    }

    Engine::Task<void> Unit::BattleStarted(BattleContext& context, Engine::CancellationToken)
    {
        if (m_UnitDefense != nullptr)
            co_await m_UnitDefense->OnUnitEnteredBattle(context, this);
        if (m_UnitAttack != nullptr)
            co_await m_UnitAttack->OnUnitEnteredBattle(context, this);
    }

    void Unit::BattleFinished(BattleContext&)
    {
        // Runs first and drops the battle context, so the buffs are undone on a unit that no
        // longer takes part in a battle.
        Clear();
        if (m_BuffsCollection != nullptr)
        {
            // Undoing must precede clearing, since the buffs hold the amounts needed to take their
            // changes out of the stats.
            m_BuffsCollection->UndoAll();
            m_BuffsCollection->Clear();
        }
        SwitchTo<UnitStateCombatFinish>();
    }

    void Unit::Clear()
    {
        m_CachedPaths = {};
        m_BattleContext = nullptr;
        // Makes UnitActive false and at the same time allows the next InitializeAsync.
        m_Destroyed = true;
        m_Passed = false;
        if (BuffsVisual != nullptr)
        {
            BuffsVisual->Clear();
            BuffsVisual->SetVisible(false);
        }
        View.UnitTypeIcon.clear();
    }

    void Unit::OnPointerClick()
    {
        m_UnitClicked.Invoke(this);
    }

    void Unit::OnPointerDown(Engine::Input::PointerEvent& eventData)
    {
        // A press that lands on the user interface must not also select the unit beneath it.
        if (!Engine::Input::IsUserInterfaceHit(eventData.pointerCurrentRaycast))
            OnPointerClick();
    }

    // --- read-outs ---

    const Units::UnitType* Unit::UnitType() const
    {
        const auto unitTemplate = Template();
        return unitTemplate != nullptr ? unitTemplate->UnitType() : nullptr;
    }

    std::shared_ptr<IUnitTemplate> Unit::Template() const
    {
        return m_Stack != nullptr ? m_Stack->UnitTemplate() : nullptr;
    }

    const Heroes::Fraction* Unit::Fraction() const
    {
        const auto unitTemplate = Template();
        return unitTemplate != nullptr ? unitTemplate->UnitFraction() : nullptr;
    }

    std::string Unit::UnitName() const
    {
        const auto unitTemplate = Template();
        return unitTemplate != nullptr ? unitTemplate->Name() : std::string{};
    }

    int Unit::MaxHealth() const
    {
        // Cut to whole points: a health stat of 12.9 allows 12. SetHealth uses this as its upper
        // limit.
        return Engine::MathCs::TruncToInt(m_UnitStats.Health);
    }

    bool Unit::Alive() const
    {
        return m_Stack != nullptr && m_Stack->Count() > 0;
    }

    bool Unit::PlayedThisTurn() const
    {
        // Read from the visual state, so the answer holds only while UnitStateFinishedPlay is the
        // current one. A later switch that MakeTransition accepts changes it.
        return dynamic_cast<const UnitStateFinishedPlay*>(m_State.get()) != nullptr;
    }

    std::string Unit::Identification() const
    {
        return UnitName() + " player " + std::to_string(m_PlayerNumber);
    }

    bool Unit::CanMove() const
    {
        return m_UnitMovement != nullptr && m_BattleContext != nullptr &&
               m_UnitMovement->CanMove(*m_BattleContext, const_cast<Unit*>(this));
    }

    bool Unit::CanAttack() const
    {
        return m_UnitAttack != nullptr && m_BattleContext != nullptr &&
               m_UnitAttack->CanAttack(*m_BattleContext, const_cast<Unit*>(this));
    }

    bool Unit::CanPass() const
    {
        // Passing is open only before the first step, while all movement points are left. A used
        // pass is remembered until the unit finishes its play.
        return m_MovementPoints == m_UnitStats.Movement && !m_Passed;
    }

    bool Unit::SceneObjectActive() const
    {
        const Engine::SceneObject* owner = Owner();
        return !IsDestroyed() && owner != nullptr && !owner->IsDestroyed() && owner->ActiveInHierarchy();
    }

    bool Unit::UnitActive() const
    {
        // Combines three separate facts: the scene object is shown, creatures are left, and the
        // unit is inside a battle. A dead stack can still be visible, and a visible one may have
        // been cleared.
        return SceneObjectActive() && Alive() && !m_Destroyed;
    }

    IUnitEffects* Unit::Effects() const
    {
        const Engine::SceneObject* owner = Owner();
        return owner != nullptr ? owner->GetComponentInChildren<IUnitEffects>(true) : nullptr;
    }

    // --- visual state ---

    void Unit::SetState(std::shared_ptr<UnitState> state)
    {
        if (state == nullptr)
            return;
        if (m_State != nullptr)
        {
            // The current state decides: it can refuse the change with null or answer with a state
            // other than the one asked for.
            auto next = m_State->MakeTransition(state);
            if (next == nullptr)
                return;
            // Keeps the old state alive through its exit, even if that call replaces m_State. The
            // new state is stored before it is entered, so code run on entry already sees it as
            // current.
            auto previous = m_State;
            previous->OnStateExit();
            m_State = next;
            next->OnStateEnter();
            return;
        }
        m_State = state;
        state->OnStateEnter();
    }

    template <typename TState> void Unit::SwitchTo()
    {
        SetState(MakeState<TState>(this, Effects()));
    }

    void Unit::RefreshHealthBar()
    {
        // Measured against the unrounded health stat, so 30 of 40 gives 0.75; a stat of 0 gives an
        // empty bar instead of a division by zero.
        View.HealthFill = m_UnitStats.Health > 0.0f ? static_cast<float>(m_CurrentHealth) / m_UnitStats.Health : 0.0f;
    }

    void Unit::ShowStackCount()
    {
        View.StackCount = Utils::IntExtensions::WhiteSpaceFormat(m_Stack != nullptr ? m_Stack->Count() : 0);
    }

    void Unit::RebuildBuffIcons()
    {
        if (BuffsVisual != nullptr && m_BuffsCollection != nullptr)
            BuffsVisual->Create(*m_BuffsCollection);
    }

    // --- turn hooks ---

    void Unit::OnTurnStart(bool extraTurn)
    {
        // The points are refilled from the present stats, which include buff changes, so a
        // movement buff counts from the start of the turn.
        m_MovementPoints = m_UnitStats.Movement;
        m_ActionPoints = m_UnitStats.ActionPoints;
        m_DefensePoints = m_UnitStats.DefensePoints;
        m_ExtraTurn = extraTurn;
        m_ExtraTurnFinished = false;
        // Opens the turn's single countdown of buffs; CountBuffsDown closes it.
        m_BuffsDecreased = false;
        SwitchTo<UnitStateNormal>();
    }

    void Unit::OnTurnEnd()
    {
        SwitchTo<UnitStateNormal>();
        RebuildBuffIcons();
    }

    Engine::Task<void> Unit::OnUnitStartedPlay(Engine::CancellationToken token)
    {
        // Each hook can kill the unit or end the battle while it is awaited. Alive and the battle
        // context are therefore tested again before the next one, and a unit killed by a buff gets
        // no further hooks.
        if (Alive() && m_BuffsCollection != nullptr)
            co_await m_BuffsCollection->UnitStartedPlay(m_ExtraTurn);
        if (Alive() && m_UnitDefense != nullptr && m_BattleContext != nullptr)
            co_await m_UnitDefense->OnUnitStartToPlay(*m_BattleContext, this, token);
        if (Alive() && m_UnitAttack != nullptr && m_BattleContext != nullptr)
            co_await m_UnitAttack->OnUnitStartToPlay(*m_BattleContext, this, token);
    }

    void Unit::OnUnitSelected()
    {
        SwitchTo<UnitStateSelectedForPlay>();
    }

    void Unit::OnUnitDeselected()
    {
        SwitchTo<UnitStateNormal>();
    }

    void Unit::OnUnitPassed()
    {
        m_Passed = true;
        SwitchTo<UnitStatePassed>();
    }

    Engine::Task<void> Unit::OnUnitFinishedPlay(bool turnEnd, Engine::CancellationToken token)
    {
        // The kept paths belong to the position and points of this play, so they go before
        // anything else can ask for them.
        m_CachedPaths = {};
        m_MovementPoints = 0;
        m_IsMoving = false;
        m_IsAttacking = false;
        m_Passed = false;
        SwitchTo<UnitStateFinishedPlay>();
        if (SceneObjectActive() && !token.IsCancellationRequested() && m_UnitDefense != nullptr &&
            m_BattleContext != nullptr)
            co_await m_UnitDefense->OnUnitFinished(*m_BattleContext, this, token);
        // Stands outside the test above, so buffs run down even when the play was cancelled or the
        // unit is no longer shown.
        if (turnEnd && !m_BuffsDecreased)
            CountBuffsDown();
    }

    void Unit::CountBuffsDown()
    {
        if (m_BuffsCollection != nullptr)
            m_BuffsCollection->UnitTurnEnded();
        // Set even without a collection. The callers test this flag, not this method, so whichever
        // of them comes first counts and the others do nothing until the next turn start.
        m_BuffsDecreased = true;
    }

    void Unit::OnUnitFinishAfter()
    {
        // In an extra turn the first call only sets m_ExtraTurnFinished and returns; the second
        // finds it set and counts the buffs down. In a normal turn the first call already does so.
        if (m_ExtraTurn)
        {
            if (m_ExtraTurnFinished && !m_BuffsDecreased)
                CountBuffsDown();
            m_ExtraTurnFinished = true;
            return;
        }
        if (!m_BuffsDecreased)
            CountBuffsDown();
    }

    void Unit::BuffTurnEnd()
    {
        if (!m_BuffsDecreased)
            CountBuffsDown();
    }

    void Unit::OnUnitAttacking(IUnit*)
    {
        SwitchTo<UnitStateAttacking>();
    }

    void Unit::OnUnitAttackFinished(IUnit*)
    {
        SwitchTo<UnitStateNormal>();
    }

    // --- movement ---

    Engine::Task<void> Unit::Move(Cell* destination, CellList path, Engine::CancellationToken token)
    {
        if (m_UnitMovement == nullptr || m_BattleContext == nullptr)
            return Engine::Task<void>::CompletedTask();
        return m_UnitMovement->MoveAsync(*m_BattleContext, this, destination, std::move(path), token);
    }

    void Unit::OnUnitMoved(Cell* origin, Cell* destination, const CellList& path, bool stillMoving)
    {
        if (!UnitActive())
            return;
        const CellList& grid =
            m_BattleContext != nullptr && m_BattleContext->Grid != nullptr ? m_BattleContext->Grid->Cells() : NoCells();
        // The footprint follows each step, so queries during the move see the cells passed. The
        // attack component, the taken mark and the final placement wait for the last step, which
        // comes with stillMoving false.
        m_OccupiedCells = GetCellsToOccupy(grid, destination);
        if (!stillMoving)
        {
            if (m_UnitAttack != nullptr && m_BattleContext != nullptr)
                m_UnitAttack->UnitMoved(*m_BattleContext, this, path);
            if (destination != nullptr)
                destination->IsTaken = true;
            PlaceAt(destination);
        }
        m_UnitMoved.Invoke(this, HexCore::MovementEventArgs{origin, destination, path, stillMoving});
    }

    void Unit::PlaceAt(Cell* cell)
    {
        m_PlacedOn = cell;
        Placement::MoveOnto(*this, cell);
    }

    CellList Unit::GetAvailableDestinations(BattleContext& context)
    {
        // Emptied before the early return, so that FindPath cannot hand out paths from an earlier
        // position when the unit is unable to move.
        m_CachedPaths = {};
        if (!Alive() || !CanMove() || m_UnitMovement == nullptr)
            return {};

        const CellList& grid = context.Grid != nullptr ? context.Grid->Cells() : NoCells();
        // No cell moves while the destinations are worked out: the grid's index is checked once.
        const HexCore::Grid::CellOffsetIndex::Hold holdIndex(grid);
        PathCache paths = m_UnitMovement->CachePaths(context, this, m_MovementPoints);
        Cell* front = FrontCell();
        // A big unit's footprint at each destination: its cells found through the grid's index
        // rather than searched for one by one.
        const auto unitTemplate = Template();
        const auto* lookup = unitTemplate != nullptr && unitTemplate->UnitSize() >= 2
                                 ? HexCore::Grid::CellOffsetIndex::Held(grid)
                                 : nullptr;
        // One list serves all candidates and is refilled for each, which saves an allocation per
        // destination.
        CellList footprint;
        paths.Filter(
            [&](size_t index)
            {
                Cell* destination = paths.Destination(index);
                // The cheaper tests come first, so a footprint is built only for cells that can be
                // entered and paid for.
                if (!IsCellMovableTo(destination) || paths.Cost(index) > m_MovementPoints)
                    return false;
                if (lookup != nullptr)
                    UnitsHelper::GetOccupiedCells(*lookup, destination, unitTemplate.get(), m_Orientation, footprint);
                else
                    footprint = GetCellsToOccupy(grid, destination);
                // The whole body has to fit within reach, not just the front. With 3 movement
                // points a two-cell unit is refused a destination 3 away if its other cell would
                // lie 4 away. A null cell in the footprint refuses the destination too.
                return std::all_of(footprint.begin(), footprint.end(),
                                   [&](const Cell* cell) {
                                       return cell != nullptr && front != nullptr &&
                                              front->GetDistance(cell) <= m_MovementPoints;
                                   });
            });
        // Only the filtered paths are kept, so FindPath answers from the same set that is returned
        // here as destinations.
        m_CachedPaths = std::move(paths);

        CellList destinations;
        destinations.reserve(m_CachedPaths.Count());
        for (size_t index = 0; index < m_CachedPaths.Count(); ++index)
            destinations.push_back(m_CachedPaths.Destination(index));
        return destinations;
    }

    CellList Unit::FindPath(Cell* destination)
    {
        const auto unitTemplate = Template();
        const int size = unitTemplate != nullptr ? unitTemplate->UnitSize() : 1;
        // Single-cell units take the path worked out by GetAvailableDestinations when there is
        // one. Larger units always ask the movement component, as do small ones for a destination
        // that is not in the cache.
        if (size < 2)
        {
            const size_t cached = m_CachedPaths.IndexOf(destination);
            if (cached < m_CachedPaths.Count())
                return m_CachedPaths.Path(cached);
        }
        if (m_UnitMovement == nullptr || m_BattleContext == nullptr)
            return {};
        CellList path = m_UnitMovement->FindPath(*m_BattleContext, destination, this);
        if (path.empty() && !Contains(m_OccupiedCells, destination))
            return m_UnitMovement->FindPath(*m_BattleContext, destination, this);
        return path;
    }

    bool Unit::IsCellMovableTo(Cell* cell)
    {
        return m_UnitMovement != nullptr && m_BattleContext != nullptr &&
               m_UnitMovement->IsCellMovableTo(*m_BattleContext, this, cell);
    }

    CellList Unit::GetCellsToOccupy(const CellList& grid, Cell* cell)
    {
        return UnitsHelper::GetOccupiedCells(grid, cell, Template().get(), m_Orientation);
    }

    void Unit::SetFrontCell(const CellList& grid, Cell* cell)
    {
        m_OccupiedCells = GetCellsToOccupy(grid, cell);
    }

    Cell* Unit::FrontCell() const
    {
        if (m_OccupiedCells.size() == 1)
            return m_OccupiedCells.front();
        Cell* front = nullptr;
        for (Cell* cell : m_OccupiedCells)
        {
            if (cell == nullptr)
                continue;
            if (front == nullptr)
            {
                front = cell;
                continue;
            }
            const float x = cell->OffsetCoord().x;
            const float best = front->OffsetCoord().x;
            // For cells at x 4 and 5 the front is 5 when facing right and 4 otherwise. On equal x
            // the earlier cell stays.
            if (m_Orientation == UnitOrientation::RightFacing ? x > best : x < best)
                front = cell;
        }
        return front;
    }

    bool Unit::IsLookingAt(Cell* cell) const
    {
        if (cell == nullptr || m_OccupiedCells.empty())
            return false;
        const float target = Placement::WorldX(cell);
        float largest = -std::numeric_limits<float>::infinity();
        float smallest = std::numeric_limits<float>::infinity();
        for (const Cell* occupied : m_OccupiedCells)
        {
            if (occupied == nullptr)
                continue;
            // Positive when the target lies to the right of this cell. For cells at x 2 and 3 and
            // a target at 5 the differences are 3 and 2: facing right sees it, facing left does
            // not. A target at 2.5 gives 0.5 and -0.5 and is seen either way.
            const float d = target - Placement::WorldX(occupied);
            largest = std::max(largest, d);
            smallest = std::min(smallest, d);
        }
        // If all occupied cells were null, the infinities are still in place and both comparisons
        // give false.
        return m_Orientation == UnitOrientation::RightFacing ? largest >= 0.0f : smallest <= 0.0f;
    }

    void Unit::SetUnitOrientation(UnitOrientation orientation)
    {
        // The enum's number is used directly as the horizontal scale, so its values must stay fit
        // to mirror the graphic.
        const float sign = static_cast<float>(static_cast<int>(orientation));
        View.GraphicScaleX = sign;
        Placement::SetGraphicScaleX(m_GraphicRoot.Get(), sign);
        // The occupied cells are not worked out again here, but FrontCell at once picks the other
        // end of them. SetFrontCell or a move builds the footprint for the new direction.
        m_Orientation = orientation;
        const auto unitTemplate = Template();
        if (unitTemplate != nullptr && unitTemplate->UnitSize() > 1)
            View.PivotX = orientation == UnitOrientation::RightFacing ? 0.75f : 0.25f;
    }

    // --- attack queries ---

    bool Unit::CanAttackTargetFrom(IUnit* other, Cell* sourceCell)
    {
        return m_UnitAttack != nullptr && m_BattleContext != nullptr &&
               m_UnitAttack->CanAttackTargetFrom(*m_BattleContext, this, other, sourceCell);
    }

    bool Unit::CanAttackTarget(IUnit* target)
    {
        // Works on a copy, so the walk stays valid even if a check changes the unit's cells. One
        // cell from which the target can be hit is enough.
        const CellList cells = m_OccupiedCells;
        return std::any_of(cells.begin(), cells.end(), [&](Cell* cell) { return CanAttackTargetFrom(target, cell); });
    }

    CellList Unit::GetAttackPositions(IUnit* other, const CellList& movableCells)
    {
        if (m_UnitAttack == nullptr || m_BattleContext == nullptr)
            return {};
        return m_UnitAttack->GetAttackPositions(*m_BattleContext, this, other, movableCells, nullptr);
    }

    bool Unit::IsUnitReachableForAttack(IUnit* other, const CellList& reachableCells, Cell* sourceCell)
    {
        if (m_UnitAttack == nullptr || m_BattleContext == nullptr)
            return false;
        // Without a source cell the attack component judges by the reachable cells alone; with
        // one, the attack is tested from that cell against the target's front cell.
        if (sourceCell == nullptr)
            return m_UnitAttack->IsUnitReachableForAttack(*m_BattleContext, this, other, reachableCells);
        return m_UnitAttack->IsUnitReachableForAttack(*m_BattleContext, this, other, sourceCell,
                                                      other != nullptr ? other->FrontCell() : nullptr, reachableCells);
    }

    // --- combat ---

    Engine::Task<AttackResultPtr> Unit::DealDamage(IUnit* other, Engine::CancellationToken token)
    {
        if (Alive() && SceneObjectActive() && m_UnitAttack != nullptr && m_BattleContext != nullptr)
        {
            // C++ allows no co_await in a catch handler, so the handler only sets a flag and the
            // clean-up follows outside. Exceptions of other kinds pass on to the caller.
            bool cancelled = false;
            try
            {
                co_return co_await m_UnitAttack->Attack(*m_BattleContext, this, other, token);
            }
            catch (const Engine::OperationCanceled&)
            {
                cancelled = true;
            }
            if (cancelled)
                m_Log.Info("Cancelled attack operation for unit: {}", Identification());
        }
        // Reached when the unit could not attack or was cancelled, to end its play either way. It
        // gets a fresh token because the cancelled one would make OnUnitFinishedPlay skip the
        // defense hook. The false leaves the buff countdown to a later call.
        co_await OnUnitFinishedPlay(false, Engine::CancellationToken::None());
        co_return std::make_shared<AttackResult>();
    }

    Engine::Task<void> Unit::Defend(IUnit* attacker, AttackResultPtr damage, Engine::CancellationToken token)
    {
        if (token.IsCancellationRequested())
            co_return;
        SwitchTo<UnitStateDefending>();
        // The buffs see the strike before the defense does, and both work on the same result
        // object.
        if (m_BuffsCollection != nullptr)
            m_BuffsCollection->UnitDefending(this, attacker, damage);
        if (m_UnitDefense != nullptr && m_BattleContext != nullptr)
            co_await m_UnitDefense->Defend(*m_BattleContext, damage, this, attacker, token);
        SwitchTo<UnitStateNormal>();
    }

    void Unit::Hit(IUnit* attacker, AttackResultPtr result)
    {
        if (result == nullptr || m_Stack == nullptr)
            return;
        const int count = m_Stack->Count();
        // Kept between 0 and the present count, so more deaths than creatures empties the stack
        // and a negative number cannot add any.
        const int64_t left = static_cast<int64_t>(count) - static_cast<int64_t>(result->StackDead);
        m_Stack->SetCount(static_cast<int>(std::clamp<int64_t>(left, 0, std::max(count, 0))));
        // The next creature steps up unhurt, and the damage below is then its own. For health 10,
        // 5 creatures and a result of 2 dead with Damage 3, the count becomes 3 and the top
        // creature has 7. Subtracting first would lose the 3.
        if (result->StackDead > 0)
            m_CurrentHealth = MaxHealth();

        const int damage = Engine::MathCs::TruncToInt(result->Damage);
        // Takes away no more than is left, and a negative damage takes nothing, so the health
        // cannot fall below 0 here.
        m_CurrentHealth -= Engine::MathCs::Clamp(damage, 0, m_CurrentHealth);

        RefreshHealthBar();
        if (result->StackDead > 0)
            ShowStackCount();
        m_UnitHit.Invoke(this, HexCore::AttackEventArgs{attacker, this, result});
    }

    bool Unit::StandsOnByAnotherLivingUnit(const Cell* cell) const
    {
        if (m_BattleContext == nullptr || m_BattleContext->Units == nullptr)
            return false;
        for (IUnit* other : m_BattleContext->Units->Items())
        {
            // The unit itself and dead stacks are passed over, as neither should keep a cell
            // taken.
            if (other == nullptr || other == this || !other->Alive())
                continue;
            for (const Cell* taken : other->OccupiedCells())
                if (taken != nullptr && taken->Equals(cell))
                    return true;
        }
        return false;
    }

    Engine::Task<void> Unit::Die(AttackResultPtr result)
    {
        // The result is shared with the attacker's side, so the mark has to be set before the
        // event below shows it to listeners.
        if (result != nullptr)
            result->TargetKilled = true;
        // A stack brought in while this one was dying (a rebirth) may already stand here.
        for (Cell* cell : m_OccupiedCells)
            if (cell != nullptr && !StandsOnByAnotherLivingUnit(cell))
                cell->IsTaken = false;
        if (m_BuffsCollection != nullptr)
            m_BuffsCollection->OnUnitDied();
        if (IUnitAnimator* animator = UnitVisuals::Animator(this))
            animator->SetDead(true);
        m_UnitDestroyed.Invoke(this, HexCore::UnitDiedEventArgs{result});
        return Engine::Task<void>::CompletedTask();
    }

    // --- health ---

    void Unit::Resurrect(int count)
    {
        if (m_Stack == nullptr)
            return;
        m_Stack->SetCount(Saturated(static_cast<int64_t>(m_Stack->Count()) + count));
        // The casualty record falls by the same number as the stack grows, so that creatures
        // brought back no longer count as lost and cannot be raised twice.
        if (auto* record = GetCasualties())
            record->SetCount(Saturated(static_cast<int64_t>(record->Count()) - count));
        if (count != 0)
        {
            ShowStackCount();
            // Left at 0 for a following Heal to fill in the top creature's health. A split of 3
            // creatures and 3 health from SplitHeal thus ends with a top creature at 3, not at 3
            // plus its old health.
            m_CurrentHealth = 0;
        }
    }

    void Unit::Heal(int amount)
    {
        SetHealth(Saturated(static_cast<int64_t>(m_CurrentHealth) + amount));
    }

    void Unit::SetHealth(int amount)
    {
        // The limit comes from the present health stat, so whoever raises both must raise the stat
        // first. The health buffs rely on this order.
        m_CurrentHealth = Engine::MathCs::Clamp(amount, 0, MaxHealth());
        if (amount != 0)
            RefreshHealthBar();
    }

    UnitCombat* Unit::GetCasualties() const
    {
        // A negative player number must be caught before the cast below, which would turn it into
        // a huge index.
        if (m_BattleContext == nullptr || m_PlayerNumber < 0)
            return nullptr;
        const auto& results = m_BattleContext->Result.Result;
        if (static_cast<size_t>(m_PlayerNumber) >= results.size() || results[m_PlayerNumber] == nullptr)
            return nullptr;
        for (const auto& record : results[m_PlayerNumber]->UnitState)
            if (record != nullptr && record->InstanceId == m_InstanceUniqueId)
                return record.get();
        return nullptr;
    }

    // --- buffs and effects ---

    bool Unit::AddBuff(std::shared_ptr<IUnitBuff> buff, bool silent)
    {
        if (buff == nullptr)
            return false;
        if (m_UnitDefense != nullptr && m_UnitDefense->IsDebuffResistant(buff.get()))
            return false;
        // Made on first use, as a buff can arrive before InitializeAsync has created the
        // collection.
        if (m_BuffsCollection == nullptr)
            m_BuffsCollection = std::make_unique<UnitBuffsCollection>(this);

        // Read before the collection takes the buff, so the message describes it as it came in.
        const std::string caption = buff->Caption();
        const auto* buffTemplate = buff->Template();
        const bool added = m_BuffsCollection->AddBuff(buff);
        if (added)
        {
            if (!silent)
                OnUnitCombatEffect(caption, buffTemplate != nullptr ? buffTemplate->Color : Engine::Color{});
            RebuildBuffIcons();
        }
        if (BuffsVisual != nullptr)
            BuffsVisual->SetVisible(true);
        return added;
    }

    void Unit::RemoveBuff(IUnitBuff* buff)
    {
        if (m_BuffsCollection != nullptr)
            m_BuffsCollection->RemoveBuff(buff);
        // The event goes out with an empty caption whether or not a buff was found, and the icons
        // are then rebuilt from what the collection still holds.
        OnUnitCombatEffect("", Engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
        if (BuffsVisual != nullptr)
            BuffsVisual->Clear();
        RebuildBuffIcons();
    }

    void Unit::OnUnitCombatEffect(const std::string& caption, Engine::Color color)
    {
        m_CombatEffectTriggered.Invoke(this, HexCore::UnitCombatEffectEventArgs{this, caption, color});
    }

    float Unit::SpellResistance(const Spells::ISpell* spell) const
    {
        // A dead stack answers 100 without asking its defense; a living one without a defense has
        // no resistance.
        if (!Alive())
            return 100.0f;
        return m_UnitDefense != nullptr ? m_UnitDefense->GetMagicResistance(spell) : 0.0f;
    }

    // --- targeting ---

    void Unit::TargetUnit(const AttackPreview& preview)
    {
        if (!UnitActive())
            return;
        m_UnitTargeted.Invoke(this, HexCore::TargetPreviewArgs{this, preview});
        SwitchTo<UnitStateMarkAsTarget>();
    }

    void Unit::UnTargetUnit()
    {
        // Sent even for an inactive unit, so that listeners can drop the preview of one that died
        // while it was targeted. Only an active unit also changes its look.
        m_UnitUnTargeted.Invoke(this);
        if (UnitActive())
            SwitchTo<UnitStateMarkedAsReachableEnemy>();
    }

    void Unit::SetAsPossibleTarget(TargetType type)
    {
        switch (type)
        {
        case TargetType::Enemy:
            SwitchTo<UnitStateMarkedAsReachableEnemy>();
            break;
        case TargetType::Friendly:
            SwitchTo<UnitStateMarkedAsFriendly>();
            break;
        case TargetType::None:
            SwitchTo<UnitStateNormal>();
            break;
        // Other values leave the present state alone, unlike None, which sets the unit back to
        // normal.
        default:
            break;
        }
    }
} // namespace Scripts::Runtime::Units
