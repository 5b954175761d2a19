#pragma once

#include "game/Units/CombatTypes.h"

#include <memory>
#include <optional>
#include <string>

namespace Scripts::Runtime::Units
{
    class IDamageCalculator;

    // A unit's attack behaviour: one copy per battle unit. `myself` owns the attack.
    class IUnitAttack
    {
    public:
        virtual ~IUnitAttack() = default;

        virtual std::string Description() const = 0;
        virtual std::string Name() const = 0;
        // The attacker may have to move into range first.
        virtual bool NeedPositioning() const = 0;
        virtual bool Ranged() const = 0;
        virtual IDamageCalculator* DamageCalculator() const = 0;
        virtual bool IsInAttackRange(BattleContext& battleContext, IUnit* myself, IUnit* target, Cell* fromCell) = 0;
        virtual float GetDamageModifier(BattleContext& battleContext, IUnit* myself, IUnit* target, bool preview) = 0;
        virtual void Target(BattleContext& battleContext, IUnit* myself, IUnit* target) = 0;
        virtual AttackResultPtr GetAttackResult(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                bool noCritical) = 0;
        virtual bool CanAttack(BattleContext& battleContext, IUnit* myself) = 0;
        virtual bool IsUnitReachableForAttack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                              Cell* attackerCell, Cell* defenderCell,
                                              const CellList& reachablePaths) = 0;
        virtual bool IsUnitReachableForAttack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                              const CellList& reachablePaths) = 0;
        // `targetPositionOverride` may be none.
        virtual CellList GetAttackPositions(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                            const CellList& reachablePaths, Cell* targetPositionOverride) = 0;
        virtual bool CanAttackTargetFrom(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                         Cell* fromCell) = 0;
        // The farthest a cell passing CanAttackTargetFrom lies from the target's nearest cell;
        // none when the range test does not go by that distance.
        virtual std::optional<int> AttackDistanceBound(IUnit*) { return std::nullopt; }
        virtual AttackPreview GetAttackPreview(BattleContext& battleContext, IUnit* myself, IUnit* target) = 0;
        virtual Engine::Task<AttackResultPtr> Attack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                     Engine::CancellationToken ct) = 0;
        // May give no result.
        virtual Engine::Task<AttackResultPtr> CounterAttack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                            Engine::CancellationToken ct) = 0;
        virtual void UnitMoved(BattleContext& battleContext, IUnit* myself, const CellList& path) = 0;
        virtual Engine::Task<void> OnUnitEnteredBattle(BattleContext& battleContext, IUnit* unit) = 0;
        virtual Engine::Task<void> OnUnitStartToPlay(BattleContext& battleContext, IUnit* myself,
                                                     Engine::CancellationToken ct) = 0;
        // Stuns and ice cages switch the attack off and on.
        virtual void SetEnabled(bool enabled) = 0;
    };
} // namespace Scripts::Runtime::Units
