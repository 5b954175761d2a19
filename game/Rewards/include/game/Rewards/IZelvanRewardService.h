#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Framework::MetaRewards::Interfaces
{
    class IRewardAmount;
}

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChest;

    // Rolls what a chest holds.
    class IZelvanRewardService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanRewardService, Korvel::Framework::Core::IService);

        // The rolled content of the chest at the arena rank.
        virtual std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> GetRewards(
            const ZelvanRewardChest& chest, int32_t rank) = 0;
    };
} // namespace Scripts::Runtime::Rewards
