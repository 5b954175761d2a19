#pragma once

namespace Korvel::Framework::MetaRewards::Interfaces
{
    class IRewardAmount;
}

namespace Scripts::Runtime::Rewards
{
    // Gives the player rewards of one kind (currencies, cards, ...).
    class IRewardAmountService
    {
    public:
        virtual ~IRewardAmountService() = default;
        virtual void Claim(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward) = 0;
    };
} // namespace Scripts::Runtime::Rewards
