/*
 * Replaces the reward rolls with fixed results, so that opening a chest in a play-test involves no
 * chance and no reward tables.
 */
#pragma once

#include "game/Rewards/IZelvanRewardService.h"

namespace Scripts::Editor::ZelvanGeodrift
{
    // Chests and rank entries roll nothing; additional rewards come back as they were given.
    class MapPlayTestRewardService final : public Scripts::Runtime::Rewards::IZelvanRewardService
    {
    public:
        ENGINE_DECLARE_BASES(MapPlayTestRewardService, Scripts::Runtime::Rewards::IZelvanRewardService);

        RewardList GetRewards(const Scripts::Runtime::Rewards::ZelvanRewardChest&, int32_t) override { return {}; }
        // The chest and the number are ignored: given two additional rewards, the caller gets a
        // copy of just those two.
        RewardList GetRewards(const Scripts::Runtime::Rewards::ZelvanRewardChest&, int32_t,
                              const RewardList& additionalRewards) override
        {
            return additionalRewards;
        }
        RewardList GetRewards(Scripts::Runtime::Rewards::RankRewardsDefinition&,
                              const RewardList& additionalRewards) override
        {
            return additionalRewards;
        }
        // The preview is empty even when GetRewards would return additional rewards for the same
        // definition.
        PreviewList GetRewardTypeCount(Scripts::Runtime::Rewards::RankRewardsDefinition&) override { return {}; }
    };
} // namespace Scripts::Editor::ZelvanGeodrift
