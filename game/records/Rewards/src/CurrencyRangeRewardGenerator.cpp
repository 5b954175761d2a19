/*
 * Adds a percentage chance to the currency rewards of the base generator. The base class draws the
 * amount first, then a second draw decides whether it is kept or set to zero. The preview lowers
 * its minimum to match.
 */
#include "game/Rewards/CurrencyRangeRewardGenerator.h"

#include "engine/core/Random.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/RangeRewardPreview.h"

namespace Scripts::Runtime::Rewards
{
    namespace MetaRewards = Korvel::Framework::MetaRewards;

    std::shared_ptr<MetaRewards::Interfaces::IRewardAmount> CurrencyRangeRewardGenerator::Generate(
        const Definition& definition, float rewardScaling)
    {
        auto amount = CurrencyRangeRewardGeneratorBase::Generate(definition, rewardScaling);
        if (auto* currency = dynamic_cast<MetaRewards::Amounts::CurrencyRewardAmount*>(amount.get()))
        {
            const float draw =
                m_Random != nullptr ? m_Random->Range(0.0f, 100.0f) : Engine::Random::Range(0.0f, 100.0f);
            // With a Chance of 25, a draw of 10 keeps the amount and a draw of 40 clears it. A
            // failed draw still returns a reward object, with zero amounts, not nullptr.
            if (!(draw <= definition.Chance))
            {
                currency->SetAmount(0);
                currency->MinAmount = 0;
                currency->MaxAmount = 0;
            }
        }
        return amount;
    }

    std::shared_ptr<MetaRewards::Interfaces::IRewardPreview> CurrencyRangeRewardGenerator::Preview(
        const Definition& definition, float rewardScaling)
    {
        auto preview = CurrencyRangeRewardGeneratorBase::Preview(definition, rewardScaling);
        // A reward that may fail can give nothing, so a preview of 50 to 80 at a Chance below 100
        // becomes 0 to 80.
        if (preview == nullptr || !(definition.Chance < 100.0f))
            return preview;
        return std::make_shared<MetaRewards::RangeRewardPreview>(preview->RewardId(), preview->Type(),
                                                                 preview->ItemIcon(),
                                                                 Engine::Vector2Int(0, preview->PossibleAmounts().y));
    }

    std::shared_ptr<MetaRewards::RewardType> CurrencyRangeRewardGenerator::GetPreviewType(const Definition& definition)
    {
        const Scripts::Runtime::Rewards::RewardTypes* types = RewardTypes.Get();
        return types != nullptr ? types->GetCurrencyRewardType(definition.Currency.Get()) : nullptr;
    }
} // namespace Scripts::Runtime::Rewards
