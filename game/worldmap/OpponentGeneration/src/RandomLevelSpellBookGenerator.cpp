#include "game/OpponentGeneration/RandomLevelSpellBookGenerator.h"

namespace Scripts::AI::Opponents
{
    Scripts::Runtime::Spells::SpellBook RandomLevelSpellBookGenerator::GenerateSpellBook(
        const std::vector<HeroSpellSetup>& spellsToChose)
    {
        Scripts::Runtime::Spells::SpellBook book;
        for (const HeroSpellSetup& setup : spellsToChose)
        {
            if (setup.Spell == nullptr)
                continue;
            auto spell = std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(setup.Level);
            // Designer lists may name a plain spell asset of the card: the record's kind is the
            // one that casts.
            std::shared_ptr<Scripts::Runtime::Spells::ISpell> kind = m_Kinds ? m_Kinds(setup.Spell->Id()) : nullptr;
            spell->Spell = kind != nullptr ? std::move(kind) : setup.Spell;
            spell->Card = setup.Spell->CardReference.Asset();
            if (const auto* stats = setup.Spell->GetLevelAttributes(setup.Level))
                spell->SetManaCost(stats->ManaCost);
            book.Add(spell);
        }
        return book;
    }
} // namespace Scripts::AI::Opponents
