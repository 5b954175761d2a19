/*
 * Holds the authored data for a roll within a currency category: the count range and the category,
 * but no particular currency.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Definitions/RewardDefinition.h"
#include "game/Rewards/ZelvanCurrency.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // Between Min and Max (both included) of a random currency of one category.
    class CurrencyTypeRangeRewardDefinition : public Korvel::Framework::MetaRewards::Definitions::RewardDefinition
    {
    public:
        // Min 2 and Max 4 stand for 2, 3 or 4; equal bounds leave a single value, and the defaults
        // leave only 0.
        int32_t Min = 0;
        int32_t Max = 0;
        // Names a category; the candidate currencies are listed on the generator.
        Engine::AssetLink<Scripts::Runtime::Currencies::CurrencyType> Type;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CurrencyTypeRangeRewardDefinition>()
{
    using T = Scripts::Runtime::Rewards::CurrencyTypeRangeRewardDefinition;
    return Record<T>("CurrencyTypeRangeRewardDefinition")
        .Field("Min", &T::Min)
        .Field("Max", &T::Max)
        .Field("Type", &T::Type);
}
