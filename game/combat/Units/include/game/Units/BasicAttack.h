#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Vector3.h"
#include "engine/log/Logger.h"
#include "game/Units/IUnitAnimator.h"
#include "game/Units/IUnitDefense.h"
#include "game/Units/UnitAttack.h"

#include <memory>

namespace Scripts::Runtime::Effects
{
    class AttackEffectPrefabService;
}

namespace Scripts::Runtime::Units
{
    // The melee attack, and the base of every other attack kind: it steps in, hits at the
    // animator's hit moment, lets the target defend (and perhaps strike back) and runs the
    // unit's attack ability effects around the hit.
    class BasicAttack : public Engine::DataAssetOf<BasicAttack, UnitAttack>, public IHaveAttackEffects
    {
    public:
        BasicAttack();
        BasicAttack(const BasicAttack& other);
        // Gives back the attack effect service the copy loaded.
        ~BasicAttack() override;

        // A hit of this attack never draws a counter-attack.
        bool NoRetaliation = false;
        // The service that picks the hit effect per unit; loaded by each copy.
        Engine::AssetRef AttackEffectServiceReference;
        // Empty until the copy's load has finished.
        std::shared_ptr<Effects::AttackEffectPrefabService> AttackEffectService;
        // Shown in this attack's damage preview.
        Engine::AssetLink<Engine::SpriteAsset> m_AttackIcon;

        bool NeedPositioning() const override { return true; }
        bool Ranged() const override { return false; }
        virtual DamageSource DamageType() const { return DamageSource::Melee; }

        bool CanAttack(BattleContext& battleContext, IUnit* myself) override;
        bool IsInAttackRange(BattleContext& battleContext, IUnit* myself, IUnit* target, Cell* fromCell) override;
        bool CanAttackTargetFrom(BattleContext& battleContext, IUnit* myself, IUnit* target, Cell* fromCell) override;
        // The unit's attack range, which IsInAttackRange measures.
        std::optional<int> AttackDistanceBound(IUnit* myself) override;
        using UnitAttack::IsUnitReachableForAttack;
        bool IsUnitReachableForAttack(BattleContext& battleContext, IUnit* myself, IUnit* target, Cell* attackerCell,
                                      Cell* defenderCell, const CellList& reachablePaths) override;
        CellList GetAttackPositions(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                    const CellList& reachablePaths, Cell* targetPositionOverride) override;
        // 1.0 through every effect in order, then through the target's resistances.
        float GetDamageModifier(BattleContext& battleContext, IUnit* myself, IUnit* target, bool preview) override;
        AttackResultPtr GetAttackResult(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                        bool noCritical) override;
        AttackPreview GetAttackPreview(BattleContext& battleContext, IUnit* myself, IUnit* target) override;
        void Target(BattleContext& battleContext, IUnit* myself, IUnit* target) override;
        Engine::Task<AttackResultPtr> Attack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                             Engine::CancellationToken ct) override;
        Engine::Task<AttackResultPtr> CounterAttack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                    Engine::CancellationToken ct) override;
        void UnitMoved(BattleContext&, IUnit*, const CellList&) override {}
        Engine::Task<void> OnUnitStartToPlay(BattleContext& battleContext, IUnit* myself,
                                             Engine::CancellationToken ct) override;
        void SetupFromParams(const UnitAttackParams& attackParams) override;

        // IHaveAttackEffects
        std::vector<UnitAttackEffectPtr>& Effects() override { return m_AttackEffects; }
        void AddEffect(UnitAttackEffectPtr effect) override { m_AttackEffects.push_back(std::move(effect)); }

        // The cells to attack from: around the target's footprint (anchored at the override
        // when there is one) within `range`, free and reachable, in candidate order; the
        // attacker's front cell last when it can hit the target from where it stands.
        static CellList AttackPositions(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                        const CellList& reachablePaths, Cell* targetPositionOverride, int range);
        // The attacker does not face the target's front cell.
        static bool ShouldFlipToAttack(IUnit* myself, IUnit* target);

    protected:
        void OnCreate() override;
        // The kind's strike sequence; the melee one is the single blow.
        virtual Engine::Task<void> AttackAsync(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                               AttackResultPtr result, Engine::CancellationToken ct);
        virtual Engine::Task<void> BeforeAttackHit(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                   AttackResultPtr result, Engine::CancellationToken ct);
        virtual Engine::Task<void> AfterAttackHit(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                  AttackResultPtr result, Engine::CancellationToken ct);

        Engine::Task<void> BeforeAttack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                        AttackResultPtr result);
        void AttackComplete(IUnit* myself, IUnit* target);
        // Starts the animation, waits for the hit moment, shows the hit effect; the
        // animation still runs when this ends.
        Engine::Task<Engine::Sequence> AnimateAttack(IUnit* myself, IUnit* target, AttackResultPtr result);
        void CreateAttackEffect(IUnit* myself, IUnit* target, bool flipped);
        AttackAnimationTime AttackAnimation(IUnit* myself, IUnit* target);
        void LoadAttackEffectService();
        void ReleaseAttackEffectService();

        std::vector<UnitAttackEffectPtr> m_AttackEffects;
        Engine::Logger m_Log;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::BasicAttack>()
{
    using T = Scripts::Runtime::Units::BasicAttack;
    return Record<T>("BasicAttack")
        .Base<Scripts::Runtime::Units::UnitAttack>()
        .Field("NoRetaliation", &T::NoRetaliation)
        .Field("AttackEffectServiceReference", &T::AttackEffectServiceReference)
        .Field("m_AttackIcon", &T::m_AttackIcon);
}
