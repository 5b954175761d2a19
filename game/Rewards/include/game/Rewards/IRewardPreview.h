#pragma once

namespace Scripts::Runtime::Rewards
{
    // What a reward screen shows of one reward before it is granted. The kinds of preview come
    // with the rewards.
    class IRewardPreview
    {
    public:
        virtual ~IRewardPreview() = default;
    };
} // namespace Scripts::Runtime::Rewards
