#pragma once

#include "game/HeroCards/IHeroCardsService.h"

#include <memory>
#include <vector>

namespace Scripts::Testing
{
    // The hero catalogue as the test lists it in All; nothing is unlocked and nothing previewed.
    class FakeHeroCards final : public Scripts::Cards::IHeroCardsService
    {
    public:
        ENGINE_DECLARE_BASES(FakeHeroCards, IHeroCardsService);

        std::vector<HeroCardReference> All;

        const std::vector<HeroCardReference>& GetAll() const override { return All; }
        std::vector<HeroCardReference> GetUnlockedCards() override { return {}; }
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(
            Scripts::Runtime::Player::IPlayerHeroes&) override
        {
            return {};
        }
    };
} // namespace Scripts::Testing
