#pragma once

#include "game/Units/AbilityTriggerNotifications.h"
#include "game/Units/BasicAttack.h"

namespace Scripts::Runtime::Units
{
    // A melee attack that strikes twice with the ability's chance; the second blow needs both
    // units alive and may draw a counter of its own.
    class DoubleMeleeAttack : public Engine::DataAssetOf<DoubleMeleeAttack, BasicAttack>,
                              public AbilityTriggerNotifications<DoubleMeleeAttack>
    {
    public:
        // The probability of the second strike, 0 to 1.
        float Chance = 0.0f;
        // The stats of the ability that made this attack.
        UnitAbilityStats m_Stats;

        // The card states the chance in percent.
        void SetAsAbility(const UnitAbilityStats* abilityValues) override;

    protected:
        Engine::Task<void> AttackAsync(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                       AttackResultPtr result, Engine::CancellationToken ct) override;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::DoubleMeleeAttack>()
{
    using T = Scripts::Runtime::Units::DoubleMeleeAttack;
    return Record<T>("DoubleMeleeAttack").Base<Scripts::Runtime::Units::BasicAttack>().Field("Chance", &T::Chance);
}
