#pragma once

#include "game/Combat/Players/HeroCardReference.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/HeroCardsData.h"
#include "game/Units/UnitArmy.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Player
{
    // Saved hero records to owned heroes and back.
    class PlayerDataHelper
    {
    public:
        using HeroCardReference = External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference;

        // A hero on a clone of its definition with the record's stats (none below the
        // definition's), progress and slot map; its army is the player army's own stacks of the
        // record's units (units the army lacks are left out of the army but keep their slot).
        // std::out_of_range when no hero has the id, std::invalid_argument when the record names
        // a unit twice.
        static std::shared_ptr<Scripts::Cards::CardsPlayerHero> ConvertDataDetailsToHero(
            const HeroCardDetails& record, const Units::UnitCardArmy& playerArmy,
            const std::vector<HeroCardReference>& allHeroes);

        // std::out_of_range when a stack of the hero's army has no slot.
        static HeroCardDetails ConvertHeroToDataDetails(const Scripts::Cards::CardsPlayerHero& hero);
    };
} // namespace Scripts::Runtime::Player
