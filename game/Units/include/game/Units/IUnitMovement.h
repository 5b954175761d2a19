#pragma once

#include "game/Combat/Grid/GraphEdges.h"
#include "game/Units/CombatTypes.h"

namespace Scripts::Runtime::Units
{
    // Every destination of a unit with its path (destination first, start cell left out),
    // in the order the path finder reached them.
    using PathCache = HexCore::Grid::OrderedMap<Cell*, CellList>;

    // A unit's movement behaviour: one copy per battle unit.
    class IUnitMovement
    {
    public:
        virtual ~IUnitMovement() = default;

        virtual bool CanMove(BattleContext& battleContext, IUnit* myself) = 0;
        // The unit may end its move with its front on the cell.
        virtual bool IsCellMovableTo(BattleContext& battleContext, IUnit* myself, Cell* cell) = 0;
        virtual Engine::Task<void> MoveAnimation(BattleContext& battleContext, IUnit* myself, CellList& path,
                                                 Engine::CancellationToken ct, bool triggerFinish) = 0;
        virtual Engine::Task<void> MoveAsync(BattleContext& battleContext, IUnit* myself, Cell* destinationCell,
                                             CellList path, Engine::CancellationToken ct) = 0;
        virtual CellList FindPath(BattleContext& battleContext, Cell* destination, IUnit* myself) = 0;
        virtual PathCache CachePaths(BattleContext& battleContext, IUnit* myself) = 0;
        // The debuffs that hold a unit in place switch movement off and on.
        virtual void SetEnabled(bool enabled) = 0;
    };
} // namespace Scripts::Runtime::Units
