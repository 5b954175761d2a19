#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/Rewards/IRewardAmountService.h"

namespace Scripts::Runtime::Rewards
{
    // Finds the service that completes and grants an amount, by the amount's class.
    class IRewardAmountServiceFactory : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IRewardAmountServiceFactory, Korvel::Framework::Core::IService);

        // Null when no service serves the amount's class: the caller logs the amount and skips it.
        virtual IRewardAmountService* GetService(
            const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward) = 0;
    };
} // namespace Scripts::Runtime::Rewards
