#pragma once

#include "engine/core/Vector3.h"
#include "game/Units/UnitAbilityAttackEffectBase.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Scripts::Runtime::Effects
{
    class ProjectilePrefab;
}

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;

    // By chance the strike also lands on the units standing in a cell pattern (not on the
    // attacker's side unless friendly fire), perhaps with a debuff on each, the struck unit
    // included. Side strikes are started, not awaited, and draw no counter.
    class MultipleHexSplashDamageAttackEffect : public UnitAbilityAttackEffectBase
    {
    public:
        MultipleHexSplashDamageAttackEffect(const UnitAbilityStats& abilityValues,
                                            std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs);
        MultipleHexSplashDamageAttackEffect(const UnitAbilityStats& abilityValues,
                                            std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs,
                                            std::shared_ptr<UnitBuffTemplate> debuff, bool isDebuffUnitCountBased,
                                            float debuffValue, int debuffDuration);

        void Setup(std::vector<Engine::Vector3> splashTargets, bool friendlyFire,
                   Korvel::Framework::Core::Randomization::IRandom* random);
        bool ShouldTrigger(const BattleContext& battle, IUnit* unit, const AttackResult& result);
        void ApplyDebuff(IUnit* unit, IUnit* target);
        Engine::Task<void> BeforeAttackHit(BattleContext& battleContext, IUnit* unit, IUnit* target,
                                           AttackResultPtr attackResult, UnitAttack* unitAttack,
                                           Engine::CancellationToken ct) override;

    protected:
        // A visual from the reference cell to each cell of the pattern; none here.
        virtual void AttackSplash(Cell* fromCell, Cell* toCell);

    private:
        float m_Chance = 0.0f;
        std::vector<Engine::Vector3> m_SplashTargets;
        bool m_FriendlyFire = false;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
        bool m_AppliesDebuff = false;
        std::shared_ptr<UnitBuffTemplate> m_Debuff;
        bool m_IsDebuffUnitCountBased = false;
        float m_DebuffValue = 0.0f;
        int m_DebuffDuration = 0;
    };

    // The splash with a projectile flown to every cell of the pattern, occupied or not.
    class MultipleHexProjectileSplashDamageEffect final : public MultipleHexSplashDamageAttackEffect
    {
    public:
        using MultipleHexSplashDamageAttackEffect::MultipleHexSplashDamageAttackEffect;

        void Setup(std::vector<Engine::Vector3> splashTargets, bool friendlyFire, Effects::ProjectilePrefab* projectile,
                   Korvel::Framework::Core::Randomization::IRandom* random);

    protected:
        void AttackSplash(Cell* fromCell, Cell* toCell) override;

    private:
        Effects::ProjectilePrefab* m_Projectile = nullptr;
    };
} // namespace Scripts::Runtime::Units
