/*
 * Names the three stages of a reward: locked, ready to claim and claimed.
 */
#pragma once

#include <cstdint>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    enum class GameplayRewardState : int32_t
    {
        Locked = 0,
        Ready = 1,
        Claimed = 2,
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
