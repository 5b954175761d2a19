/*
 * Supplies the steps of a computer-played turn: taking the playing unit, listing the cells worth
 * moving to, walking to one of them and finishing. InitializeBattle seeds the decisions, and
 * DeInitializeBattle drops what ties the brain to the battle. SetupPlayingUnit attaches to the
 * unit's destroyed event; OnFinishPlaying, Cancel or the event itself detaches again, with
 * m_Subscribed recording which units are attached. GetPotentialMoveDestinations returns its cells
 * in order of preference, and MoveToDestination takes the first of its candidates that can be
 * walked to, so the order of the list decides where the unit goes.
 */
#include "game/AI/Brains/BaseAiPlayerBrain.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Brains/ActivationCache.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/Grid/CellOffsetIndex.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/Grid/HexagonDistances.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/WatchedUnit.h"
#include "game/Units/IUnitAttack.h"
#include "game/Units/IUnitMovement.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Scripts::AI::Brains
{
    using External_Assets::HexCombat::Scripts::Core::WatchedUnit;
    using External_Assets::HexCombat::Scripts::Core::Grid::CellOffsetIndex;
    using External_Assets::HexCombat::Scripts::Core::Grid::CubeDistance;
    using External_Assets::HexCombat::Scripts::Core::Grid::Hexagon;
    using External_Assets::HexCombat::Scripts::Core::Grid::HexagonDistances;
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        std::string CellText(const BaseAiPlayerBrain::Cell* cell)
        {
            return cell != nullptr ? cell->ToString() : std::string("null");
        }

        // A missing cell counts as the farthest possible, so it sorts last instead of needing a
        // case of its own.
        int DistanceBetween(const BaseAiPlayerBrain::Cell* a, const BaseAiPlayerBrain::Cell* b)
        {
            return a != nullptr && b != nullptr ? a->GetDistance(b) : std::numeric_limits<int>::max();
        }

        // The cells in order of their distance from the cell, those at one distance as they
        // came (each distance measured once).
        void ByDistance(std::span<BaseAiPlayerBrain::Cell*> cells, const BaseAiPlayerBrain::Cell* from)
        {
            struct Measured
            {
                int Distance;
                size_t Place;
                BaseAiPlayerBrain::Cell* Cell;
            };
            // A hexagon's distance from the cell read from their cube coordinates, the cell's
            // worked out once.
            const std::optional<Engine::Vector3> fromCube =
                from != nullptr ? HexagonDistances::GoalOf(from) : std::optional<Engine::Vector3>{};
            std::vector<Measured> measured;
            measured.reserve(cells.size());
            for (size_t i = 0; i < cells.size(); ++i)
            {
                // Cells that are not hexagons, and a start without cube coordinates, fall back to
                // the general distance.
                const Hexagon* hexagon = fromCube.has_value() && cells[i] != nullptr ? cells[i]->AsHexagon() : nullptr;
                measured.push_back({hexagon != nullptr ? CubeDistance(hexagon->CubeCoord(), *fromCube)
                                                       : DistanceBetween(cells[i], from),
                                    i, cells[i]});
            }
            // Ties kept in their order by their place: a stable sort without its buffer.
            std::sort(measured.begin(), measured.end(),
                      [](const Measured& a, const Measured& b)
                      { return a.Distance != b.Distance ? a.Distance < b.Distance : a.Place < b.Place; });
            for (size_t i = 0; i < cells.size(); ++i)
                cells[i] = measured[i].Cell;
        }

        // A set of cells by address (open addressing, at most half full): asked of every grid
        // cell for each enemy, where a search of the sorted list cost several steps.
        class CellSet
        {
        public:
            void Assign(const BaseAiPlayerBrain::CellList& cells)
            {
                // The size is a power of two, so that a mask can wrap the slot number, and it
                // leaves at least one slot empty, which ends a failed search. Five cells ask for
                // 12 slots and get 16; an empty list gets 2.
                m_Slots.assign(std::bit_ceil(2 * cells.size() + 2), nullptr);
                for (const BaseAiPlayerBrain::Cell* cell : cells)
                    if (cell != nullptr)
                    {
                        size_t slot = SlotOf(cell);
                        // A taken slot sends the cell on to the next one. Stopping at the cell
                        // itself keeps a duplicate from using a second slot.
                        while (m_Slots[slot] != nullptr && m_Slots[slot] != cell)
                            slot = (slot + 1) & (m_Slots.size() - 1);
                        m_Slots[slot] = cell;
                    }
            }

            bool Contains(const BaseAiPlayerBrain::Cell* cell) const
            {
                if (cell == nullptr)
                    return false;
                // Follows the same steps as Assign, so an empty slot proves the cell is absent.
                // Assign must have run first, as there are no slots to probe before it.
                for (size_t slot = SlotOf(cell);; slot = (slot + 1) & (m_Slots.size() - 1))
                {
                    if (m_Slots[slot] == cell)
                        return true;
                    if (m_Slots[slot] == nullptr)
                        return false;
                }
            }

        private:
            size_t SlotOf(const BaseAiPlayerBrain::Cell* cell) const
            {
                const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(cell));
                // Addresses of cells tend to share their low bits through alignment, so the slot
                // is taken from the upper half of the product, where the differing bits have been
                // mixed in.
                return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> 32) & (m_Slots.size() - 1);
            }

            std::vector<const BaseAiPlayerBrain::Cell*> m_Slots;
        };

        // The cells within `distance` of any of the target's cells, sorted by address for a
        // quick look-up; none when a target cell is no hexagon (its neighbours are not
        // found by distance then).
        std::optional<BaseAiPlayerBrain::CellList> CellsWithin(const CellOffsetIndex& index,
                                                               BaseAiPlayerBrain::IUnit* target, int distance)
        {
            BaseAiPlayerBrain::CellList near;
            // A negative distance gives an empty list, which lets no cell pass, whereas the
            // nullopt below means that no filter can be made and every cell must be tested.
            if (distance < 0)
                return near;
            for (BaseAiPlayerBrain::Cell* cell : target->OccupiedCells())
            {
                if (cell == nullptr)
                    continue;
                if (cell->AsHexagon() == nullptr)
                    return std::nullopt;
                // The target's own cell is added explicitly, so it is in the list whatever the
                // neighbour query returns.
                near.push_back(cell);
                const auto& around = cell->GetNeighboursByIndex(index, distance);
                near.insert(near.end(), around.begin(), around.end());
            }
            // Neighbouring target cells share surroundings, and unique removes only adjacent
            // equals, so the sort has to come first.
            std::sort(near.begin(), near.end());
            near.erase(std::unique(near.begin(), near.end()), near.end());
            return near;
        }
    } // namespace

    BaseAiPlayerBrain::BaseAiPlayerBrain(Power::IPowerCalculatorService* powerCalculator, int playerNumber)
        : m_PowerCalculator(powerCalculator), m_PlayerNumber(playerNumber),
          m_Log(LoggingConfiguration::GetLogger<BaseAiPlayerBrain>())
    {
    }

    // The units' events hold delegates to this brain, so they must be detached before it goes.
    BaseAiPlayerBrain::~BaseAiPlayerBrain()
    {
        ReleaseSubscriptions();
    }

    void BaseAiPlayerBrain::InitializeBattle(BattleContext& battleContext)
    {
        m_BattleContext = &battleContext;
        SeedDecisions(battleContext, m_PlayerNumber);
    }

    void BaseAiPlayerBrain::DeInitializeBattle(BattleContext&)
    {
        ReleaseSubscriptions();
        m_BattleContext = nullptr;
    }

    // Gives the unit to play, or null after logging an error when there is none or it belongs to
    // another player. Callers have to check for null before going on.
    BaseAiPlayerBrain::IUnit* BaseAiPlayerBrain::SetupPlayingUnit(BattleContext& battleContext)
    {
        IUnit* unit = battleContext.CurrentPlayingUnit;
        if (unit == nullptr)
        {
            m_Log.Error("Something seriously wrong has happened player {0} chosen {1} from player {2}", m_PlayerNumber,
                        "null", -1);
            return nullptr;
        }
        if (unit->PlayerNumber() != m_PlayerNumber)
        {
            m_Log.Error("Something seriously wrong has happened player {0} chosen {1} from player {2}", m_PlayerNumber,
                        unit->Name(), unit->PlayerNumber());
            return nullptr;
        }
        // A unit that is already watched is not attached again: Unsubscribe removes one entry and
        // one delegate, so a second pair would be left behind.
        if (std::none_of(m_Subscribed.begin(), m_Subscribed.end(),
                         [unit](const WatchedUnit& watched) { return watched.Is(unit); }))
        {
            unit->UnitDestroyed() +=
                Engine::Delegate<void(IUnit*, const UnitDiedArgs&)>(this, &BaseAiPlayerBrain::UnitDestroyed);
            m_Subscribed.emplace_back(unit);
        }
        m_Log.Debug("AI player {0} Unit playing {1} unit player {2}", m_PlayerNumber,
                    Engine::Lazy([unit] { return unit->Name(); }), unit->PlayerNumber());
        return unit;
    }

    // Undoes SetupPlayingUnit and ends any action in progress. The unit must not be null, since
    // its player number is read for the log.
    void BaseAiPlayerBrain::OnFinishPlaying(IUnit* unit)
    {
        Unsubscribe(unit);
        m_ActionInProgress = false;
        m_Log.Debug("AI player {0} unit {1} player {2} finished", m_PlayerNumber,
                    Engine::Lazy([unit] { return unit->Name(); }), unit->PlayerNumber());
    }

    void BaseAiPlayerBrain::Cancel(BattleContext&, IUnit* unit)
    {
        OnFinishPlaying(unit);
    }

    void BaseAiPlayerBrain::UnitDestroyed(IUnit* sender, const UnitDiedArgs&)
    {
        if (sender != nullptr)
            Unsubscribe(sender);
    }

    void BaseAiPlayerBrain::Unsubscribe(IUnit* unit)
    {
        const auto found = std::find_if(m_Subscribed.begin(), m_Subscribed.end(),
                                        [unit](const WatchedUnit& watched) { return watched.Is(unit); });
        if (found == m_Subscribed.end())
            return;
        // Read before the erase, which invalidates the iterator. A unit that is gone has no event
        // left to detach from and must not be touched.
        const bool alive = !found->Gone();
        m_Subscribed.erase(found);
        if (alive)
            unit->UnitDestroyed() -=
                Engine::Delegate<void(IUnit*, const UnitDiedArgs&)>(this, &BaseAiPlayerBrain::UnitDestroyed);
    }

    void BaseAiPlayerBrain::ReleaseSubscriptions()
    {
        while (!m_Subscribed.empty())
        {
            // Get gives null for a unit that no longer exists; its entry is simply dropped.
            IUnit* unit = m_Subscribed.back().Get();
            if (unit != nullptr)
                Unsubscribe(unit);
            else
                m_Subscribed.pop_back();
        }
    }

    bool BaseAiPlayerBrain::ShouldStop(const BattleContext& battleContext, const Engine::CancellationToken& ct)
    {
        return battleContext.GameFinished() || ct.IsCancellationRequested();
    }

    // Lists cells from which some enemy can be attacked and that lie within reach, nearest first,
    // followed by the unit's other destinations ordered by closeness to the nearest attack cell. A
    // cell can appear more than once, for instance when two enemies can be attacked from it.
    BaseAiPlayerBrain::CellList BaseAiPlayerBrain::GetPotentialMoveDestinations(BattleContext& battleContext,
                                                                                IUnit* unit, int reduceDistance)
    {
        if (unit == nullptr || !unit->CanMove() || battleContext.Grid == nullptr || !battleContext.Units)
            return {};

        CellList attackCells;
        const std::vector<Cell*> gridCells = battleContext.Grid->Cells();
        // A snapshot: the checks below must not see the collection change under them.
        const std::vector<IUnit*> units = battleContext.Units->Items();
        // A unit attacks through its attack: no cell beyond the attack's distance bound passes.
        ::Scripts::Runtime::Units::IUnitAttack* attack = unit->Attack();
        // No bound means that the range is unknown, and then every grid cell goes through the full
        // attack test.
        const std::optional<int> bound = attack != nullptr ? attack->AttackDistanceBound(unit) : std::nullopt;
        // Whether the unit may stand on each grid cell, asked once a cell whatever the enemy.
        std::vector<signed char> movableAt(gridCells.size(), -1);
        const auto isMovable = [&](size_t i, Cell* cell)
        {
            // A value of -1 marks a cell not asked about yet; 0 and 1 are remembered answers. This
            // relies on the answer not depending on which enemy is being looked at.
            if (movableAt[i] < 0)
                movableAt[i] = unit->IsCellMovableTo(cell) ? 1 : 0;
            return movableAt[i] == 1;
        };
        // No cell moves while the destinations are chosen: the grid's index is checked once.
        const CellOffsetIndex::Hold holdIndex(battleContext.Grid->Cells());
        const CellOffsetIndex* index = CellOffsetIndex::Held(battleContext.Grid->Cells());
        CellSet nearSet;
        for (IUnit* other : units)
        {
            if (other->PlayerNumber() == m_PlayerNumber)
                continue;
            const std::optional<CellList> near = bound.has_value() ? CellsWithin(*index, other, *bound) : std::nullopt;
            if (near.has_value())
                nearSet.Assign(*near);
            // The range test first: it rules most cells out without placing the unit's footprint.
            for (size_t i = 0; i < gridCells.size(); ++i)
            {
                Cell* cell = gridCells[i];
                // The tests run from cheapest to dearest, and the set is consulted only when it
                // was filled for this enemy.
                if ((!near.has_value() || nearSet.Contains(cell)) && unit->CanAttackTargetFrom(other, cell) &&
                    isMovable(i, cell))
                    attackCells.push_back(cell);
            }
        }
        // With nowhere to attack from there is no goal to approach, so the list is empty even if
        // the unit could still move.
        if (attackCells.empty())
            return {};

        Cell* front = unit->FrontCell();
        // With 5 movement points and a reduction of 1, only attack cells at distance 4 or less
        // join the first part.
        const int reach = unit->MovementPoints() - reduceDistance;
        CellList result;
        Cell* closest = attackCells.front();
        const int closestDistance = DistanceBetween(closest, front);
        int nearest = closestDistance;
        for (Cell* cell : attackCells)
        {
            const int distance = DistanceBetween(cell, front);
            if (distance <= reach)
                result.push_back(cell);
            // The strict comparison keeps the earliest cell among equals. The nearest attack cell
            // is tracked even when it is out of reach, because the second part is ordered around
            // it.
            if (distance < nearest)
            {
                closest = cell;
                nearest = distance;
            }
        }
        ByDistance(result, front);
        const size_t nearCount = result.size();
        // Destinations returns by value, and binding the result to a const reference keeps it
        // alive to the end of the function.
        const CellList& farPart = ActivationCache::Destinations(battleContext, unit);
        result.insert(result.end(), farPart.begin(), farPart.end());
        // Only the appended part is sorted here, so attack cells in reach stay in front. If the
        // nearest attack cell is at distance 6 and the reach is 4, the first part is empty and the
        // unit heads for the destination closest to that cell.
        ByDistance(std::span<Cell*>(result).subspan(nearCount), closest);
        return result;
    }

    // Takes its candidates by value, so the list lives in the coroutine and does not depend on the
    // caller's copy while the walk is awaited. The unit and the battle context are not copied.
    Engine::Task<void> BaseAiPlayerBrain::MoveToDestination(BattleContext& battleContext, IUnit* unit,
                                                            CellList potentialDestinations,
                                                            Engine::CancellationToken ct)
    {
        m_ActionInProgress = true;
        Cell* destination = nullptr;
        CellList path;
        for (Cell* candidate : potentialDestinations)
        {
            CellList found = unit->FindPath(candidate);
            int cost = 0;
            for (const Cell* step : found)
                cost += step->MovementCost;
            // A cost of 0 covers an empty path, such as one that was not found, so it is passed
            // over. With 5 movement points and candidates costing 0, 7 and 3, the third is chosen;
            // later ones are not tried.
            if (cost >= 1 && cost <= unit->MovementPoints())
            {
                destination = candidate;
                path = std::move(found);
                break;
            }
        }
        if (destination == nullptr)
        {
            m_ActionInProgress = false;
            co_return;
        }
        m_Log.Debug("AI player {0} Unit {1} moving to potential cell {2}, front cell {3}", m_PlayerNumber,
                    Engine::Lazy([unit] { return unit->Name(); }),
                    Engine::Lazy([destination] { return CellText(destination); }),
                    Engine::Lazy([unit] { return CellText(unit->FrontCell()); }));
        // The unit may go with its battle while it walks.
        const WatchedUnit mover(unit);
        co_await unit->Movement()->MoveAsync(battleContext, unit, destination, std::move(path), ct);
        // Cleared before the check below, so the action also ends when the unit disappeared during
        // the walk. After that check the unit may be read again for the log.
        m_ActionInProgress = false;
        if (mover.Gone())
            co_return;
        m_Log.Debug("Unit {0} player {1} moved to {2} front cell {3}", Engine::Lazy([unit] { return unit->Name(); }),
                    unit->PlayerNumber(), Engine::Lazy([destination] { return CellText(destination); }),
                    Engine::Lazy([unit] { return CellText(unit->FrontCell()); }));
    }
} // namespace Scripts::AI::Brains
