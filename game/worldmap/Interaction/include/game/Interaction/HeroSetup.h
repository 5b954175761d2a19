#pragma once

#include "game/Combat/Players/HeroCardReference.h"

#include <cstdint>
#include <memory>

namespace Scripts::AI::Opponents
{
    struct OpponentArchetype;
}

namespace Scripts::Runtime::Interaction
{
    // The enemy hero of a map battle as authored on the map object.
    struct HeroSetup
    {
        // Unset for an enemy without a hero.
        External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference HeroReference;
        int32_t Level = 1;
        int32_t Rank = 1;
        // None means the generator's default brain.
        std::shared_ptr<AI::Opponents::OpponentArchetype> Archetype;
        // The hero is fitted to the player's arena instead of the authored level and rank.
        bool OverrideHeroStats = false;
    };
} // namespace Scripts::Runtime::Interaction
