/*
 * Backs the spell card service with one in-memory list that Gain fills and the lookups read.
 * Looking up by card or by id ends in the same search, and a hero spell is built from what that
 * search finds, so a card must be gained before its spell is asked for. The add and upgrade calls
 * hand their argument back or do nothing, and the remaining queries answer with empty lists, null
 * or zero, so in this class ownership changes through Gain or a direct edit of the public list.
 */
#pragma once

#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/UnitCards/UnitDynamicStats.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // The owned cards, in the order the player got them; a card's spell is at its stored level.
    class OwnedSpellCardsStub : public Scripts::Runtime::Spells::IZelvanSpellCardService
    {
    public:
        ENGINE_DECLARE_BASES(OwnedSpellCardsStub, IZelvanSpellCardService);

        std::vector<std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard>> Owned;

        // The returned pointer is the one filed in Owned, so what a test changes through it is
        // seen by later lookups. Gaining the same id twice files two entries, and lookups by id
        // keep finding the first.
        std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard> Gain(int32_t id)
        {
            auto card = std::make_shared<SpellCard>();
            card->SetId(id);
            // The level is not set here; the card starts at whatever level UnitDynamicStats gives
            // itself.
            auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
            stats->id = id;
            stats->count = 1;
            auto owned = std::make_shared<Scripts::Runtime::Spells::ZelvanSpellCard>();
            owned->Setup(card, stats, nullptr);
            Owned.push_back(owned);
            return owned;
        }

        // An id that is not owned throws out of GetZelvanCard before anything is dereferenced.
        Scripts::Runtime::Spells::DynamicHeroSpell GetHeroSpell(int32_t cardId) override
        {
            auto card = GetZelvanCard(cardId);
            Scripts::Runtime::Spells::DynamicHeroSpell spell(card->CurrentStats()->Level());
            spell.Card = card->Card();
            return spell;
        }
        // The list is a copy but the cards in it are shared: adding to the result leaves Owned
        // alone, changing a card in it does not.
        std::vector<std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard>> GeOwnedCards() override
        {
            return Owned;
        }
        // Matches by id, not by pointer, so another SpellCard object with the same id finds the
        // owned card. The argument must not be null.
        std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard> GetZelvanCard(
            const std::shared_ptr<SpellCard>& card) override
        {
            return GetZelvanCard(card->Id());
        }
        std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard> GetZelvanCard(int32_t id) override
        {
            for (const auto& card : Owned)
                if (card->Id() == id)
                    return card;
            // Throws where UnitCardServiceStub answers null: asking for 7 with no such card gives
            // "no spell card 7", and callers may use the result without a null check.
            throw std::out_of_range("no spell card " + std::to_string(id));
        }
        Korvel::Framework::MetaCards::IConcreteCard& AddZelvanCard(Korvel::Framework::MetaCards::IConcreteCard& card,
                                                                   int32_t) override
        {
            return card;
        }
        Scripts::Runtime::Spells::ZelvanSpellCard& AddZelvanCard(Scripts::Runtime::Spells::ZelvanSpellCard& card,
                                                                 int32_t) override
        {
            return card;
        }
        // Owned does not grow here. RecordingSpellCards overrides this overload and the one taking
        // a ZelvanSpellCard to write the additions down.
        void AddZelvanCard(int32_t, int32_t) override {}
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards() override { return {}; }
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(int32_t) override { return {}; }
        std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards() override { return {}; }
        std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards(int32_t) override { return {}; }
        Korvel::Framework::MetaCards::IConcreteCard& UpgradeZelvanCard(
            Korvel::Framework::MetaCards::IConcreteCard& card) override
        {
            return card;
        }
        Scripts::Runtime::Spells::ZelvanSpellCard& UpgradeZelvanCard(
            Scripts::Runtime::Spells::ZelvanSpellCard& card) override
        {
            return card;
        }
        std::vector<std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard>> GetMaxedCards() override { return {}; }
        std::vector<std::shared_ptr<SpellCard>> GetAllCards() override { return {}; }
        std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> GetCardUpgradeDetails(
            const Scripts::Runtime::Spells::ZelvanSpellCard&, int32_t) override
        {
            return nullptr;
        }
        int32_t GetCardsNeededForLevel(const Scripts::Runtime::Spells::ZelvanSpellCard&, int32_t) override { return 0; }
    };
} // namespace Scripts::Testing
