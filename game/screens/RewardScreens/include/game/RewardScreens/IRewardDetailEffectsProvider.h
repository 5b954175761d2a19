#pragma once

#include "framework/MetaRewards/Interfaces/IRewardAmount.h"

#include <memory>

namespace Scripts::Runtime::Rewards::Details
{
    class RewardDetailEffects;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // Lends the detail panel of a reward's kind and takes it back.
    class IRewardDetailEffectsProvider
    {
    public:
        virtual ~IRewardDetailEffectsProvider() = default;
        // None when the kind has no panel.
        virtual Scripts::Runtime::Rewards::Details::RewardDetailEffects* Get(
            const std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>& reward) = 0;
        virtual void Return(Scripts::Runtime::Rewards::Details::RewardDetailEffects* panel) = 0;
    };
} // namespace Scripts::Runtime::Screens::Rewards
