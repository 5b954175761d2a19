#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChestReference;

    // The catalogue of every chest the game hands out, and the chest a won battle grants.
    class IRewardChestDefinitions : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IRewardChestDefinitions, Korvel::Framework::Core::IService);

        using RewardChest = Korvel::Framework::MetaRewards::RewardChest::RewardChest;
        using RewardChestType = Korvel::Framework::MetaRewards::RewardChest::RewardChestType;

        // The first game chest with the id, else the first tutorial chest with it; none
        // when no chest has it.
        virtual const ZelvanRewardChestReference* GetZelvanChest(int32_t chestId) const = 0;
        // The first game chest of the kind; none when there is none.
        virtual const ZelvanRewardChestReference* GetByType(const RewardChestType& type) const = 0;
        // Whether the kind's rewards may be doubled.
        virtual bool DoubleRewardsAvailable(const RewardChestType* chestType) const = 0;
        // The video-reward chests.
        virtual std::vector<const ZelvanRewardChestReference*> GetVideoRewards() const = 0;
        // The chest a won battle grants: before the first arena rank the tutorial chest of the
        // battles won, then the next chest of the cycle (which counts the chest given); none
        // when there is nothing to give.
        virtual const ZelvanRewardChestReference* GetBattleChest(Arena::IBattleProgressService& playerProgress) = 0;
        // Whether the chest's kind takes time to unlock (and so goes into a chest slot).
        virtual bool IsSLotChest(const RewardChest* chest) const = 0;
    };
} // namespace Scripts::Runtime::Rewards
