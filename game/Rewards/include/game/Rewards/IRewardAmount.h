#pragma once

namespace Scripts::Runtime::Rewards
{
    // One generated reward, ready to be granted. The kinds of reward come with the rewards.
    class IRewardAmount
    {
    public:
        virtual ~IRewardAmount() = default;
    };
} // namespace Scripts::Runtime::Rewards
