/*
 * Writes a single caption label and keeps neither the reward nor any service, so Setup is the one
 * place where the currency is at hand.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/RewardScreens/Details/RewardDetailEffectBase.h"

namespace Scripts::Runtime::Screens::Rewards
{
    // The currency's caption.
    class CurrencyNameRewardDetailEffect final
        : public Engine::Behaviour<CurrencyNameRewardDetailEffect,
                                   Scripts::Runtime::Rewards::Details::RewardDetailEffectBase>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> NameLabel;

        void Setup(const std::shared_ptr<IRewardAmount>& reward,
                   Scripts::Runtime::Rewards::Views::RewardPrefab* currentReward) override;
        // Has to be defined even for plain text, because Play is pure virtual in the base.
        Engine::Task<> Play(Engine::CancellationToken cancel) override;
    };
} // namespace Scripts::Runtime::Screens::Rewards
