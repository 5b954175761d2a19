#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/log/Logger.h"
#include "engine/reflect/Describe.h"
#include "game/Combat/Grid/Pathfinding.h"
#include "game/Units/IUnitMovement.h"
#include "game/Units/MovementGraphState.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    class CellOffsetIndex;
}

namespace Scripts::Runtime::Units
{
    using GraphEdges = HexCore::Grid::GraphEdges<Cell*>;
    using MovementGraph = HexCore::Grid::IndexedGraph<Cell*>;

    // The movement behaviours: which cells a unit may stand on and pass through, its cell
    // graph and paths, spending movement points and animating the unit along a path. A
    // designer asset; every unit works on its own copy made by Create().
    //
    // A path lists the destination first and the first step last, without the start cell.
    class UnitMovementType : public Engine::DataAsset, public IUnitMovement
    {
    public:
        ~UnitMovementType() override = default;

        // Walking: seconds per step; flying: seconds per world unit. 0 or less: no animation.
        float MovementSpeed = 0.0f;
        // The easing of every movement tween, over 0..1; linear when empty.
        std::function<float(float)> MovmentAnimationCurve;

        // A copy for one unit, with movement switched on.
        std::shared_ptr<IUnitMovement> Create() const;

        bool CanMove(BattleContext& battleContext, IUnit* myself) override;
        bool IsCellMovableTo(BattleContext& battleContext, IUnit* myself, Cell* cell) override = 0;
        virtual bool IsCellTraversable(BattleContext& battleContext, IUnit* myself, Cell* cell) = 0;
        void SetEnabled(bool enabled) override { m_Enabled = enabled; }
        // A* over the unit's graph from its front cell.
        CellList FindPath(BattleContext& battleContext, Cell* destination, IUnit* myself) override;
        virtual GraphEdges GetGraphEdges(BattleContext& battleContext, IUnit* myself);
        // From the unit's search tree, which stops at the reach when no step costs less than
        // nothing; a big unit aims one column further where its footprint misses.
        PathCache CachePaths(BattleContext& battleContext, IUnit* myself, int reach) override;

        // The cell one column further in the unit's facing direction, or none.
        Cell* AdjustDestination(const CellList& cells, IUnit* myself, Cell* destination) const;
        // The unit's footprint fits with its front on the cell: every cell exists and is
        // free or the unit's own.
        static bool CanMoveToCell(const CellList& cells, IUnit* myself, Cell* cell);

        bool Enabled() const { return m_Enabled; }

    protected:
        virtual std::shared_ptr<UnitMovementType> CloneAsset() const = 0;

        bool m_Enabled = false;
        // The index of the grid's cells while a graph is walked; none otherwise.
        const HexCore::Grid::CellOffsetIndex* m_WalkIndex = nullptr;

        static const HexCore::Grid::DijkstraPathfinding _pathfinder;
        static const HexCore::Grid::AStarPathfinding _fallbackPathfinder;

    private:
        // Each cell of walked(index) the unit may stand on or pass through (the grid's cells
        // for the whole graph), then its neighbours it may step onto with their costs: the
        // graph of GetGraphEdges, in its order.
        template <typename Walked, typename OnCell, typename OnArc>
        void WalkGraph(BattleContext& battleContext, IUnit* myself, Walked&& walked, OnCell&& onCell, OnArc&& onArc);
        // The walk into m_Listed; the cheapest step's cost (the largest int when none).
        template <typename Walked> int ListGraph(BattleContext& battleContext, IUnit* myself, Walked&& walked);
        // The unit's graph as GetGraphEdges gives it, indexed into storage kept from one
        // search to the next and built again only when what it is made of changed.
        const MovementGraph& IndexGraph(BattleContext& battleContext, IUnit* myself);
        // The part of that graph within `radius` steps of the front cell into m_Near, when every
        // step there costs at least one (false otherwise); kept while what it is made of stays
        // and it reaches that far.
        bool IndexNearGraph(BattleContext& battleContext, IUnit* myself, int radius);
        // How far a big unit's near graph must reach for its destinations within `reach`: see
        // CachePaths. None where that is no bound worth keeping to.
        std::optional<int> BigUnitRadius(BattleContext& battleContext, IUnit* myself, int reach) const;
        // A* over the near graph where it holds for the unit as it stands and gives what the
        // whole graph gives; none where only the whole graph can tell.
        std::optional<CellList> FindNearPath(BattleContext& battleContext, Cell* destination, IUnit* myself);
        // Some cell within `reach` that a big unit would aim at through its neighbour is in the
        // graph but not in the near search's tree (it may cost more than the near graph holds).
        bool AimsBeyond(BattleContext& battleContext, IUnit* myself, int reach, const PathCache& paths);

