#pragma once

#include "game/Units/CombatTypes.h"

namespace Scripts::Runtime::Units
{
    // What every unit ability effect, attack or defense side, answers: the battle has started
    // with the unit on the grid.
    class IBattleUnitEffect
    {
    public:
        virtual ~IBattleUnitEffect() = default;
        virtual Engine::Task<void> OnUnitEnteredBattle(BattleContext& battleContext, IUnit* unit) = 0;
    };

    using BattleUnitEffectPtr = std::shared_ptr<IBattleUnitEffect>;
} // namespace Scripts::Runtime::Units
