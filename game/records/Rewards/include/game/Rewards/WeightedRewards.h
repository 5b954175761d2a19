/*
 * Pairs a reward definition list with a weight, so that lists of different kinds can stand in one
 * group through the common base WeightedRewardsBase. Code that chooses reads the weight from the
 * base and then calls Generate or Preview, which the template forwards to the wrapped list.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Definitions/CurrencyRangeRewardsDefinition.h"
#include "framework/MetaRewards/Definitions/RewardsDefinitionBase.h"
#include "game/Rewards/ConcreteCardRangeRewardGenerator.h"
#include "game/Rewards/CurrencyTypeRangeRewardGenerator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // A definition list with a weight, for choose-one groups.
    class WeightedRewardsBase : public Korvel::Framework::MetaRewards::Definitions::RewardsDefinitionBase
    {
    public:
        // Never applied in these classes: Generate and Preview give the same result whatever the
        // weight, so it matters only to the code that picks an entry.
        int32_t Weight = 0;
    };

    // A weighted wrapper of one definition list; rolls and previews are the list's.
    template <typename T> class WeightedRewards : public WeightedRewardsBase
    {
    public:
        // Held by value, so each weighted entry has a list of its own.
        T Definition;

        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> Generate(
            float rewardScaling) override
        {
            return Definition.Generate(rewardScaling);
        }
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> Preview(
            float rewardScaling) override
        {
            return Definition.Preview(rewardScaling);
        }
    };

    // A class of its own rather than an alias, so that it can be described under its own name.
    class WeightedCurrencyRangeRewardsDefinition
        : public WeightedRewards<Korvel::Framework::MetaRewards::Definitions::CurrencyRangeRewardsDefinition>
    {
    };
    class WeightedCurrencyTypeRangeRewardsDefinition : public WeightedRewards<CurrencyTypeRangeRewardsDefinition>
    {
    };
    class WeightedHeroRangeRewardsDefinition : public WeightedRewards<HeroRangeRewardsDefinition>
    {
    };
} // namespace Scripts::Runtime::Rewards

// Use it at global scope, since it specialises a template of another namespace by its qualified
// name. The class name also becomes the record name, so renaming a class renames its record.
// Weight is listed directly because the record names no base.
#define ZELVAN_DESCRIBE_WEIGHTED(Class)                                                                                \
    template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::Class>()                           \
    {                                                                                                                  \
        using T = Scripts::Runtime::Rewards::Class;                                                                    \
        return Record<T>(#Class).Field("Weight", &T::Weight).Field("Definition", &T::Definition);                      \
    }
ZELVAN_DESCRIBE_WEIGHTED(WeightedCurrencyRangeRewardsDefinition)
ZELVAN_DESCRIBE_WEIGHTED(WeightedCurrencyTypeRangeRewardsDefinition)
ZELVAN_DESCRIBE_WEIGHTED(WeightedHeroRangeRewardsDefinition)
#undef ZELVAN_DESCRIBE_WEIGHTED
