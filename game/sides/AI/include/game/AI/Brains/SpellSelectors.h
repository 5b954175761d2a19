#pragma once

#include "game/AI/Brains/ISpellSelector.h"
#include "game/Spells/SpellType.h"

#include <vector>

namespace Scripts::AI::Brains
{
    // Any spell of the playing side's hero that its mana covers, picked at random.
    class RandomSpellSelector : public SpellSelectorBase
    {
    public:
        HeroSpellList GetPossibleSpells(BattleContext& battleContext, const SpellFilter& targetsFilter) override;
        HeroSpellPtr SelectSpell(const HeroSpellList& spells, BattleContext& battleContext) override;
    };

    // The affordable spells of the listed types, picked at random. No caller filters spells,
    // and this selector ignores a filter.
    class SpellTypeSpellSelector : public SpellSelectorBase
    {
    public:
        explicit SpellTypeSpellSelector(std::vector<Scripts::Runtime::Spells::SpellType> types);

        HeroSpellList GetPossibleSpells(BattleContext& battleContext, const SpellFilter& targetsFilter) override;
        HeroSpellPtr SelectSpell(const HeroSpellList& spells, BattleContext& battleContext) override;

    protected:
        std::vector<Scripts::Runtime::Spells::SpellType> m_Type;
    };

    class AttackSpellSelector final : public SpellTypeSpellSelector
    {
    public:
        AttackSpellSelector() : SpellTypeSpellSelector({Scripts::Runtime::Spells::SpellType::Attack}) {}
    };

    class HealSpellSelector final : public SpellTypeSpellSelector
    {
    public:
        HealSpellSelector() : SpellTypeSpellSelector({Scripts::Runtime::Spells::SpellType::Heal}) {}
    };

    class BuffSpellSelector final : public SpellTypeSpellSelector
    {
    public:
        BuffSpellSelector() : SpellTypeSpellSelector({Scripts::Runtime::Spells::SpellType::Buff}) {}
    };

    class DebuffSpellSelector final : public SpellTypeSpellSelector
    {
    public:
        DebuffSpellSelector() : SpellTypeSpellSelector({Scripts::Runtime::Spells::SpellType::Debuff}) {}
    };

    // Buffs and debuffs that aim at one unit; spells without a single target are dropped.
    class MassSpellSelector final : public SpellTypeSpellSelector
    {
    public:
        MassSpellSelector()
            : SpellTypeSpellSelector(
                  {Scripts::Runtime::Spells::SpellType::Debuff, Scripts::Runtime::Spells::SpellType::Buff})
        {
        }

        HeroSpellList GetPossibleSpells(BattleContext& battleContext, const SpellFilter& targetsFilter) override;
    };
} // namespace Scripts::AI::Brains
