/*
 * Groups four lists of reward definitions, one for each definition type named in the base's
 * arguments, and describes them for reflection. The lists come from the base; this class adds only
 * the emptying of them all.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Definitions/CurrencyRangeRewardsDefinition.h"
#include "framework/MetaRewards/Definitions/RewardsDefinitionCollection.h"
#include "game/Rewards/ConcreteCardRangeRewardGenerator.h"
#include "game/Rewards/CurrencyTypeRangeRewardGenerator.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"

namespace Scripts::Runtime::Rewards
{
    // The generic reward definitions of a chest's rank entry: currency ranges, currency-category
    // ranges, fixed cards and card upgrades.
    class ChestRewardsDefinitionCollection
        : public Korvel::Framework::MetaRewards::Definitions::RewardsDefinitionCollectionOf<
              Korvel::Framework::MetaRewards::Definitions::CurrencyRangeRewardsDefinition,
              CurrencyTypeRangeRewardsDefinition, ConcreteCardRangeRewardsDefinition, UpgradeCardRewardsDefinition>
    {
    public:
        // Empties every list.
        void Clear()
        {
            // Each list is emptied by name, so a fifth definition type would need its own line
            // here, or its entries would survive Clear.
            Definitions1.clear();
            Definitions2.clear();
            Definitions3.clear();
            Definitions4.clear();
        }
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ChestRewardsDefinitionCollection>()
{
    using T = Scripts::Runtime::Rewards::ChestRewardsDefinitionCollection;
    // The lists are named one by one here too, so a new list stays out of the description until it
    // gets a Field line.
    return Record<T>("ChestRewardsDefinitionCollection")
        .Field("Definitions1", &T::Definitions1)
        .Field("Definitions2", &T::Definitions2)
        .Field("Definitions3", &T::Definitions3)
        .Field("Definitions4", &T::Definitions4);
}
