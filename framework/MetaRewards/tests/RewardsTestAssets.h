/*
 * Gives reward tests short ways to build a currency and an amount of it, plus a concrete generator
 * whose preview type is known in advance. MakeAmount takes a currency such as MakeCurrency
 * returns. The functions are inline so that several test sources can include them without
 * duplicate definitions.
 */
#pragma once

#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/Generators/CurrencyRangeRewardGeneratorBase.h"
#include "framework/MetaRewards/RewardType.h"

#include <memory>
#include <string>

namespace Korvel::Framework::MetaRewards::Testing
{
    inline std::shared_ptr<Currencies::GameCurrency> MakeCurrency(const std::string& name, int32_t id)
    {
        auto currency = std::make_shared<Currencies::GameCurrency>();
        currency->SetName(name);
        currency->SetId(id);
        return currency;
    }

    inline std::shared_ptr<Amounts::CurrencyRewardAmount> MakeAmount(
        const std::shared_ptr<Currencies::GameCurrency>& currency, int32_t amount)
    {
        auto reward = std::make_shared<Amounts::CurrencyRewardAmount>();
        // Assigned from the caller's own pointer, so amounts built from one currency refer to one
        // object.
        reward->Currency = currency;
        reward->SetAmount(amount);
        return reward;
    }

    // The game names the preview type; here one fixed type.
    class FixedTypeCurrencyGenerator final
        : public Engine::DataAssetOf<FixedTypeCurrencyGenerator, Generators::CurrencyRangeRewardGeneratorBase>
    {
    public:
        // Public so that a test can compare a result with this very object, or replace it before
        // the generator is used.
        std::shared_ptr<RewardType> PreviewType = std::make_shared<RewardType>("GoldReward");

        // Ignores the definition: two different definitions get the same pointer.
        std::shared_ptr<RewardType> GetPreviewType(const Definitions::CurrencyRangeRewardDefinition&) override
        {
            return PreviewType;
        }
    };
} // namespace Korvel::Framework::MetaRewards::Testing
