#pragma once

#include "game/Units/BasicAttack.h"

namespace Scripts::Runtime::Units
{
    // A melee attack that reaches targets up to the unit's movement away without being
    // placed: the unit walks next to the target, strikes and walks back to where it started.
    // It strikes back only at attackers within its own range, without moving.
    class ReturningAttack : public Engine::DataAssetOf<ReturningAttack, BasicAttack>
    {
    public:
        bool NeedPositioning() const override { return false; }

        // Within range plus movement, with a cell next to the target the unit can move to.
        bool IsInAttackRange(BattleContext& battleContext, IUnit* myself, IUnit* target, Cell* fromCell) override;
        // Its range is measured from the target's front cell alone.
        std::optional<int> AttackDistanceBound(IUnit*) override { return std::nullopt; }
        Engine::Task<AttackResultPtr> CounterAttack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                    Engine::CancellationToken ct) override;

        // The cells next to the target the unit can move to, target cell by target cell, each
        // in neighbour order.
        static CellList Destinations(BattleContext& battleContext, IUnit* myself, IUnit* target);

    protected:
        Engine::Task<void> AttackAsync(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                       AttackResultPtr result, Engine::CancellationToken ct) override;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::ReturningAttack>()
{
    using T = Scripts::Runtime::Units::ReturningAttack;
    return Record<T>("ReturningAttack").Base<Scripts::Runtime::Units::BasicAttack>();
}
