/*
 * Writes the card's name into a label during Setup, leaving the label as it was when the reward is
 * not a card reward. Play completes at once, as there is nothing to animate.
 */
#include "game/RewardScreens/Effects/CardNameRewardDetailEffect.h"

#include "game/Rewards/CardRewardAmount.h"

namespace Scripts::Runtime::Screens::Rewards
{
    void CardNameRewardDetailEffect::Setup(const std::shared_ptr<IRewardAmount>& reward,
                                           Scripts::Runtime::Rewards::Views::RewardPrefab*)
    {
        const auto* card = dynamic_cast<const Scripts::Runtime::Rewards::CardRewardAmount*>(reward.get());
        if (Engine::UI::Text* name = NameLabel.Get(); name != nullptr && card != nullptr)
            name->SetText(card->CardName());
    }

    Engine::Task<> CardNameRewardDetailEffect::Play(Engine::CancellationToken)
    {
        co_return;
    }
} // namespace Scripts::Runtime::Screens::Rewards
