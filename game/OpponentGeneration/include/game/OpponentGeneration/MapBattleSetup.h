#pragma once

#include "game/Combat/Players/HeroCardReference.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    class RewardsSetupCollection;
}

namespace Scripts::AI::Opponents
{
    struct OpponentArchetype;

    // One authored enemy unit of a map battle: the card, its level and how many slots it fills.
    struct UnitSetup
    {
        Scripts::Cards::UnitCardReference Unit;
        int32_t Level = 1;
        int32_t SlotCount = 1;
    };

    // The enemy army of a map battle as authored on the map object.
    struct BattleSetup
    {
        std::vector<Opponents::UnitSetup> UnitSetup;
        float Power = 0.0f;
        // What winning may pay, shown before the fight; may be none.
        std::shared_ptr<const Scripts::Runtime::Rewards::RewardsSetupCollection> PossibleRewards;
    };

    // The enemy hero of a map battle as authored on the map object.
    struct HeroSetup
    {
        // Unset for an enemy without a hero.
        External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference HeroReference;
        int32_t Level = 1;
        int32_t Rank = 1;
        std::shared_ptr<OpponentArchetype> Archetype;
        // The hero is fitted to the player's arena instead of the authored level and rank.
        bool OverrideHeroStats = false;
    };
} // namespace Scripts::AI::Opponents
