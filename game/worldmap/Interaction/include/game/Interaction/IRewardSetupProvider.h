#pragma once

namespace Scripts::Runtime::Rewards
{
    class IRewardSetup;
}

namespace Scripts::Runtime::Interaction
{
    // A step of a map object that says what the object pays, so the object's battle can offer it
    // before the fight. A component cannot be a reward set-up itself: both kinds are cloned.
    class IRewardSetupProvider
    {
    public:
        virtual ~IRewardSetupProvider() = default;
        virtual const Rewards::IRewardSetup& RewardSetup() const = 0;
    };
} // namespace Scripts::Runtime::Interaction
