#pragma once

#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/RankRewardsDefinition.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Scripts::Testing
{
    // Every chest rolls what the test lines up in Rolled, and every rank entry previews Previews;
    // the chest id and rank of each roll are written down.
    class ChestRollsRecorder final : public Scripts::Runtime::Rewards::IZelvanRewardService
    {
    public:
        ENGINE_DECLARE_BASES(ChestRollsRecorder, IZelvanRewardService);

        RewardList Rolled;
        std::vector<std::pair<int32_t, int32_t>> Asked;
        PreviewList Previews;
        std::vector<int32_t> PreviewedRanks;
        std::vector<int32_t> RolledRanks;

        RewardList GetRewards(const Scripts::Runtime::Rewards::ZelvanRewardChest& chest, int32_t rank) override
        {
            Asked.emplace_back(chest.Id(), rank);
            return Rolled;
        }
        // The lined-up roll, then the additional rewards.
        RewardList GetRewards(const Scripts::Runtime::Rewards::ZelvanRewardChest& chest, int32_t rank,
                              const RewardList& additionalRewards) override
        {
            RewardList rewards = GetRewards(chest, rank);
            rewards.insert(rewards.end(), additionalRewards.begin(), additionalRewards.end());
            return rewards;
        }
        // Rank entries roll nothing here; the rank of each rolled entry is written down.
        RewardList GetRewards(Scripts::Runtime::Rewards::RankRewardsDefinition& definition, const RewardList&) override
        {
            RolledRanks.push_back(definition.Rank);
            return {};
        }
        // The lined-up previews; the rank of each previewed entry is written down.
        PreviewList GetRewardTypeCount(Scripts::Runtime::Rewards::RankRewardsDefinition& definition) override
        {
            PreviewedRanks.push_back(definition.Rank);
            return Previews;
        }
    };
} // namespace Scripts::Testing
