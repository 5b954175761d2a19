#pragma once

#include "engine/log/Logger.h"
#include "game/Combat/IModifyBattleAction.h"
#include "game/Units/CardUnitStack.h"

#include <memory>

namespace Scripts::Runtime::Effects
{
    class UnitEffectPrefabReference;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
    class IZelvanPlayer;

    namespace Grid
    {
        class Cell;
    }

    // Puts a new stack on the grid for one side in the middle of a battle (summoned, cloned,
    // raised, reborn or converted units): finds a cell, shows the spawn effect, spawns the
    // unit through the battle's unit generator and gives it the hero's bonuses, the hero
    // abilities' entry hooks and the active combat modifiers. Executed once.
    class SpawnUnitAction final : public IModifyBattleAction
    {
    public:
        // Without a position any cell of the side's spawn area is taken.
        SpawnUnitAction(std::shared_ptr<::Scripts::Runtime::Units::CardUnitStack> newUnit, Grid::Cell* atPosition,
                        int playerNumber, bool playImmediately);

        SpawnUnitAction& WithEffect(std::shared_ptr<::Scripts::Runtime::Effects::UnitEffectPrefabReference> effect)
        {
            m_SpawnEffectPrefab = std::move(effect);
            return *this;
        }

        Engine::Task<void> ExecuteAsync(BattleContext& context, Engine::CancellationToken ct) override;

        // The stack the action brings.
        const std::shared_ptr<::Scripts::Runtime::Units::CardUnitStack>& NewUnit() const { return m_NewUnit; }
        // None before the action has run (or when it spawned nothing).
        IUnit* SpawnedUnit() const { return m_SpawnedUnit; }
        // The cell the unit was asked for, then the one actually used.
        Grid::Cell* Position() const { return m_AtPosition; }

        // Looks for a cell where every cell of the multi-cell unit is free, walking away from
        // the requested row; true and the position stored when one is found.
        bool TryToAdjustSpawnLocation(BattleContext& context);
        // The unit with its front on the cell would cover only existing, free cells.
        bool CheckSpawnCells(BattleContext& context, Grid::Cell* spawnCell) const;

    private:
        Grid::Cell* RandomSpawnCell(BattleContext& context) const;
        // A living unit of the battle stands on the cell. (A stack that is dying there, as when
        // it is reborn, does not count: its cell is still marked taken.)
        static bool LivingUnitOn(BattleContext& context, const Grid::Cell* cell);
        // The free cell closest to the requested one (the first in grid order among equals);
        // none when every cell is taken.
        Grid::Cell* NearestFreeCell(BattleContext& context, Grid::Cell* requested) const;

        std::shared_ptr<::Scripts::Runtime::Units::CardUnitStack> m_NewUnit;
        Grid::Cell* m_AtPosition;
        int m_PlayerNumber;
        bool m_PlayImmediately;
        std::shared_ptr<::Scripts::Runtime::Effects::UnitEffectPrefabReference> m_SpawnEffectPrefab;
        IUnit* m_SpawnedUnit = nullptr;
        Engine::Logger Log;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
