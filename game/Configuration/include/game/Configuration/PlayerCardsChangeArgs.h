#pragma once

#include "game/Cards/Card.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <cstdint>

namespace Scripts::Events
{
    // A card of any kind the player gained or changed (PLAYER_CARD_CHANGED). Hero cards join with
    // the heroes.
    class PlayerCardsChangeArgs
    {
    public:
        int32_t CardId = 0;
        Scripts::Cards::CardType CardType = Scripts::Cards::CardType::Unit;
        bool IsNew = false;

        static PlayerCardsChangeArgs Create(const Scripts::Runtime::Cards::Units::ZelvanUnitCard& card, bool isNew)
        {
            return {card.Id(), Scripts::Cards::CardType::Unit, isNew};
        }
        static PlayerCardsChangeArgs Create(const Scripts::Runtime::Spells::ZelvanSpellCard& card, bool isNew)
        {
            return {card.Id(), Scripts::Cards::CardType::Spell, isNew};
        }
    };
} // namespace Scripts::Events
