#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/Randomization/IRandom.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/RewardServices/SerializedReward.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Rewards
{
    // Decides whether a made reward may be kept (a challenge rejects what it cannot use).
    class ISerializedRewardFilter
    {
    public:
        virtual ~ISerializedRewardFilter() = default;
        virtual bool IsValid(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward) = 0;
    };

    // Makes the concrete reward of a serialized one.
    class ISerializedRewardFactory : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ISerializedRewardFactory, Korvel::Framework::Core::IService);

        // Every draw comes from `random`, so one seed makes the same rewards. With a filter, the
        // reward is made again until it passes, sixteen times at most. std::runtime_error "Could
        // not generate reward {reward} from {source}" for a reward of no kind.
        virtual std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> Create(
            const SerializedReward& reward, Korvel::Framework::Core::Randomization::IRandom& random, int32_t arenaRank,
            ISerializedRewardFilter* filter, const std::string& source) = 0;
    };
} // namespace Scripts::Runtime::Rewards
