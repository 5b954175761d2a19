#pragma once

#include "framework/Core/INeed.h"
#include "game/Units/UnitAbilityAttackEffectBase.h"

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Scripts::Runtime::Units
{
    // By chance the struck unit cannot strike back. The roll happens on counters too, where
    // it changes nothing.
    class NoRetaliationAttackEffect final
        : public UnitAbilityAttackEffectBase,
          public Korvel::Framework::Core::INeed<Korvel::Framework::Core::Randomization::IRandom*>
    {
    public:
        NoRetaliationAttackEffect(const UnitAbilityStats& abilityValues,
                                  std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs);

        void ProvideMe(Korvel::Framework::Core::Randomization::IRandom* random) override { m_Random = random; }
        Engine::Task<void> BeforeAttackHit(BattleContext& battleContext, IUnit* unit, IUnit* target,
                                           AttackResultPtr attackResult, UnitAttack* unitAttack,
                                           Engine::CancellationToken ct) override;

    private:
        float m_Chance = 0.0f;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
    };

    // By chance, after the hit, kills one more creature of the struck stack per
    // m_UnitCountToKillOne creatures of the attacker.
    class KillUnitsAttackEffect final : public UnitAbilityAttackEffectBase
    {
    public:
        KillUnitsAttackEffect(const UnitAbilityStats& abilityValues,
                              std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs);

        void Setup(int unitCountToKillOne, Korvel::Framework::Core::Randomization::IRandom* random);
        Engine::Task<void> AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit, IUnit* target,
                                          AttackResultPtr attackResult, UnitAttack* unitAttack,
                                          Engine::CancellationToken ct) override;
        // Present, on an active object and alive.
        static bool IsTargetAlive(IUnit* target, IUnit* myself);

    private:
        float m_Chance = 0.0f;
        float m_UnitCountToKillOne = 0.0f;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
    };
} // namespace Scripts::Runtime::Units
