#pragma once

#include "game/Units/IBattleUnitEffect.h"

namespace Scripts::Runtime::Units
{
    // A defense-side ability effect; the defense calls each hook in list order and awaits it
    // before the next. `attacker` is none for spells and damage over time.
    class IUnitDefenseEffect : public IBattleUnitEffect
    {
    public:
        virtual Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                               Engine::CancellationToken ct) = 0;
        virtual Engine::Task<void> FinishedPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                                Engine::CancellationToken ct) = 0;
        // The unit survived the blow.
        virtual Engine::Task<void> GetHit(BattleContext& battleContext, IUnit* myselfUnit, IUnit* attacker,
                                          AttackResultPtr attackResult, Engine::CancellationToken ct) = 0;
        // The blow killed the stack; it still stands on its cells.
        virtual Engine::Task<void> Die(BattleContext& battleContext, IUnit* myselfUnit, IUnit* attacker,
                                       AttackResultPtr attackResult, Engine::CancellationToken ct) = 0;
    };

    using UnitDefenseEffectPtr = std::shared_ptr<IUnitDefenseEffect>;
} // namespace Scripts::Runtime::Units
