/*
 * Holds the authored data for a hero roll: a count range and the heroes to draw from.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Definitions/RewardDefinition.h"
#include "game/Combat/Players/HeroCardReference.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // Between Min and Max (both included) copies of a hero drawn from a list.
    class HeroRangeRewardDefinition : public Korvel::Framework::MetaRewards::Definitions::RewardDefinition
    {
    public:
        // With Min 1 and Max 3 the count may be 1, 2 or 3; the bounds apply to whichever hero is
        // drawn, not to each listed hero.
        int32_t Min = 0;
        int32_t Max = 0;
        // Starts empty, which the generator treats as no reward.
        std::vector<External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference> HeroCardReferences;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::HeroRangeRewardDefinition>()
{
    using T = Scripts::Runtime::Rewards::HeroRangeRewardDefinition;
    return Record<T>("HeroRangeRewardDefinition")
        .Field("Min", &T::Min)
        .Field("Max", &T::Max)
        .Field("HeroCardReferences", &T::HeroCardReferences);
}
