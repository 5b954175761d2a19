/*
 * Finds the service for a reward by walking a table of rows in order.
 */
#include "framework/MetaRewards/Services/RewardServices.h"

#include <stdexcept>
#include <string>

namespace Korvel::Framework::MetaRewards
{
    IRewardService* ScriptableRewardServiceFactory::GetService(const Interfaces::IReward& reward)
    {
        // Rows match by address, so an equal reward held in another object ends in the throw.
        for (const RewardTypeService& row : Services)
            if (const Interfaces::IReward* held = row.RewardType.Get(); held == &reward)
                return row.Service.Get();
        throw std::invalid_argument("No reward service defined for " + reward.Name());
    }
} // namespace Korvel::Framework::MetaRewards
