#pragma once

#include "game/Spells/ISpell.h"
#include "game/Spells/SpellCard.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Scripts::Runtime::Spells
{
    // A spell as a hero holds it for battle. A live spell reads its values from its card at its
    // level; a static clone keeps a copy of them.
    class DynamicHeroSpell
    {
    public:
        explicit DynamicHeroSpell(int32_t level) : m_Level(level) {}

        std::shared_ptr<ISpell> Spell;
        std::shared_ptr<Scripts::Cards::Spells::SpellCard> Card;

        int32_t ManaCost() const { return m_ManaCost; }
        void SetManaCost(int32_t value) { m_ManaCost = value; }
        int32_t Level() const { return m_Level; }

        // The frozen copy, else the card's values at the spell's level.
        const Scripts::Cards::Spells::SpellCardStats& Stats() const
        {
            return m_Stats ? *m_Stats : Card->GetLevelAttributes(m_Level);
        }

        // Same level, spell, card and mana cost, with a copy of the current values.
        DynamicHeroSpell CreateStaticClone() const
        {
            DynamicHeroSpell clone(m_Level);
            clone.Spell = Spell;
            clone.Card = Card;
            clone.m_ManaCost = m_ManaCost;
            clone.m_Stats = Stats();
            return clone;
        }

    private:
        int32_t m_ManaCost = 0;
        int32_t m_Level = 0;
        std::optional<Scripts::Cards::Spells::SpellCardStats> m_Stats;
    };
} // namespace Scripts::Runtime::Spells
