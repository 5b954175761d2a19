#pragma once

#include "game/Units/BasicAttack.h"

namespace Scripts::Runtime::Effects
{
    class ProjectilePrefabService;
}

namespace Scripts::Runtime::Units
{
    // The attack of a ranged unit: it shoots anywhere on the grid while no enemy stands next
    // to it; a blocked shooter only swings at adjacent units. Moving spends its attack, and it
    // strikes back only when blocked. The distance and adjacency penalties come from the
    // RangedAttackDamageModifier every copy carries first.
    class RangedAttack : public Engine::DataAssetOf<RangedAttack, BasicAttack>
    {
    public:
        RangedAttack() = default;
        RangedAttack(const RangedAttack& other);
        ~RangedAttack() override;

        // The service that picks each unit's projectile; loaded by each copy.
        Engine::AssetRef ProjectileServiceReference;
        // The preview icon for a target beyond the attack range.
        Engine::AssetLink<Engine::SpriteAsset> HalfAttackIcon;
        // Empty until the copy's load has finished (or when it failed).
        std::shared_ptr<Effects::ProjectilePrefabService> m_ProjectileService;

        bool Ranged() const override { return true; }
        bool NeedPositioning() const override { return false; }
        DamageSource DamageType() const override { return DamageSource::Ranged; }

        bool IsInAttackRange(BattleContext& battleContext, IUnit* myself, IUnit* target, Cell* fromCell) override;
        // An unblocked shooter hits from anywhere.
        std::optional<int> AttackDistanceBound(IUnit*) override { return std::nullopt; }
        using BasicAttack::IsUnitReachableForAttack;
        bool IsUnitReachableForAttack(BattleContext& battleContext, IUnit* myself, IUnit* target, Cell* attackerCell,
                                      Cell* defenderCell, const CellList& reachablePaths) override;
        CellList GetAttackPositions(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                    const CellList& reachablePaths, Cell* targetPositionOverride) override;
        AttackPreview GetAttackPreview(BattleContext& battleContext, IUnit* myself, IUnit* target) override;
        Engine::Task<AttackResultPtr> CounterAttack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                    Engine::CancellationToken ct) override;
        // A shooter that has moved cannot attack in that turn.
        void UnitMoved(BattleContext& battleContext, IUnit* myself, const CellList& path) override;

        // An enemy stands on a cell next to one of the shooter's cells.
        static bool IsBlocked(BattleContext& battleContext, IUnit* myself);
        // Where the projectile flies: under the shooter's parent when the shooter stands on a
        // higher row than the target, else under the target's.
        static Engine::Transform* ProjectileParent(IUnit* fromUnit, IUnit* to);

    protected:
        void OnCreate() override;
        Engine::Task<void> AttackAsync(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                       AttackResultPtr result, Engine::CancellationToken ct) override;
        // Fires the projectile and waits its flight; without a projectile nothing is shown and
        // nothing waited.
        Engine::Task<void> Shoot(IUnit* fromUnit, IUnit* to);
        void LoadProjectilesService();

    private:
        void ReleaseProjectilesService();
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::RangedAttack>()
{
    using T = Scripts::Runtime::Units::RangedAttack;
    return Record<T>("RangedAttack")
        .Base<Scripts::Runtime::Units::BasicAttack>()
        .Field("ProjectileServiceReference", &T::ProjectileServiceReference)
        .Field("HalfAttackIcon", &T::HalfAttackIcon);
}
