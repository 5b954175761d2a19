#pragma once

#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Scripts::Testing
{
    // Every chest rolls what the test lines up in Rolled; the chest id and rank of each roll are
    // written down.
    class ChestRollsRecorder final : public Scripts::Runtime::Rewards::IZelvanRewardService
    {
        using RewardList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>;

    public:
        ENGINE_DECLARE_BASES(ChestRollsRecorder, IZelvanRewardService);

        RewardList Rolled;
        std::vector<std::pair<int32_t, int32_t>> Asked;

        RewardList GetRewards(const Scripts::Runtime::Rewards::ZelvanRewardChest& chest, int32_t rank) override
        {
            Asked.emplace_back(chest.Id(), rank);
            return Rolled;
        }
    };
} // namespace Scripts::Testing
