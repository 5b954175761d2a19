/*
 * Puts a card's rarity and kind into two labels and declares no field for the reward, so whatever
 * Play should show has to reach the labels during Setup.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/RewardScreens/Details/RewardDetailEffectBase.h"
#include "game/Rewards/CardRewardType.h"

#include <string>

namespace Scripts::Runtime::Screens::Rewards
{
    // The card's rarity and the reward's card kind, in the rarity's colour.
    class CardRarityRewardDetailEffect final
        : public Engine::Behaviour<CardRarityRewardDetailEffect,
                                   Scripts::Runtime::Rewards::Details::RewardDetailEffectBase>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> NameLabel;
        Engine::ObjectRef<Engine::UI::Text> TypeLabel;

        void Setup(const std::shared_ptr<IRewardAmount>& reward,
                   Scripts::Runtime::Rewards::Views::RewardPrefab* currentReward) override;
        Engine::Task<> Play(Engine::CancellationToken cancel) override;

        // Static, so the wording depends on the kind alone and can be asked for without an
        // instance; a new kind needs an answer here too.
        static std::string KindName(Scripts::Runtime::Rewards::CardRewardType kind);
    };
} // namespace Scripts::Runtime::Screens::Rewards
