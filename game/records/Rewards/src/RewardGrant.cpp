/*
 * Claims a list of rewards, each through the service that the factory picks for it. A reward that
 * cannot be granted is passed over, so it does not hold back the rest.
 */
#include "game/Rewards/RewardGrant.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/Rewards/IRewardAmountService.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Rewards
{
    void RewardGrant::ClaimAll(IRewardAmountServiceFactory* factory, const RewardList& rewards)
    {
        for (const auto& reward : rewards)
        {
            if (reward == nullptr)
                continue;
            // A null factory is handled like a missing service: each reward is logged and skipped.
            IRewardAmountService* service = factory != nullptr ? factory->GetService(*reward) : nullptr;
            if (service == nullptr)
            {
                LoggingConfiguration::GetLogger<RewardGrant>().Info("No reward service grants an amount of {}; skipped",
                                                                    reward->Amount());
                continue;
            }
            service->Claim(*reward);
        }
    }
} // namespace Scripts::Runtime::Rewards
