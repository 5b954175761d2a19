#pragma once

#include "game/AbilityEffects/UnitAbilityDefenseEffectBase.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    // What the damage sent back on a hit is made of.
    enum class ReflectDamageType : int32_t
    {
        // The ability's value.
        Fixed = 0,
        // Value x the unit's creatures x their average damage.
        DefenderDamage = 1,
        // Value x the hit's full damage.
        IncomingDamage = 2,
    };

    // The effects that send damage to the attacker outside the normal retaliation. That
    // damage is a special effect: it is never sent back again and never retaliated.
    class StrikeBackDefenseEffectBase : public UnitAbilityDefenseEffectBase
    {
    protected:
        StrikeBackDefenseEffectBase(const UnitAbilityStats& abilityValues,
                                    std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                    Korvel::Framework::Core::Randomization::IRandom* random);

        // The check notification and one draw against the chance.
        bool Rolls(const BattleContext& battle, IUnit* myselfUnit);
        // The attacker's own damage calculation of the damage on its stack, the hit visual on
        // it, then its defense takes the blow (with its own effects).
        Engine::Task<void> SendToAttacker(IUnit* myselfUnit, IUnit* attacker, float damage,
                                          Engine::CancellationToken ct);

        float m_Chance = 0.0f;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
    };

    // By chance, on every hit the stack survives, strikes the attacker back; with the range
    // flag only an attacker the unit could itself attack from where it stands.
    class DamageOnHitDefenseEffect final : public StrikeBackDefenseEffectBase
    {
    public:
        DamageOnHitDefenseEffect(const UnitAbilityStats& abilityValues,
                                 std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                 ReflectDamageType reflectDamageType, bool attackRangeOnly,
                                 Korvel::Framework::Core::Randomization::IRandom* mRandom);

        Engine::Task<void> GetHit(BattleContext& battleContext, IUnit* myselfUnit, IUnit* attacker,
                                  AttackResultPtr attackResult, Engine::CancellationToken ct) override;

    private:
        float m_Value = 0.0f;
        ReflectDamageType m_ReflectDamageType = ReflectDamageType::Fixed;
        bool m_AttackRangeOnly = false;
    };

    // By chance, when the stack is killed by an attacker it could attack from one of its
    // cells, strikes it: the value, or value x the creatures it had at its last turn start x
    // their average damage.
    class DamageOnDieDefenseEffect final : public StrikeBackDefenseEffectBase
    {
    public:
        DamageOnDieDefenseEffect(const UnitAbilityStats& abilityValues,
                                 std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                 bool unitCountBased, Korvel::Framework::Core::Randomization::IRandom* mRandom);

        // Records the stack's starting count.
        Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                       Engine::CancellationToken ct) override;
        Engine::Task<void> Die(BattleContext& battleContext, IUnit* myselfUnit, IUnit* attacker,
                               AttackResultPtr attackResult, Engine::CancellationToken ct) override;

    private:
        float m_Damage = 0.0f;
        bool m_UnitCountBased = false;
        int m_UnitsOnFightStart = 0;
    };
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
