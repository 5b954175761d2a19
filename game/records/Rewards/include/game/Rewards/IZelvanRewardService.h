#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Framework::MetaRewards::Interfaces
{
    class IRewardAmount;
    class IRewardPreview;
} // namespace Korvel::Framework::MetaRewards::Interfaces

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChest;
    struct RankRewardsDefinition;

    // Rolls what a chest holds, and previews it.
    class IZelvanRewardService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanRewardService, Korvel::Framework::Core::IService);

        using RewardList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>;
        using PreviewList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>>;

        // The rolled content of the chest at the arena rank.
        virtual RewardList GetRewards(const ZelvanRewardChest& chest, int32_t rank) = 0;
        // The same, merged with the additional rewards.
        virtual RewardList GetRewards(const ZelvanRewardChest& chest, int32_t rank,
                                      const RewardList& additionalRewards) = 0;
        // The roll of one rank entry, merged with the additional rewards when there are any.
        virtual RewardList GetRewards(RankRewardsDefinition& definition, const RewardList& additionalRewards) = 0;
        // What one rank entry can hold, for information panels.
        virtual PreviewList GetRewardTypeCount(RankRewardsDefinition& definition) = 0;
    };
} // namespace Scripts::Runtime::Rewards
