#pragma once

#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/HeroSpell.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Scripts::AI::Opponents
{
    // A spell the opponent may take, with its level (0 until chosen).
    struct HeroSpellSetup
    {
        std::shared_ptr<Scripts::Runtime::Spells::HeroSpell> Spell;
        int32_t Level = 0;
    };

    class IOpponentSpellBookGenerator
    {
    public:
        virtual ~IOpponentSpellBookGenerator() = default;
        virtual Scripts::Runtime::Spells::SpellBook GenerateSpellBook(
            const std::vector<HeroSpellSetup>& spellsToChose) = 0;
    };

    // The spell a card's spell record holds, of its kind (what it does in battle); null when
    // no record files the card.
    using SpellKindLookup = std::function<std::shared_ptr<Scripts::Runtime::Spells::ISpell>(int32_t cardId)>;

    // A book of the chosen spells at their levels, in order; a card already in the book is not
    // added twice. Each spell casts as its card's record does, as the player's spells do; a
    // card without a record keeps the spell it came with.
    class RandomLevelSpellBookGenerator : public IOpponentSpellBookGenerator
    {
    public:
        RandomLevelSpellBookGenerator() = default;
        explicit RandomLevelSpellBookGenerator(SpellKindLookup kinds) : m_Kinds(std::move(kinds)) {}

        Scripts::Runtime::Spells::SpellBook GenerateSpellBook(
            const std::vector<HeroSpellSetup>& spellsToChose) override;

    private:
        SpellKindLookup m_Kinds;
    };
} // namespace Scripts::AI::Opponents
