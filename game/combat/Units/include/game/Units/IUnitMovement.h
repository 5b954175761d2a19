#pragma once

#include "game/Units/CombatTypes.h"
#include "game/Units/PathCache.h"

namespace Scripts::Runtime::Units
{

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
        // The destinations within `reach` steps of the unit's front cell whose paths cost at
        // most `reach`, with those paths.
        virtual PathCache CachePaths(BattleContext& battleContext, IUnit* myself, int reach) = 0;
        // The debuffs that hold a unit in place switch movement off and on.
        virtual void SetEnabled(bool enabled) = 0;
    };
} // namespace Scripts::Runtime::Units
