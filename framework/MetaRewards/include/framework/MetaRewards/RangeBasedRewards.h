#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrencyRewards.h"

#include <vector>

namespace Korvel::Framework::MetaRewards
{
    // The currencies paid for a value within [RangeStart, RangeEnd] (a leaderboard place).
    struct RangeRewardDefinition
    {
        float RangeStart = 0.0f;
        float RangeEnd = 0.0f;
        Currencies::GameCurrencyRewards Rewards;
    };

    // A designer table of rewards by ranges.
    class RangeBasedRewards : public Engine::DataAssetOf<RangeBasedRewards>
    {
    public:
        std::vector<RangeRewardDefinition> _RangeRewards;

        // The first range holding the value (both ends included); empty rewards when none does.
        Currencies::GameCurrencyRewards GetRewardsInRange(float value) const;
    };
} // namespace Korvel::Framework::MetaRewards

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaRewards::RangeRewardDefinition>()
{
    using T = Korvel::Framework::MetaRewards::RangeRewardDefinition;
    return Record<T>("RangeRewardDefinition")
        .Field("RangeStart", &T::RangeStart)
        .Field("RangeEnd", &T::RangeEnd)
        .Field("Rewards", &T::Rewards);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaRewards::RangeBasedRewards>()
{
    using T = Korvel::Framework::MetaRewards::RangeBasedRewards;
    return Record<T>("RangeBasedRewards").Field("_RangeRewards", &T::_RangeRewards);
}
