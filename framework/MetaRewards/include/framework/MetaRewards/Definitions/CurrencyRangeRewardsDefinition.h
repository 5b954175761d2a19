/*
 * Binds the generic definition list to currency ranges; rolling and previewing are inherited from
 * RewardsDefinition, which hands the entries to the linked generator and merges what comes back.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Definitions/CurrencyRangeRewardDefinition.h"
#include "framework/MetaRewards/Definitions/RewardsDefinition.h"
#include "framework/MetaRewards/Generators/CurrencyRangeRewardGeneratorBase.h"

namespace Korvel::Framework::MetaRewards::Definitions
{
    // Currency ranges and the generator that rolls them.
    class CurrencyRangeRewardsDefinition
        : public RewardsDefinition<CurrencyRangeRewardDefinition, Generators::CurrencyRangeRewardGeneratorBase>
    {
    };
} // namespace Korvel::Framework::MetaRewards::Definitions

template <>
constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaRewards::Definitions::CurrencyRangeRewardsDefinition>()
{
    using T = Korvel::Framework::MetaRewards::Definitions::CurrencyRangeRewardsDefinition;
    // Both members are declared in the template base, so these pointers have that base's member
    // type, not T's.
    return Record<T>("CurrencyRangeRewardsDefinition").Field("Generator", &T::Generator).Field("Rewards", &T::Rewards);
}
