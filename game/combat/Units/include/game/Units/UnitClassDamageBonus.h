#pragma once

#include "engine/assets/AssetLink.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/UnitType.h"

#include <memory>

namespace Scripts::Runtime::Units
{
    // A melee attack with extra damage against one unit type. Its modifier is the bonus alone:
    // attack effects and the target's resistances are not asked.
    class UnitClassDamageBonus : public Engine::DataAssetOf<UnitClassDamageBonus, BasicAttack>
    {
    public:
        // Extra damage in percent against Type.
        int Bonus = 0;
        // The unit type the bonus applies to; none matches only a unit without a type.
        Engine::AssetLink<UnitType> Type;

        // Bonus is the ability's Value, truncated.
        void SetAsAbility(const UnitAbilityStats* abilityValues) override;
        float GetDamageModifier(BattleContext& battleContext, IUnit* myself, IUnit* target, bool preview) override;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitClassDamageBonus>()
{
    using T = Scripts::Runtime::Units::UnitClassDamageBonus;
    return Record<T>("UnitClassDamageBonus")
        .Base<Scripts::Runtime::Units::BasicAttack>()
        .Field("Bonus", &T::Bonus)
        .Field("Type", &T::Type);
}
