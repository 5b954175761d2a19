#include "game/AI/Brains/BaseAiPlayerBrain.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Brains/ActivationCache.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/Grid/CellOffsetIndex.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/WatchedUnit.h"
#include "game/Units/IUnitAttack.h"
#include "game/Units/IUnitMovement.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Scripts::AI::Brains
{
    using External_Assets::HexCombat::Scripts::Core::WatchedUnit;
    using External_Assets::HexCombat::Scripts::Core::Grid::CellOffsetIndex;
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        std::string CellText(const BaseAiPlayerBrain::Cell* cell)
        {
            return cell != nullptr ? cell->ToString() : std::string("null");
        }

        int DistanceBetween(const BaseAiPlayerBrain::Cell* a, const BaseAiPlayerBrain::Cell* b)
        {
            return a != nullptr && b != nullptr ? a->GetDistance(b) : std::numeric_limits<int>::max();
        }

        // The cells within `distance` of any of the target's cells, sorted by address for a
        // quick look-up; none when a target cell is no hexagon (its neighbours are not
        // found by distance then).
        std::optional<BaseAiPlayerBrain::CellList> CellsWithin(const CellOffsetIndex& index,
                                                               BaseAiPlayerBrain::IUnit* target, int distance)
        {
            BaseAiPlayerBrain::CellList near;
            if (distance < 0)
                return near;
            for (BaseAiPlayerBrain::Cell* cell : target->OccupiedCells())
            {
                if (cell == nullptr)
                    continue;
                if (cell->AsHexagon() == nullptr)
                    return std::nullopt;
                near.push_back(cell);
                const auto& around = cell->GetNeighboursByIndex(index, distance);
                near.insert(near.end(), around.begin(), around.end());
            }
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
        const std::optional<int> bound = attack != nullptr ? attack->AttackDistanceBound(unit) : std::nullopt;
        std::optional<CellOffsetIndex> index;
        if (bound.has_value())
            index.emplace(gridCells);
        for (IUnit* other : units)
        {
            if (other->PlayerNumber() == m_PlayerNumber)
                continue;
            const std::optional<CellList> near = bound.has_value() ? CellsWithin(*index, other, *bound) : std::nullopt;
            // The range test first: it rules most cells out without placing the unit's footprint.
            for (Cell* cell : gridCells)
                if ((!near.has_value() || std::binary_search(near->begin(), near->end(), cell)) &&
                    unit->CanAttackTargetFrom(other, cell) && unit->IsCellMovableTo(cell))
                    attackCells.push_back(cell);
        }
        if (attackCells.empty())
            return {};

        Cell* front = unit->FrontCell();
        const int reach = unit->MovementPoints() - reduceDistance;
        CellList nearPart;
        for (Cell* cell : attackCells)
            if (DistanceBetween(cell, front) <= reach)
                nearPart.push_back(cell);
        std::stable_sort(nearPart.begin(), nearPart.end(),
                         [front](const Cell* a, const Cell* b)
                         { return DistanceBetween(a, front) < DistanceBetween(b, front); });

        Cell* closest = attackCells.front();
        for (Cell* cell : attackCells)
            if (DistanceBetween(cell, front) < DistanceBetween(closest, front))
                closest = cell;

        CellList farPart = ActivationCache::Destinations(battleContext, unit);
        std::stable_sort(farPart.begin(), farPart.end(),
                         [closest](const Cell* a, const Cell* b)
                         { return DistanceBetween(a, closest) < DistanceBetween(b, closest); });

        CellList result = std::move(nearPart);
        result.insert(result.end(), farPart.begin(), farPart.end());
        return result;
    }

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
        m_ActionInProgress = false;
        if (mover.Gone())
            co_return;
        m_Log.Debug("Unit {0} player {1} moved to {2} front cell {3}", Engine::Lazy([unit] { return unit->Name(); }),
                    unit->PlayerNumber(), Engine::Lazy([destination] { return CellText(destination); }),
                    Engine::Lazy([unit] { return CellText(unit->FrontCell()); }));
    }
} // namespace Scripts::AI::Brains
