#pragma once

#include "engine/core/Vector3.h"
#include "game/Units/UnitAbilityAttackEffectBase.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;

    // By chance, after a strike that is not a counter, puts the buff on the struck unit; the
    // amount is the ability's value, or that value scaled by the attacker's stack, rounded.
    class AddBuffAttackEffect : public UnitAbilityAttackEffectBase
    {
    public:
        AddBuffAttackEffect(const UnitAbilityStats& abilityValues,
                            std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs);

        // The caption takes the buff's colour.
        void Setup(std::shared_ptr<UnitBuffTemplate> buff, int duration, bool unitCountBased,
                   Korvel::Framework::Core::Randomization::IRandom* random);
        Engine::Task<void> AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit, IUnit* target,
                                          AttackResultPtr attackResult, UnitAttack* unitAttack,
                                          Engine::CancellationToken ct) override;

    protected:
        // The stack-scaled value for the owner, or the plain value.
        float Amount(IUnit* owner) const;
        // A new buff of the template with the whole amount, given not silently.
        void GiveBuff(IUnit* unit, int32_t amount) const;

        float m_Chance = 0.0f;
        float m_Value = 0.0f;
        std::shared_ptr<UnitBuffTemplate> m_Buff;
        int m_Duration = 0;
        bool m_UnitCountBased = false;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
    };

    // By chance, after a strike that is not a counter, buffs every unit of the struck unit's
    // side, the struck unit included. Its value is whole.
    class AddMassBuffAttackEffect final : public AddBuffAttackEffect
    {
    public:
        AddMassBuffAttackEffect(const UnitAbilityStats& abilityValues,
                                std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs);

        Engine::Task<void> AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit, IUnit* target,
                                          AttackResultPtr attackResult, UnitAttack* unitAttack,
                                          Engine::CancellationToken ct) override;
    };

    // By chance, after a strike that is not a counter, buffs the struck unit and the other
    // side's units standing in a cell pattern around the strike; amounts are truncated.
    class MultipleHexAddBuffAttackEffect final : public AddBuffAttackEffect
    {
    public:
        using AddBuffAttackEffect::AddBuffAttackEffect;

        void Setup(std::vector<Engine::Vector3> splashTargets, std::shared_ptr<UnitBuffTemplate> buff, int duration,
                   bool unitCountBased, Korvel::Framework::Core::Randomization::IRandom* random);
        Engine::Task<void> AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit, IUnit* target,
                                          AttackResultPtr attackResult, UnitAttack* unitAttack,
                                          Engine::CancellationToken ct) override;
        // The buff on `target`, scaled by `unit`'s stack where the effect says so.
        void ApplyBuff(IUnit* unit, IUnit* target);

    private:
        std::vector<Engine::Vector3> m_SplashTargets;
    };
} // namespace Scripts::Runtime::Units
