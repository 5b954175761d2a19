#pragma once

#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"

#include <memory>

namespace Korvel::Framework::MetaRewards::Interfaces
{
    // Turns one definition into an amount (a roll) or a preview (the possible range). A roll
    // may yield none (a definition without anything to give).
    template <typename T> class IRewardGenerator
    {
    public:
        virtual ~IRewardGenerator() = default;
        virtual std::shared_ptr<IRewardAmount> Generate(const T& definition, float rewardScaling) = 0;
        virtual std::shared_ptr<IRewardPreview> Preview(const T& definition, float rewardScaling) = 0;
    };
} // namespace Korvel::Framework::MetaRewards::Interfaces
