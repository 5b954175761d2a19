#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Rewards/IRewardAmount.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // Rolls the rewards of chests.
    class IZelvanRewardService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanRewardService, Korvel::Framework::Core::IService);

        // The chest's rewards at the arena rank with the additional rewards merged in.
        virtual std::vector<std::shared_ptr<IRewardAmount>> GetRewards(
            const ZelvanRewardChest& chest, int32_t rank,
            std::vector<std::shared_ptr<IRewardAmount>> additionalRewards) = 0;
    };
} // namespace Scripts::Runtime::Rewards
