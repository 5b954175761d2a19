#pragma once

#include "framework/MetaRewards/Interfaces/IReward.h"

#include <memory>
#include <ranges>
#include <vector>

namespace Korvel::Framework::MetaRewards
{
    // A plain list of rewards of the value-based model.
    class RewardsCollection
    {
    public:
        RewardsCollection() = default;
        // A copy of any sequence of rewards.
        template <std::ranges::input_range R>
        explicit RewardsCollection(const R& rewards) : Rewards(std::ranges::begin(rewards), std::ranges::end(rewards))
        {
        }

        std::vector<std::shared_ptr<Interfaces::IReward>> Rewards;
    };
} // namespace Korvel::Framework::MetaRewards
