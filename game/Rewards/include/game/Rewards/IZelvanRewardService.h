#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    class IRewardAmount;
    class ZelvanRewardChest;

    // Rolls the contents of reward chests.
    class IZelvanRewardService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanRewardService, Korvel::Framework::Core::IService);
        using Rewards = std::vector<std::shared_ptr<IRewardAmount>>;
        // The chest's rewards rolled for the arena rank, with the additional rewards merged in.
        virtual Rewards GetRewards(const ZelvanRewardChest& chest, int32_t rank, const Rewards& additionalRewards) = 0;
    };
} // namespace Scripts::Runtime::Rewards
