#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Map/Setup/WeightedPools.h"

namespace Scripts::Runtime::Map::Setup
{
    using WeightedPickableItem = WeightedItem<Engine::AssetLink<Interaction::PickableItemType>>;

    // The kinds of pick-up a map lays out, by weight (a designer asset).
    class WeightedInteractableResourcePool : public Engine::DataAssetOf<WeightedInteractableResourcePool>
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

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Setup::WeightedInteractableResourcePool>()
{
    using T = Scripts::Runtime::Map::Setup::WeightedInteractableResourcePool;
    return Record<T>("WeightedInteractableResourcePool")
        .Field("SamplingWithoutReplacement", &T::SamplingWithoutReplacement)
        .Field("Items", &T::Items);
}
