#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"

#include <memory>

namespace Scripts::Runtime::Rewards::Views
{
    class RewardPrefab;
}

namespace Scripts::Runtime::Rewards::Details
{
    // One step of a reward's detail panel: Setup shows the player's state before the reward
    // (rewards are granted before they are shown), Play animates to the state after it.
    class RewardDetailEffectBase : public Engine::Component
    {
    public:
        using IRewardAmount = Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;

        float AnimationTime = 1.0f;

        // Whether a tap may cut the reveal short.
        virtual bool Skipable() const { return true; }
        virtual void Setup(const std::shared_ptr<IRewardAmount>& reward, Views::RewardPrefab* currentReward) = 0;
        virtual Engine::Task<> Play(Engine::CancellationToken cancel) = 0;
    };
} // namespace Scripts::Runtime::Rewards::Details
