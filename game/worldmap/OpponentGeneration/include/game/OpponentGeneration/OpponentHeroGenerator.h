#pragma once

#include "framework/Core/Randomization/IRandom.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/OpponentGeneration/WeightedPoolWithReplacement.h"
#include "game/Utils/VeyraRandom.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::AI::Opponents
{
    using Korvel::Framework::Core::Randomization::IRandom;

    class IOpponentHeroGenerator
    {
    public:
        virtual ~IOpponentHeroGenerator() = default;
        virtual std::shared_ptr<Scripts::Cards::CardsPlayerHero> GenerateHero(
            const std::vector<External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference>& heroes,
            int32_t atLevel, int32_t atRank, IRandom* random) = 0;
    };

    // Makes a playable hero from candidate hero cards: a level, a rank within the hero's ranks,
    // abilities at drawn levels and stat points spread at random. A null random means the
    // generator's own.
    class OpponentHeroGenerator : public IOpponentHeroGenerator
    {
    public:
        // Draws per stat point before the spreading stops (every stat at its maximum).
        static constexpr int32_t MaxStatAttempts = 51;

        // The engine's global source when `random` is null.
        OpponentHeroGenerator(IRandom* random, int32_t statsGainedPerLevel);
        OpponentHeroGenerator(const OpponentHeroGenerator&) = delete;
        OpponentHeroGenerator& operator=(const OpponentHeroGenerator&) = delete;

        // Null when the list is empty or the drawn reference has no hero card.
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> GenerateHero(
            const std::vector<External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference>& heroes,
            int32_t atLevel, int32_t atRank, IRandom* random) override;

    private:
        Scripts::Runtime::Utils::VeyraRandom m_GlobalRandom;
        IRandom* m_Random;
        int32_t m_StatsGainedPerLevel;
        Scripts::Runtime::Map::WeightedPoolWithReplacement<int32_t> m_AbilitiesLevelRandom;
    };
} // namespace Scripts::AI::Opponents
