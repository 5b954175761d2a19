/*
 * Writes the rewarded currency's caption into a label during Setup. A reward of another type, or
 * one with no currency set, leaves the text unchanged, and Play completes at once because there is
 * nothing to animate.
 */
#include "game/RewardScreens/Effects/CurrencyNameRewardDetailEffect.h"

#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"

namespace Scripts::Runtime::Screens::Rewards
{
    void CurrencyNameRewardDetailEffect::Setup(const std::shared_ptr<IRewardAmount>& reward,
                                               Scripts::Runtime::Rewards::Views::RewardPrefab*)
    {
        const auto* amount =
            dynamic_cast<const Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount*>(reward.get());
        const auto* currency = amount != nullptr ? amount->Currency.Get() : nullptr;
        if (Engine::UI::Text* name = NameLabel.Get(); name != nullptr && currency != nullptr)
            name->SetText(currency->GetCaption());
    }

    Engine::Task<> CurrencyNameRewardDetailEffect::Play(Engine::CancellationToken)
    {
        co_return;
    }
} // namespace Scripts::Runtime::Screens::Rewards
