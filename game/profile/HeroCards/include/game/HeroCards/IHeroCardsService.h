#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/UnitCards/UnOwnedZelvanCard.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Cards
{
    // The catalogue of hero cards: all of them, the unlocked ones and previews of those the
    // player does not own.
    class IHeroCardsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IHeroCardsService, Korvel::Framework::Core::IService);

        using HeroCardReference = External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference;

        // Every hero of every faction.
        virtual const std::vector<HeroCardReference>& GetAll() const = 0;
        // The heroes the arena ranks reached unlock, then the owned heroes not among them.
        virtual std::vector<HeroCardReference> GetUnlockedCards() = 0;
        // A preview of each hero the player does not own, by faction id, then rarity.
        virtual std::vector<std::shared_ptr<UnOwnedZelvanCard>> GetUnOwnedCards(
            Runtime::Player::IPlayerHeroes& playerHeroes) = 0;
    };
} // namespace Scripts::Cards
