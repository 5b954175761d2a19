#pragma once

#include "game/Map/Setup/WeightedPools.h"

namespace Scripts::Runtime::Interaction
{
    class PickableItemType;
}

namespace Scripts::Runtime::Map::Setup
{
    using WeightedPickableItem = WeightedItem<std::shared_ptr<Interaction::PickableItemType>>;

    // The kinds of pick-up a map lays out, by weight.
    class WeightedInteractableResourcePool
    {
    public:
        bool SamplingWithoutReplacement = false;
        std::vector<WeightedPickableItem> Items;

        // A new pool with tickets of its own at each call.
        std::unique_ptr<IWeightedPool<std::shared_ptr<Interaction::PickableItemType>>> GetPool(
            Korvel::Framework::Core::Randomization::IRandom* random) const
        {
            return MakeWeightedPool(random, Items, SamplingWithoutReplacement);
        }
    };
} // namespace Scripts::Runtime::Map::Setup
