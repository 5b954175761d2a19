#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Korvel::Framework::MetaRewards::Interfaces
{
    class IRewardAmount;
}

namespace Scripts::Runtime::Rewards
{
    class IRewardAmountService;

    // Finds the service that grants a reward of the given kind.
    class IRewardAmountServiceFactory : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IRewardAmountServiceFactory, Korvel::Framework::Core::IService);

        // None when no service grants that kind.
        virtual IRewardAmountService* GetService(
            const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward) = 0;
    };
} // namespace Scripts::Runtime::Rewards
