/*
 * Groups three kinds of reward definition in one collection, with a way to empty it and a field
 * description for the engine's reflection.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Definitions/CurrencyRangeRewardsDefinition.h"
#include "framework/MetaRewards/Definitions/RewardsDefinitionCollection.h"
#include "game/Rewards/ConcreteCardRangeRewardGenerator.h"
#include "game/Rewards/CurrencyTypeRangeRewardGenerator.h"

namespace Scripts::Runtime::Rewards
{
    // The generic reward definitions of a chest's rank entry: currency ranges, currency-category
    // ranges and fixed cards.
    class ChestRewardsDefinitionCollection
        : public Korvel::Framework::MetaRewards::Definitions::RewardsDefinitionCollectionOf<
              Korvel::Framework::MetaRewards::Definitions::CurrencyRangeRewardsDefinition,
              CurrencyTypeRangeRewardsDefinition, ConcreteCardRangeRewardsDefinition>
    {
    public:
        // Empties every list.
        void Clear()
        {
            // Each list is named by hand: one more definition type in the base needs its own line
            // here and its own Field below.
            Definitions1.clear();
            Definitions2.clear();
            Definitions3.clear();
        }
    };
} // namespace Scripts::Runtime::Rewards

// Stays in this header because the specialisation must be declared, and its deduced return type
// known, before code uses it.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ChestRewardsDefinitionCollection>()
{
    using T = Scripts::Runtime::Rewards::ChestRewardsDefinitionCollection;
    return Record<T>("ChestRewardsDefinitionCollection")
        .Field("Definitions1", &T::Definitions1)
        .Field("Definitions2", &T::Definitions2)
        .Field("Definitions3", &T::Definitions3);
}
