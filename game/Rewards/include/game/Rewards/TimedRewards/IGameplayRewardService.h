#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // The daily-login and play-time rewards.
    class IGameplayRewardService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IGameplayRewardService, Korvel::Framework::Core::IService);

        // Every play-time reward of the day has been claimed.
        virtual bool AllGameplayRewardsClaimed() const = 0;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
