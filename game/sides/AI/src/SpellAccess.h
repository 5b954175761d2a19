#pragma once

#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/ISpell.h"

#include <string>

// The few facts the AI reads of a hero's spell, in one place, so a change of the spell
// model touches only these lines.
namespace Scripts::AI::SpellAccess
{
    inline int ManaCost(const Scripts::Runtime::Spells::DynamicHeroSpell& spell)
    {
        return spell.ManaCost();
    }

    inline Scripts::Runtime::Spells::ISpell* SpellOf(const Scripts::Runtime::Spells::DynamicHeroSpell& spell)
    {
        return spell.Spell.get();
    }

    inline const std::vector<std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>>& Spells(
        const Scripts::Runtime::Spells::SpellBook& book)
    {
        return book.Spells();
    }
} // namespace Scripts::AI::SpellAccess

namespace Scripts::AI::SpellAccess
{
    // The spell's name for log lines; empty when the spell has none.
    inline std::string Name(const Scripts::Runtime::Spells::ISpell& spell)
    {
        const auto* named = dynamic_cast<const Scripts::Runtime::Spells::HeroSpell*>(&spell);
        return named != nullptr ? named->CardName() : std::string();
    }
} // namespace Scripts::AI::SpellAccess

namespace Scripts::AI::SpellAccess
{
    inline Scripts::Runtime::Spells::SpellType TypeOf(const Scripts::Runtime::Spells::ISpell& spell)
    {
        return spell.SpellType();
    }
} // namespace Scripts::AI::SpellAccess
