#pragma once

#include <memory>

namespace Scripts::Runtime::Rewards
{
    class IRewardsTarget;

    // What a battle, a pickup or a game-mode step will pay out; it fills the targets that take
    // its kind of reward and grants nothing itself.
    class IRewardSetup
    {
    public:
        virtual ~IRewardSetup() = default;
        virtual void DoSetup(IRewardsTarget& target) const = 0;
        // A copy of the set-up, so a collection can merge into it without touching the original.
        virtual std::shared_ptr<IRewardSetup> Clone() const = 0;
    };
} // namespace Scripts::Runtime::Rewards
