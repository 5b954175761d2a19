#pragma once

#include "framework/Core/Helpers/StringHelper.h"
#include "game/Cards/Card.h"
#include "game/Combat/Players/Hero.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <cstdint>

namespace Scripts::Events
{
    // A card of any kind the player gained or changed (PLAYER_CARD_CHANGED).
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
        // A hero card change names the hero by the deterministic hash of its definition's asset
        // name, not by its card id.
        static PlayerCardsChangeArgs Create(const External_Assets::HexCombat::Scripts::Core::Players::Hero& hero,
                                            bool isNew)
        {
            return {Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode(hero.Name()),
                    Scripts::Cards::CardType::Hero, isNew};
        }
    };
} // namespace Scripts::Events
