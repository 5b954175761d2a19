#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Map/Setup/WeightedPools.h"
#include "game/Rewards/ZelvanRewardChest.h"

namespace Scripts::Runtime::Map::Setup
{
    using WeightedChest = WeightedItem<Engine::AssetLink<Rewards::ZelvanRewardChest>>;

    // The reward chests a map hands out, by weight (a designer asset).
    class WeightedChestPool : public Engine::DataAssetOf<WeightedChestPool>
    {
    public:
        bool SamplingWithoutReplacement = false;
        std::vector<WeightedChest> Items;

        // A new pool with tickets of its own at each call.
        std::unique_ptr<IWeightedPool<std::shared_ptr<Rewards::ZelvanRewardChest>>> GetPool(
            Korvel::Framework::Core::Randomization::IRandom* random) const
        {
            return MakeWeightedPool(random, Items, SamplingWithoutReplacement);
        }
    };
} // namespace Scripts::Runtime::Map::Setup

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Setup::WeightedChestPool>()
{
    using T = Scripts::Runtime::Map::Setup::WeightedChestPool;
    return Record<T>("WeightedChestPool")
        .Field("SamplingWithoutReplacement", &T::SamplingWithoutReplacement)
        .Field("Items", &T::Items);
}
