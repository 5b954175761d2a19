#pragma once

#include <memory>
#include <vector>

namespace Korvel::Framework::MetaRewards::Interfaces
{
    class IRewardAmount;
}

namespace Scripts::Runtime::Rewards
{
    class IRewardAmountServiceFactory;

    // Grants rewards in list order through the service of each one's kind. Until the grant
    // services exist, a reward without one (or every reward, without a factory) is logged and
    // skipped rather than lost silently.
    class RewardGrant
    {
    public:
        using RewardList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>;

        static void ClaimAll(IRewardAmountServiceFactory* factory, const RewardList& rewards);
    };
} // namespace Scripts::Runtime::Rewards
