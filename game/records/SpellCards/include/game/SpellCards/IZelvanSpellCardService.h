#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/MetaCards/IGameCard.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/UnitCards/UnOwnedZelvanCard.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Spells
{
    // The game's entry point for spell cards.
    class IZelvanSpellCardService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanSpellCardService, Korvel::Framework::Core::IService);

        using SpellCard = Scripts::Cards::Spells::SpellCard;

        // The spell of the card at the card's current level; std::out_of_range for an id
        // without a spell.
        virtual DynamicHeroSpell GetHeroSpell(int32_t cardId) = 0;
        virtual std::vector<std::shared_ptr<ZelvanSpellCard>> GeOwnedCards() = 0;
        virtual std::shared_ptr<ZelvanSpellCard> GetZelvanCard(const std::shared_ptr<SpellCard>& spellCard) = 0;
        // std::out_of_range for an id the repository lacks.
        virtual std::shared_ptr<ZelvanSpellCard> GetZelvanCard(int32_t spellCardId) = 0;
        virtual Korvel::Framework::MetaCards::IConcreteCard& AddZelvanCard(
            Korvel::Framework::MetaCards::IConcreteCard& card, int32_t count) = 0;
        virtual ZelvanSpellCard& AddZelvanCard(ZelvanSpellCard& card, int32_t count) = 0;
        virtual void AddZelvanCard(int32_t card, int32_t count) = 0;
        virtual std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards() = 0;
        virtual std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(int32_t arenaRank) = 0;
        // The unlocked cards the player does not own, then the owned ones not fully upgraded.
        virtual std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards() = 0;
        // Every card unlocked up to the rank, in repository order.
        virtual std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards(int32_t arenaRank) = 0;
        virtual Korvel::Framework::MetaCards::IConcreteCard& UpgradeZelvanCard(
            Korvel::Framework::MetaCards::IConcreteCard& card) = 0;
        virtual ZelvanSpellCard& UpgradeZelvanCard(ZelvanSpellCard& card) = 0;
        // The owned cards that are fully upgraded or need no more copies.
        virtual std::vector<std::shared_ptr<ZelvanSpellCard>> GetMaxedCards() = 0;
        virtual std::vector<std::shared_ptr<SpellCard>> GetAllCards() = 0;
        virtual std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> GetCardUpgradeDetails(
            const ZelvanSpellCard& card, int32_t level) = 0;
        virtual int32_t GetCardsNeededForLevel(const ZelvanSpellCard& card, int32_t level) = 0;
    };
} // namespace Scripts::Runtime::Spells
