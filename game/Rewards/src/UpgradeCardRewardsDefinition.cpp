/*
 * Both methods write a debug line with the number of entries and the asset's name, then return an
 * empty list whatever the entries are. With three entries the log says 3 and the caller still gets
 * none. The scaling has no effect on either result.
 */
#include "game/Rewards/UpgradeCardRewardsDefinition.h"

#include "engine/log/Log.h"

namespace Scripts::Runtime::Rewards
{
    std::vector<std::shared_ptr<IRewardPreview>> UpgradeCardRewardsDefinition::Preview(float rewardScaling)
    {
        (void)rewardScaling;
        Engine::Log::Get("Scripts.Runtime.Rewards.UpgradeCardRewardsDefinition")
            .Debug("Would preview the {} upgrade-card rewards of {}", Rewards.size(), Name());
        return {};
    }

    std::vector<std::shared_ptr<IRewardAmount>> UpgradeCardRewardsDefinition::Generate(float rewardScaling)
    {
        (void)rewardScaling;
        Engine::Log::Get("Scripts.Runtime.Rewards.UpgradeCardRewardsDefinition")
            .Debug("Would generate the {} upgrade-card rewards of {}", Rewards.size(), Name());
        return {};
    }
} // namespace Scripts::Runtime::Rewards
