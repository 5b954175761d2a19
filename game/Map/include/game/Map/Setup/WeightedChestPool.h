#pragma once

#include "game/Map/Setup/WeightedPools.h"

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChest;
}

namespace Scripts::Runtime::Map::Setup
{
    using WeightedChest = WeightedItem<std::shared_ptr<Rewards::ZelvanRewardChest>>;

    // The reward chests a map hands out, by weight.
    class WeightedChestPool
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
