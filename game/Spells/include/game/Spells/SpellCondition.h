#pragma once

namespace Scripts::Runtime::Spells
{
    class DynamicHeroSpell;

    // One designer condition on a spell (its kind, its school...).
    class SpellCondition
    {
    public:
        virtual ~SpellCondition() = default;
        virtual bool IsConditionMet(const DynamicHeroSpell& spell) const = 0;
    };
} // namespace Scripts::Runtime::Spells
