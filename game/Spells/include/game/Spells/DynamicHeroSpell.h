#pragma once

#include "game/Spells/SpellCardStats.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Spells
{
    class ISpell;

    // A spell as a hero holds and casts it in battle, made for a level.
    class DynamicHeroSpell
    {
    public:
        std::shared_ptr<ISpell> Spell;
        // The spell card's id and name (log lines write the name).
        int CardId = 0;
        std::string CardName;
        // The mana a cast costs.
        int ManaCost = 0;
        int Level = 1;
        // The card's statistics at the spell's level, handed unchanged to the cast context.
        SpellCardStats Stats;
    };

    // The hero's battle spells in book order; a card is in the book at most once.
    class SpellBook
    {
    public:
        // False (and nothing added) when a spell of the same card is already in the book.
        bool Add(std::shared_ptr<DynamicHeroSpell> spell)
        {
            if (spell == nullptr)
                return false;
            for (const auto& held : m_Spells)
                if (held->CardId == spell->CardId)
                    return false;
            m_Spells.push_back(std::move(spell));
            return true;
        }

        const std::vector<std::shared_ptr<DynamicHeroSpell>>& Spells() const { return m_Spells; }
        bool Empty() const { return m_Spells.empty(); }
        auto begin() const { return m_Spells.begin(); }
        auto end() const { return m_Spells.end(); }

    private:
        std::vector<std::shared_ptr<DynamicHeroSpell>> m_Spells;
    };
} // namespace Scripts::Runtime::Spells
