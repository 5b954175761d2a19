#pragma once

namespace Scripts::Runtime::Rewards
{
    // A set-up that can absorb a like set-up, so two drops of one card become one line.
    class IMergeableRewardsSetup
    {
    public:
        virtual ~IMergeableRewardsSetup() = default;
        virtual bool CanMerge(const IMergeableRewardsSetup& other) const = 0;
        virtual void Merge(const IMergeableRewardsSetup& other) = 0;
    };
} // namespace Scripts::Runtime::Rewards