        struct ListedGraph
        {
            std::vector<Cell*> Nodes;
            std::vector<size_t> FirstArc;
            std::vector<MovementGraph::ListedArc> Arcs;
        };
        ListedGraph m_Listed;
        MovementGraph m_Graph;
        MovementGraphState m_GraphState;
        MovementGraph m_Near;
        MovementGraphState m_NearState;
        // The steps m_Near reaches around the front cell; -1 while it holds nothing.
        int m_NearRadius = -1;
        // No step of the graph costs less than nothing.
        bool m_NoNegativeStep = true;
        // Set while one search's graph serves the searches after it.
        bool m_GraphHeld = false;
    };

    // Walking through the grid.
    class BasicMovement : public Engine::DataAssetOf<BasicMovement, UnitMovementType>
    {
    public:
        BasicMovement();

        // A designer note.
        std::string description = "Basic movement trought grid";

        bool CanMove(BattleContext& battleContext, IUnit* myself) override;
        bool IsCellMovableTo(BattleContext& battleContext, IUnit* myself, Cell* cell) override;
        bool IsCellTraversable(BattleContext& battleContext, IUnit* myself, Cell* cell) override;
        Engine::Task<void> MoveAsync(BattleContext& battleContext, IUnit* myself, Cell* destinationCell, CellList path,
                                     Engine::CancellationToken ct) override;
        // A big unit whose footprint does not fit aims one column further first.
        CellList FindPath(BattleContext& battleContext, Cell* destination, IUnit* myself) override;
        // Step by step, MovementSpeed seconds each; the path is reversed in place.
        Engine::Task<void> MoveAnimation(BattleContext& battleContext, IUnit* myself, CellList& path,
                                         Engine::CancellationToken ct, bool triggerFinish) override;

        // Ends a move; reports the finished move when asked to.
        static void FinishedMove(IUnit* myself, const CellList& path, bool triggerFinis);

    protected:
        std::shared_ptr<UnitMovementType> CloneAsset() const override;
        const Engine::Logger& Log() const { return m_Log; }

    private:
        Engine::Logger m_Log;
    };

    // Flying over other units, straight to the destination.
    class FlyingMovement : public Engine::DataAssetOf<FlyingMovement, BasicMovement>
    {
    public:
        bool IsCellTraversable(BattleContext&, IUnit*, Cell*) override { return true; }
        Engine::Task<void> MoveAnimation(BattleContext& battleContext, IUnit* myself, CellList& path,
                                         Engine::CancellationToken ct, bool triggerFinish) override;

    protected:
        std::shared_ptr<UnitMovementType> CloneAsset() const override;
    };

    // Moving spends the unit's actions: a unit handed a path cannot act afterwards.
    class RangedMovement : public Engine::DataAssetOf<RangedMovement, BasicMovement>
    {
    public:
        Engine::Task<void> MoveAsync(BattleContext& battleContext, IUnit* myself, Cell* destinationCell, CellList path,
                                     Engine::CancellationToken ct) override;

    protected:
        std::shared_ptr<UnitMovementType> CloneAsset() const override;
    };

    // Appearing at the destination at once.
    class TeleportMovement : public Engine::DataAssetOf<TeleportMovement, BasicMovement>
    {
    public:
        bool IsCellTraversable(BattleContext&, IUnit*, Cell*) override { return true; }
        Engine::Task<void> MoveAnimation(BattleContext& battleContext, IUnit* myself, CellList& path,
                                         Engine::CancellationToken ct, bool triggerFinish) override;

    protected:
        std::shared_ptr<UnitMovementType> CloneAsset() const override;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitMovementType>()
{
    using T = Scripts::Runtime::Units::UnitMovementType;
    return Record<T>("UnitMovementType").Field("MovementSpeed", &T::MovementSpeed);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::BasicMovement>()
{
    using T = Scripts::Runtime::Units::BasicMovement;
    return Record<T>("BasicMovement")
        .Base<Scripts::Runtime::Units::UnitMovementType>()
        .Field("description", &T::description);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::FlyingMovement>()
{
    return Record<Scripts::Runtime::Units::FlyingMovement>("FlyingMovement")
        .Base<Scripts::Runtime::Units::BasicMovement>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::RangedMovement>()
{
    return Record<Scripts::Runtime::Units::RangedMovement>("RangedMovement")
        .Base<Scripts::Runtime::Units::BasicMovement>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::TeleportMovement>()
{
    return Record<Scripts::Runtime::Units::TeleportMovement>("TeleportMovement")
        .Base<Scripts::Runtime::Units::BasicMovement>();
}
