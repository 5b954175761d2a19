#pragma once

#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/HeroSpell.h"

#include <cstdint>
#include <memory>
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

    // A book of the chosen spells at their levels, in order; a card already in the book is not
    // added twice.
    class RandomLevelSpellBookGenerator : public IOpponentSpellBookGenerator
    {
    public:
        Scripts::Runtime::Spells::SpellBook GenerateSpellBook(
            const std::vector<HeroSpellSetup>& spellsToChose) override;
    };
} // namespace Scripts::AI::Opponents
