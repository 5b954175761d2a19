#pragma once

#include <cstdint>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // One claimable slice of a timed or video reward: its place in its list, the reward it pays,
    // whether it was taken and whether its wait is over.
    class RewardPortion
    {
    public:
        virtual ~RewardPortion() = default;

        bool Expired = false;
        bool Claimed = false;
        int32_t Index = 0;
        int32_t RewardId = 0;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
