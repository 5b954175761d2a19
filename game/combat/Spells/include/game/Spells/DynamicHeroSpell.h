#pragma once

#include "game/Spells/ISpell.h"
#include "game/Spells/SpellCard.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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

        // The card's id, else the spell's (a spell's id is its card's); 0 with neither.
        int32_t CardId() const
        {
            if (Card)
                return Card->Id();
            return Spell ? Spell->Id() : 0;
        }

        // The frozen copy, else the card's values at the spell's level.
        // Without either, a std::logic_error.
        const Scripts::Cards::Spells::SpellCardStats& Stats() const
        {
            if (m_Stats)
                return *m_Stats;
            if (Card == nullptr)
                throw std::logic_error("The spell " + std::to_string(CardId()) + " has neither values nor a card.");
            return Card->GetLevelAttributes(m_Level);
        }

        // True when there are values to read: frozen ones, or a card with levels.
        bool HasStats() const
        {
            return m_Stats.has_value() || (Card != nullptr && !Card->GetAllLevelAttributes().empty());
        }

        // Same level, spell, card and mana cost, with a copy of the current values (a spell
        // with no values to copy stays without).
        DynamicHeroSpell CreateStaticClone() const
        {
            DynamicHeroSpell clone(m_Level);
            clone.Spell = Spell;
            clone.Card = Card;
            clone.m_ManaCost = m_ManaCost;
            if (HasStats())
                clone.m_Stats = Stats();
            return clone;
        }

        // Freezes the values without a card (battles made in code, tests).
        void SetStats(const Scripts::Cards::Spells::SpellCardStats& stats) { m_Stats = stats; }

    private:
        int32_t m_ManaCost = 0;
        int32_t m_Level = 0;
        std::optional<Scripts::Cards::Spells::SpellCardStats> m_Stats;
    };

    // The hero's battle spells in book order; a card is in the book at most once. The book holds
    // static clones, so changing their values in battle never reaches the cards.
    class SpellBook
    {
    public:
        // Adds a static clone; false (and nothing added) when a spell of the same card is already
        // in the book.
        bool Add(const std::shared_ptr<DynamicHeroSpell>& spell)
        {
            if (spell == nullptr)
                return false;
            for (const auto& held : m_Spells)
                if (held->CardId() == spell->CardId())
                    return false;
            m_Spells.push_back(std::make_shared<DynamicHeroSpell>(spell->CreateStaticClone()));
            return true;
        }

        // Replaces the contents with static clones of the spells, in their order.
        void Setup(const std::vector<std::shared_ptr<DynamicHeroSpell>>& spells)
        {
            m_Spells.clear();
            for (const auto& spell : spells)
                if (spell != nullptr)
                    m_Spells.push_back(std::make_shared<DynamicHeroSpell>(spell->CreateStaticClone()));
        }

        const std::vector<std::shared_ptr<DynamicHeroSpell>>& Spells() const { return m_Spells; }
        bool Empty() const { return m_Spells.empty(); }
        auto begin() const { return m_Spells.begin(); }
        auto end() const { return m_Spells.end(); }

    private:
        std::vector<std::shared_ptr<DynamicHeroSpell>> m_Spells;
    };
} // namespace Scripts::Runtime::Spells
