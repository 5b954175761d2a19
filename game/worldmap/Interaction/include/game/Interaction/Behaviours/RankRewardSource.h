#pragma once

#include <cstdint>

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Which rank sizes a chest's rewards.
    enum class RankRewardSource : int32_t
    {
        MapRank = 0,
        ArenaRank = 1,
        AdventureRank = 2,
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
