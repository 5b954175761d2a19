#pragma once

#include "game/Units/AbilityTriggerNotifications.h"
#include "game/Units/RangedAttack.h"

namespace Scripts::Runtime::Units
{
    // A ranged attack that shoots twice with the ability's chance. A blocked shooter still
    // swings once; the second shot needs both the target and the shooter alive.
    class DoubleRangedAttack : public Engine::DataAssetOf<DoubleRangedAttack, RangedAttack>,
                               public AbilityTriggerNotifications<DoubleRangedAttack>
    {
    public:
        // The probability of the second shot, 0 to 1.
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

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::DoubleRangedAttack>()
{
    using T = Scripts::Runtime::Units::DoubleRangedAttack;
    return Record<T>("DoubleRangedAttack").Base<Scripts::Runtime::Units::RangedAttack>().Field("Chance", &T::Chance);
}
