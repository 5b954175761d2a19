#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/Definitions/RewardDefinition.h"

#include <cstdint>

namespace Korvel::Framework::MetaRewards::Definitions
{
    // Between Min and Max (both included) of one currency.
    class CurrencyRangeRewardDefinition : public RewardDefinition
    {
    public:
        int32_t Min = 0;
        int32_t Max = 0;
        // Percent; the game's generator applies it, the framework's does not.
        float Chance = 100.0f;
        Engine::AssetLink<Currencies::GameCurrency> Currency;
    };
} // namespace Korvel::Framework::MetaRewards::Definitions

template <>
constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaRewards::Definitions::CurrencyRangeRewardDefinition>()
{
    using T = Korvel::Framework::MetaRewards::Definitions::CurrencyRangeRewardDefinition;
    return Record<T>("CurrencyRangeRewardDefinition")
        .Field("Min", &T::Min)
        .Field("Max", &T::Max)
        .Field("Chance", &T::Chance)
        .Field("Currency", &T::Currency);
}
