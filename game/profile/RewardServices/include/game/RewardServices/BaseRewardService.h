#pragma once

namespace Scripts::Runtime::Rewards
{
    // What the reward rollers share; nothing yet.
    class BaseRewardService
    {
    public:
        virtual ~BaseRewardService() = default;
    };
} // namespace Scripts::Runtime::Rewards
