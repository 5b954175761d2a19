#include "game/Units/UnitMovementType.h"

#include "Motion.h"
#include "Placement.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/Grid/CellOffsetIndex.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/Grid/HexagonDistances.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/WatchedUnit.h"
#include "game/Units/IUnitAnimator.h"
#include "game/Units/Unit.h"
#include "game/Units/UnitsHelper.h"

#include "engine/core/Vector3.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Units
{
    const HexCore::Grid::DijkstraPathfinding UnitMovementType::_pathfinder{};
    const HexCore::Grid::AStarPathfinding UnitMovementType::_fallbackPathfinder{};

    namespace
    {
        const CellList& GridCells(BattleContext& battleContext)
        {
            static const CellList none;
            return battleContext.Grid != nullptr ? battleContext.Grid->Cells() : none;
        }

        bool Occupies(IUnit* unit, const Cell* cell)
        {
            const auto& occupied = unit->OccupiedCells();
            return cell != nullptr &&
                   std::any_of(occupied.begin(), occupied.end(),
                               [cell](const Cell* own) { return own != nullptr && own->Equals(cell); });
        }

        int UnitSize(IUnit* unit)
        {
            const auto unitTemplate = unit->Template();
            return unitTemplate != nullptr ? unitTemplate->UnitSize() : 1;
        }

        float Orientation(IUnit* unit)
        {
            return static_cast<float>(static_cast<int>(unit->Orientation()));
        }

        std::string CellText(const Cell* cell)
        {
            return cell != nullptr ? cell->ToString() : std::string{};
        }

        std::string UnitNameOf(IUnit* unit)
        {
            return unit->Name();
        }

        // The index a caller holds for the grid, else the shared one (kept alive by `shared`).
        const HexCore::Grid::CellOffsetIndex& GridIndex(const CellList& cells,
                                                        std::shared_ptr<const HexCore::Grid::CellOffsetIndex>& shared)
        {
            if (const auto* held = HexCore::Grid::CellOffsetIndex::Held(cells))
                return *held;
            shared = HexCore::Grid::CellOffsetIndex::Of(cells);
            return *shared;
        }

        // What the footprint test asks of the walking unit at every cell, worked out once as a
        // walk starts: the unit does not change while its graph is walked.
        struct WalkFacts
        {
            const UnitMovementType* Movement = nullptr;
            const IUnit* Walker = nullptr;
            int Size = 1;
            const Unit* Made = nullptr;
            std::shared_ptr<IUnitTemplate> Template;
        };

        thread_local const WalkFacts* t_Walk = nullptr;

        // The facts of the walk under way, when it is this movement's walk of this unit.
        const WalkFacts* WalkOf(const UnitMovementType* movement, const IUnit* unit)
        {
            return t_Walk != nullptr && t_Walk->Movement == movement && t_Walk->Walker == unit ? t_Walk : nullptr;
        }

        // The grid's cells, found through the index of a graph walk while there is one (the
        // footprint test is asked of every cell and each of its neighbours there).
        struct GridLookup
        {
            const CellList& Cells;
            const HexCore::Grid::CellOffsetIndex* Index = nullptr;
            const WalkFacts* Walk = nullptr;

            int SizeOf(IUnit* unit) const { return Walk != nullptr ? Walk->Size : UnitSize(unit); }

            // The unit's GetCellsToOccupy into the list: a battle unit's worked out through the
            // index where there is one.
            void Footprint(IUnit* unit, Cell* cell, CellList& into) const
            {
                if (Index != nullptr)
                {
                    if (Walk != nullptr && Walk->Made != nullptr)
                    {
                        UnitsHelper::GetOccupiedCells(*Index, cell, Walk->Template.get(), Walk->Made->Orientation(),
                                                      into);
                        return;
                    }
                    if (const auto* made = dynamic_cast<const Unit*>(unit))
                    {
                        UnitsHelper::GetOccupiedCells(*Index, cell, made->Template().get(), made->Orientation(), into);
                        return;
                    }
                }
                into = unit->GetCellsToOccupy(Cells, cell);
            }

            Cell* ByOffset(const Cell* from, Engine::Vector3 offset) const
            {
                return Index != nullptr ? UnitsHelper::GetByOffset(*Index, from, offset)
                                        : from->GetByOffset(Cells, offset);
            }
        };

        // One yes-or-no answer a cell, kept for a walk: open addressing by address in a table
        // at most half full, sized once for the grid.
        class CellAnswers
        {
        public:
            explicit CellAnswers(size_t cells) : m_Slots(std::bit_ceil(2 * cells + 2)) {}

            // The cell's answer, worked out by answer(cell) the first time it is asked for.
            template <typename Answer> bool Of(const Cell* cell, Answer&& answer)
            {
                const size_t mask = m_Slots.size() - 1;
                const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(cell));
                for (auto slot = static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> 32) & mask;;
                     slot = (slot + 1) & mask)
                {
                    Slot& held = m_Slots[slot];
                    if (!held.Used)
                        break;
                    if (held.Key == cell)
                        return held.Answer;
                }
                const bool given = answer(cell);
                Add(cell, given);
                return given;
            }

        private:
            struct Slot
            {
                const Cell* Key = nullptr;
                bool Used = false;
                bool Answer = false;
            };

            // A new cell; the table grows past half full (a walk over more cells than the grid).
            void Add(const Cell* cell, bool answer)
            {
                if (2 * (m_Count + 1) > m_Slots.size())
                {
                    std::vector<Slot> old = std::move(m_Slots);
                    m_Slots.assign(old.size() * 2, Slot{});
                    m_Count = 0;
                    for (const Slot& slot : old)
                        if (slot.Used)
                            Add(slot.Key, slot.Answer);
                }
                const size_t mask = m_Slots.size() - 1;
                const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(cell));
                auto slot = static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> 32) & mask;
                while (m_Slots[slot].Used)
                    slot = (slot + 1) & mask;
                m_Slots[slot] = {cell, true, answer};
                ++m_Count;
            }

            std::vector<Slot> m_Slots;
            size_t m_Count = 0;
        };

        bool FootprintFits(const CellList& footprint, IUnit* myself)
        {
            return std::all_of(footprint.begin(), footprint.end(),
                               [&](const Cell* c) { return c != nullptr && (!c->IsTaken || Occupies(myself, c)); });
        }

        // UnitMovementType::CanMoveToCell. The footprint goes into a list kept for the thread,
        // as it is worked out for every cell a walk meets.
        bool FitsAt(const GridLookup& grid, IUnit* myself, Cell* cell)
        {
            if (cell == nullptr)
                return false;
            thread_local CellList t_Footprint;
            grid.Footprint(myself, cell, t_Footprint);
            return FootprintFits(t_Footprint, myself);
        }

        // Shared by the walk and the move check: where the footprint may go. `ownCells`
        // says whether the unit's own cells may take the front; `fallback` is the offset of
        // the neighbour tried when the footprint does not fit.
        bool FootprintAllows(const GridLookup& grid, IUnit* myself, Cell* cell, bool ownCellsAllowed,
                             Engine::Vector3 fallback)
        {
            if (cell == nullptr)
                return false;
            if (grid.SizeOf(myself) < 2)
                return !cell->IsTaken;

            // Kept for the thread, as in FitsAt (which is called only once this one is done with).
            thread_local CellList t_Footprint;
            grid.Footprint(myself, cell, t_Footprint);
            const CellList& footprint = t_Footprint;
            if (std::any_of(footprint.begin(), footprint.end(), [](const Cell* c) { return c == nullptr; }))
                return false;
            if (!ownCellsAllowed && Occupies(myself, cell))
                return false;

            const bool overlaps =
                std::any_of(footprint.begin(), footprint.end(), [&](const Cell* c) { return Occupies(myself, c); });
            if (overlaps)
                return std::all_of(footprint.begin(), footprint.end(),
                                   [&](const Cell* c) { return Occupies(myself, c) || !c->IsTaken; });

            if (FootprintFits(footprint, myself))
                return true;
            return FitsAt(grid, myself, grid.ByOffset(cell, fallback));
        }
    } // namespace

    // --- the family base ---

    std::shared_ptr<IUnitMovement> UnitMovementType::Create() const
    {
        auto copy = CloneAsset();
        copy->m_Enabled = true;
        // The copy's unit builds a graph of its own.
        copy->m_GraphState.Forget();
        copy->m_NearState.Forget();
        copy->m_NearRadius = -1;
        return copy;
    }

    bool UnitMovementType::CanMove(BattleContext&, IUnit*)
    {
        return m_Enabled;
    }

    bool UnitMovementType::CanMoveToCell(const CellList& cells, IUnit* myself, Cell* cell)
    {
        return FitsAt({cells, HexCore::Grid::CellOffsetIndex::Held(cells)}, myself, cell);
    }

    Cell* UnitMovementType::AdjustDestination(const CellList& cells, IUnit* myself, Cell* destination) const
    {
        if (destination == nullptr)
            return nullptr;
        const float o = Orientation(myself);
        if (const auto* held = HexCore::Grid::CellOffsetIndex::Held(cells))
            return UnitsHelper::GetByOffset(*held, destination, Engine::Vector3(o, -o, 0.0f));
        return destination->GetByOffset(cells, Engine::Vector3(o, -o, 0.0f));
    }

    template <typename Walked, typename OnCell, typename OnArc>
    void UnitMovementType::WalkGraph(BattleContext& battleContext, IUnit* myself, Walked&& walked, OnCell&& onCell,
                                     OnArc&& onArc)
    {
        const CellList& cells = GridCells(battleContext);
        // A cell's first neighbour search looks its neighbours up by offset instead of
        // searching the whole grid for each; later searches use the cell's cached list.
        std::shared_ptr<const HexCore::Grid::CellOffsetIndex> shared;
        const HexCore::Grid::CellOffsetIndex& index = GridIndex(cells, shared);
        m_WalkIndex = &index;
        const auto* made = dynamic_cast<const Unit*>(myself);
        const WalkFacts facts{this, myself, UnitSize(myself), made, made != nullptr ? made->Template() : nullptr};
        const struct Release
        {
            const HexCore::Grid::CellOffsetIndex*& Index;
            const WalkFacts* Outer;
            ~Release()
            {
                Index = nullptr;
                t_Walk = Outer;
            }
        } release{m_WalkIndex, t_Walk};
        t_Walk = &facts;
        // Each cell is asked about once as a node and once for each of its neighbours; the
        // grid does not change during the walk, so each answer is worked out once.
        CellAnswers traversable(cells.size());
        const auto isTraversable = [&](Cell* cell)
        { return traversable.Of(cell, [&](const Cell*) { return IsCellTraversable(battleContext, myself, cell); }); };
        for (Cell* cell : walked(index))
        {
            if (cell == nullptr)
                continue;
            if (!isTraversable(cell) && !Occupies(myself, cell))
                continue;
            onCell(cell);
            for (Cell* neighbour : cell->GetNeighboursByIndex(index, 1))
                if (isTraversable(neighbour))
                    onArc(neighbour, neighbour->MovementCost);
        }
    }

    template <typename Walked>
    int UnitMovementType::ListGraph(BattleContext& battleContext, IUnit* myself, Walked&& walked)
    {
        m_Listed.Nodes.clear();
        m_Listed.FirstArc.clear();
        m_Listed.Arcs.clear();
        int cheapest = std::numeric_limits<int>::max();
        WalkGraph(
            battleContext, myself, walked,
            [&](Cell* cell)
            {
                m_Listed.Nodes.push_back(cell);
                m_Listed.FirstArc.push_back(m_Listed.Arcs.size());
            },
            [&](Cell* neighbour, int cost)
            {
                m_Listed.Arcs.push_back({neighbour, cost});
                cheapest = std::min(cheapest, cost);
            });
        return cheapest;
    }

    GraphEdges UnitMovementType::GetGraphEdges(BattleContext& battleContext, IUnit* myself)
    {
        GraphEdges edges;
        HexCore::Grid::OrderedMap<Cell*, int>* entry = nullptr;
        WalkGraph(
            battleContext, myself,
            [&](const HexCore::Grid::CellOffsetIndex&) -> const CellList& { return GridCells(battleContext); },
            [&](Cell* cell) { entry = &edges[cell]; }, [&](Cell* neighbour, int cost) { entry->Set(neighbour, cost); });
        return edges;
    }

    const MovementGraph& UnitMovementType::IndexGraph(BattleContext& battleContext, IUnit* myself)
    {
        const CellList& cells = GridCells(battleContext);
        if (m_GraphHeld || m_GraphState.Matches(battleContext, cells, myself))
            return m_Graph;
        m_NoNegativeStep =
            ListGraph(battleContext, myself,
                      [&](const HexCore::Grid::CellOffsetIndex&) -> const CellList& { return cells; }) >= 0;
        // Equal cells on one grid would merge in the edges: those take the long way.
        if (!m_Graph.AssignDistinct(m_Listed.Nodes, m_Listed.FirstArc, m_Listed.Arcs))
            m_Graph.Assign(GetGraphEdges(battleContext, myself));
        m_GraphState.Take(battleContext, cells, myself);
        return m_Graph;
    }

    bool UnitMovementType::IndexNearGraph(BattleContext& battleContext, IUnit* myself, int radius)
    {
        Cell* front = myself->FrontCell();
        if (front == nullptr || front->AsHexagon() == nullptr || radius < 0)
            return false;
        const CellList& cells = GridCells(battleContext);
        if (m_NearRadius >= radius && m_NearState.Matches(battleContext, cells, myself))
            return true;
        m_NearRadius = -1;
        const int cheapest = ListGraph(battleContext, myself,
                                       [&](const HexCore::Grid::CellOffsetIndex& index) -> const CellList&
                                       { return front->GetNeighboursByIndex(index, radius); });
        if (cheapest < 1 || !m_Near.AssignDistinct(m_Listed.Nodes, m_Listed.FirstArc, m_Listed.Arcs))
            return false;
        m_NearState.Take(battleContext, cells, myself);
        m_NearRadius = radius;
        return true;
    }

    std::optional<int> UnitMovementType::BigUnitRadius(BattleContext& battleContext, IUnit* myself, int reach) const
    {
        Cell* front = myself->FrontCell();
        if (front == nullptr || front->AsHexagon() == nullptr || reach < 0)
            return std::nullopt;
        const CellList& cells = GridCells(battleContext);
        std::shared_ptr<const HexCore::Grid::CellOffsetIndex> shared;
        const HexCore::Grid::CellOffsetIndex* index = &GridIndex(cells, shared);
        int64_t dearest = std::max(front->MovementCost, 1);
        for (const Cell* cell : front->GetNeighboursByIndex(*index, reach))
            if (cell != nullptr)
                dearest = std::max<int64_t>(dearest, cell->MovementCost);
        const int64_t radius = int64_t{reach} + dearest + 1;
        // Past the grid's extent the near graph would be the whole one.
        if (radius > static_cast<int64_t>(cells.size()))
            return std::nullopt;
        return static_cast<int>(radius);
    }

    bool UnitMovementType::AimsBeyond(BattleContext& battleContext, IUnit* myself, int reach, const PathCache& paths)
    {
        Cell* front = myself->FrontCell();
        const CellList& cells = GridCells(battleContext);
        const auto& reached = paths.Reached();
        for (size_t node = 0; node < m_Near.NodeCount(); ++node)
        {
            Cell* cell = m_Near.Node(static_cast<int>(node));
            if (cell == nullptr || front->GetDistance(cell) > reach || reached.IndexOf(cell) < reached.Count())
                continue;
            if (!CanMoveToCell(cells, myself, cell) && AdjustDestination(cells, myself, cell) != nullptr)
                return true;
        }
        return false;
    }

    PathCache UnitMovementType::CachePaths(BattleContext& battleContext, IUnit* myself, int reach)
    {
        Cell* front = myself->FrontCell();
        const bool big = UnitSize(myself) >= 2;
        // Where every step costs at least one, a search that stops at a cost never leaves the
        // cells within that many steps: the graph of those is enough, and its tree is the whole
        // graph's without the dearer cells, in its order and with its paths. A one-cell unit
        // keeps to its reach. A big unit aims at a cell its footprint misses through the
        // cell next to it (and that one's neighbour in turn): a cell it aims past costs at most
        // the reach plus its own step when the way through its neighbour is within the reach,
        // so the search keeps to that, one step more for the neighbour's neighbour. A cell in
        // the graph it aims past but that search does not reach may still be reached by a
        // dearer way round: then the whole graph's search decides.
        const auto nearRadius = [&]() -> std::optional<int>
        { return big ? BigUnitRadius(battleContext, myself, reach) : std::optional<int>(reach); };
        const std::optional<int> radius = nearRadius();
        std::optional<PathCache> near;
        if (radius.has_value() && IndexNearGraph(battleContext, myself, *radius))
        {
            near.emplace(HexCore::Grid::PathMap<Cell*>(_pathfinder.FindReachable(m_Near, front, *radius)));
            if (big && AimsBeyond(battleContext, myself, reach, *near))
                near.reset();
        }
        const auto tree = [&]
        {
            const MovementGraph& graph = IndexGraph(battleContext, myself);
            return big || !m_NoNegativeStep ? _pathfinder.FindReachable(graph, front)
                                            : _pathfinder.FindReachable(graph, front, reach);
        };
        const bool nearTree = near.has_value();
        PathCache paths = nearTree ? std::move(*near) : PathCache{HexCore::Grid::PathMap<Cell*>(tree())};
        const auto& reached = paths.Reached();
        const CellList& cells = GridCells(battleContext);
        // Nothing changes the graph while the replacement paths are found: each search takes
        // the one just indexed (the whole graph is indexed on demand after a near search).
        m_GraphHeld = !nearTree;
        const struct Release
        {
            bool& Held;
            ~Release() { Held = false; }
        } release{m_GraphHeld};
        // The front's distance to each reached cell, from their cube coordinates where both
        // are hexagons (what Hexagon::GetDistance gives).
        const auto* frontHexagon = front != nullptr ? front->AsHexagon() : nullptr;
        const Engine::Vector3 frontCube = frontHexagon != nullptr ? frontHexagon->CubeCoord() : Engine::Vector3{};
        const auto distanceTo = [&](const Cell* destination)
        {
            const auto* hexagon = frontHexagon != nullptr ? destination->AsHexagon() : nullptr;
            return hexagon != nullptr ? HexCore::Grid::CubeDistance(frontCube, hexagon->CubeCoord())
                                      : front->GetDistance(destination);
        };
        for (size_t entry = 0; entry < reached.Count(); ++entry)
        {
            Cell* destination = reached.EntryAt(entry).first;
            if (destination == nullptr || front == nullptr || distanceTo(destination) > reach)
                continue;
            if (big && !CanMoveToCell(cells, myself, destination))
                if (Cell* adjusted = AdjustDestination(cells, myself, destination))
                {
                    CellList path = FindPath(battleContext, adjusted, myself);
                    if (PathCache::CostOf(path) <= reach)
                        paths.Add(entry, std::move(path));
                    continue;
                }
            if (PathCache::CostOf(reached.EntryAt(entry).second) <= reach)
                paths.Add(entry);
        }
        return paths;
    }

    std::optional<CellList> UnitMovementType::FindNearPath(BattleContext& battleContext, Cell* destination,
                                                           IUnit* myself)
    {
        Cell* front = myself->FrontCell();
        if (m_NearRadius < 0 || front == nullptr ||
            !m_NearState.Matches(battleContext, GridCells(battleContext), myself))
            return std::nullopt;
        CellList path = _fallbackPathfinder.FindPath(m_Near, front, destination);
        // A* keeps to the cells that cost no more than the path it finds: within the radius
        // those are the whole graph's, with all their steps, so it goes the same way there.
        if (!path.empty())
            return PathCache::CostOf(path) <= m_NearRadius ? std::optional<CellList>(std::move(path)) : std::nullopt;
        // No way at all: to the front itself, or to a cell within the radius that is in
        // neither graph. Anything else may be reached round the outside.
        const bool nowhere = destination == nullptr || destination == front ||
                             (destination->AsHexagon() != nullptr && front->GetDistance(destination) <= m_NearRadius &&
                              m_Near.IndexOf(destination) < 0);
        return nowhere ? std::optional<CellList>(CellList{}) : std::nullopt;
    }

    CellList UnitMovementType::FindPath(BattleContext& battleContext, Cell* destination, IUnit* myself)
    {
        if (std::optional<CellList> near = FindNearPath(battleContext, destination, myself))
            return std::move(*near);
        return _fallbackPathfinder.FindPath(IndexGraph(battleContext, myself), myself->FrontCell(), destination);
    }

    // --- walking ---

    BasicMovement::BasicMovement() : m_Log(Korvel::Framework::Logging::LoggingConfiguration::GetLogger<BasicMovement>())
    {
    }

    std::shared_ptr<UnitMovementType> BasicMovement::CloneAsset() const
    {
        return std::make_shared<BasicMovement>(*this);
    }

    bool BasicMovement::CanMove(BattleContext& battleContext, IUnit* myself)
    {
        if (!m_Enabled || !myself->Alive() || myself->MovementPoints() <= 0)
            return false;
        Cell* front = myself->FrontCell();
        if (front == nullptr)
            return false;
        const auto& around = front->GetNeighbours(GridCells(battleContext), 1);
        return std::any_of(around.begin(), around.end(),
                           [&](const Cell* c) { return c != nullptr && c->MovementCost <= myself->MovementPoints(); });
    }

    bool BasicMovement::IsCellMovableTo(BattleContext& battleContext, IUnit* myself, Cell* cell)
    {
        const float o = Orientation(myself);
        const CellList& cells = GridCells(battleContext);
        return FootprintAllows({cells,
                                m_WalkIndex != nullptr ? m_WalkIndex : HexCore::Grid::CellOffsetIndex::Held(cells),
                                WalkOf(this, myself)},
                               myself, cell, false, Engine::Vector3(o, 1.0f, 0.0f));
    }

    bool BasicMovement::IsCellTraversable(BattleContext& battleContext, IUnit* myself, Cell* cell)
    {
        // Asked of every cell a walk meets: a one-cell unit needs no grid look-up.
        const WalkFacts* walk = WalkOf(this, myself);
        if (cell != nullptr && (walk != nullptr ? walk->Size : UnitSize(myself)) < 2)
            return !cell->IsTaken;
        return FootprintAllows({GridCells(battleContext), m_WalkIndex, walk}, myself, cell, true,
                               Engine::Vector3(1.0f, 1.0f, 0.0f));
    }

    CellList BasicMovement::FindPath(BattleContext& battleContext, Cell* destination, IUnit* myself)
    {
        const CellList& cells = GridCells(battleContext);
        if (UnitSize(myself) >= 2 && !CanMoveToCell(cells, myself, destination))
            if (Cell* adjusted = AdjustDestination(cells, myself, destination))
                destination = adjusted;
        return UnitMovementType::FindPath(battleContext, destination, myself);
    }

    Engine::Task<void> BasicMovement::MoveAsync(BattleContext& battleContext, IUnit* myself, Cell* destinationCell,
                                                CellList path, Engine::CancellationToken ct)
    {
        if (myself->IsMoving() && !IsCellMovableTo(battleContext, myself, destinationCell))
            co_return;

        Cell* front = myself->FrontCell();
        if (Occupies(myself, destinationCell))
        {
            myself->OnUnitMoved(front, front, {}, false);
            co_return;
        }

        const auto log = m_Log;
        const size_t givenCount = path.size();
        CellList route = givenCount > 0 ? std::move(path) : FindPath(battleContext, destinationCell, myself);
        if (givenCount == 0)
            log.Error("NOT PROBLEM! Path empty please capture screen, from {} to {} original path count {}, "
                      "Alternative path destination {}, count {}",
                      CellText(front), CellText(destinationCell), givenCount,
                      route.empty() ? std::string("Empty") : CellText(route.front()), route.size());
        if (route.empty())
        {
            log.Error("{} to {} original path count {}, path destination {}, count {}", CellText(front),
                      CellText(destinationCell), givenCount, CellText(destinationCell), route.size());
            route = FindPath(battleContext, destinationCell, myself);
            if (route.empty())
            {
                log.Error("even second attemt to find path to {} failed", CellText(destinationCell));
                co_return;
            }
        }

        const int cost = PathCache::CostOf(route);
        if (myself->MovementPoints() < cost)
            co_return;

        myself->SetMovementPoints(myself->MovementPoints() - cost);
        const CellList& cells = GridCells(battleContext);
        for (Cell* cell : myself->OccupiedCells())
            if (cell != nullptr)
                cell->IsTaken = false;
        myself->SetFrontCell(cells, route.front());
        for (Cell* cell : myself->GetCellsToOccupy(cells, route.front()))
            if (cell != nullptr)
                cell->IsTaken = true;

        if (MovementSpeed > 0.0f)
        {
            co_await MoveAnimation(battleContext, myself, route, ct, true);
            co_return;
        }
        if (auto* component = myself->MonoObject())
            Placement::MoveOnto(*component, destinationCell);
        myself->OnUnitMoved(front, route.front(), route, false);
    }

    Engine::Task<void> BasicMovement::MoveAnimation(BattleContext& battleContext, IUnit* myself, CellList& path,
                                                    Engine::CancellationToken ct, bool triggerFinish)
    {
        if (path.empty())
            throw std::runtime_error("Want to move on Empty path " + UnitNameOf(myself));

        // Read before the first wait; the asset's copy is not touched afterwards.
        const float speed = MovementSpeed;
        const auto curve = MovmentAnimationCurve;
        const auto log = m_Log;

        // A unit torn down with its battle mid-move is not touched after the step it was on.
        const HexCore::WatchedUnit unit(myself);
        myself->SetIsMoving(true);
        std::reverse(path.begin(), path.end());
        // One move clip per cell.
        if (IUnitAnimator* animator = Motion::AnimatorOf(myself))
            animator->SetMoving(true, speed);
        for (Cell* cell : path)
        {
            co_await Motion::MoveTo(myself->MonoObject(), cell, speed, curve);
            if (unit.Gone())
                co_return;
            if (ct.IsCancellationRequested())
            {
                FinishedMove(myself, path, !battleContext.GameFinished());
                if (IUnitAnimator* animator = Motion::AnimatorOf(myself))
                    animator->SetMoving(false, speed);
                co_return;
            }
            log.Debug("{} moved to {}", Engine::Lazy([myself] { return UnitNameOf(myself); }),
                      Engine::Lazy([cell] { return CellText(cell); }));
            myself->OnUnitMoved(myself->FrontCell(), cell, path, myself->IsMoving());
        }
        if (IUnitAnimator* animator = Motion::AnimatorOf(myself))
            animator->SetMoving(false, speed);
        FinishedMove(myself, path, triggerFinish);
    }

    void BasicMovement::FinishedMove(IUnit* myself, const CellList& path, bool triggerFinis)
    {
        myself->SetIsMoving(false);
        if (triggerFinis && !path.empty())
            myself->OnUnitMoved(path.front(), path.back(), path, false);
    }

    // --- flying ---

    std::shared_ptr<UnitMovementType> FlyingMovement::CloneAsset() const
    {
        return std::make_shared<FlyingMovement>(*this);
    }

    Engine::Task<void> FlyingMovement::MoveAnimation(BattleContext&, IUnit* myself, CellList& path,
                                                     Engine::CancellationToken ct, bool triggerFinish)
    {
        if (path.empty())
            throw std::runtime_error("Want to move on Empty path " + UnitNameOf(myself));

        const float speed = MovementSpeed;
        const auto curve = MovmentAnimationCurve;
        const HexCore::WatchedUnit unit(myself);

        myself->SetIsMoving(true);
        std::reverse(path.begin(), path.end());
        Cell* destination = path.back();
        if (path.front()->OffsetCoord().y < destination->OffsetCoord().y)
            myself->OnUnitMoved(path.front(), destination, path, true);

        if (IUnitAnimator* animator = Motion::AnimatorOf(myself))
            animator->SetMoving(true, 1.0f);
        const Engine::Vector3 offset =
            Placement::WorldPosition(destination) - Placement::WorldPosition(myself->MonoObject());
        const float distance = offset.Magnitude();
        co_await Motion::MoveTo(myself->MonoObject(), destination, distance * speed + 0.3f, curve);
        if (unit.Gone())
            co_return;
        if (IUnitAnimator* animator = Motion::AnimatorOf(myself))
            animator->SetMoving(false, 1.0f);
        co_await Motion::DelayScaled(0.25f, ct);
        if (unit.Gone())
            co_return;
        FinishedMove(myself, path, triggerFinish && !ct.IsCancellationRequested());
    }

    // --- ranged units ---

    std::shared_ptr<UnitMovementType> RangedMovement::CloneAsset() const
    {
        return std::make_shared<RangedMovement>(*this);
    }

    Engine::Task<void> RangedMovement::MoveAsync(BattleContext& battleContext, IUnit* myself, Cell* destinationCell,
                                                 CellList path, Engine::CancellationToken ct)
    {
        if (!path.empty())
            myself->SetActionPoints(0);
        return BasicMovement::MoveAsync(battleContext, myself, destinationCell, std::move(path), ct);
    }

    // --- teleporting ---

    std::shared_ptr<UnitMovementType> TeleportMovement::CloneAsset() const
    {
        return std::make_shared<TeleportMovement>(*this);
    }

    Engine::Task<void> TeleportMovement::MoveAnimation(BattleContext&, IUnit* myself, CellList& path,
                                                       Engine::CancellationToken, bool triggerFinish)
    {
        if (path.empty())
            return Engine::Task<void>::FromException(
                std::make_exception_ptr(std::runtime_error("Want to move on Empty path " + UnitNameOf(myself))));
        myself->SetIsMoving(true);
        std::reverse(path.begin(), path.end());
        if (auto* component = myself->MonoObject())
            Placement::MoveOnto(*component, path.back());
        FinishedMove(myself, path, triggerFinish);
        return Engine::Task<void>::CompletedTask();
    }
} // namespace Scripts::Runtime::Units
