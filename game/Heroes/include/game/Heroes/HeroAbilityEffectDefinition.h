#pragma once

#include "game/Heroes/ConditionType.h"

#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
}

namespace Scripts::Runtime::Spells
{
    class SpellCondition;
}

namespace Scripts::Runtime::Units
{
    class UnitConditions;
}

namespace Scripts::Runtime::Heroes
{
    // The designer record of one effect of a hero ability.
    class HeroAbilityEffectDefinition
    {
    public:
        virtual ~HeroAbilityEffectDefinition() = default;
        // The effect's text for a hero at a value and level.
        virtual std::string GetDescription(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, float value,
                                           int level) const = 0;
    };

    // An effect that acts on the spells that meet its conditions.
    class HeroSpellConditionalAbilityEffectDefinition : public HeroAbilityEffectDefinition
    {
    public:
        Heroes::ConditionType ConditionType = Heroes::ConditionType::And;
        std::vector<std::shared_ptr<Spells::SpellCondition>> Conditions;
    };

    // An effect that acts on the units that meet its conditions.
    class HeroUnitConditionalAbilityEffectDefinition : public HeroAbilityEffectDefinition
    {
    public:
        std::shared_ptr<Units::UnitConditions> Conditions;
    };
} // namespace Scripts::Runtime::Heroes
