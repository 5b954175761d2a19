/*
 * Turns a designer's weighted asset links into a drawable pool of shared pointers, dropping links
 * that lead to no asset and choosing the pool class by one flag.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "game/OpponentGeneration/WeightedPoolWithReplacement.h"
#include "game/OpponentGeneration/WeightedPoolWithoutReplacement.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Map::Setup
{
    // A new pool over the designer's entries whose asset can be found, by tickets or with
    // replacement.
    template <typename T>
    std::unique_ptr<IWeightedPool<std::shared_ptr<T>>> MakeWeightedPool(
        Korvel::Framework::Core::Randomization::IRandom* random,
        const std::vector<WeightedItem<Engine::AssetLink<T>>>& entries, bool samplingWithoutReplacement)
    {
        std::vector<WeightedItem<std::shared_ptr<T>>> items;
        // A dropped entry takes its weight with it: weights 1, 1 and 2 with the last asset missing
        // leave a total of 2, not 4. If nothing resolves, the pool is still made, over an empty
        // list.
        for (const auto& entry : entries)
            if (std::shared_ptr<T> item = entry.Item.Shared())
                items.emplace_back(std::move(item), entry.Weight);
        if (samplingWithoutReplacement)
            return std::make_unique<WeightedPoolWithoutReplacement<std::shared_ptr<T>>>(random, std::move(items));
        return std::make_unique<WeightedPoolWithReplacement<std::shared_ptr<T>>>(random, std::move(items));
    }
} // namespace Scripts::Runtime::Map::Setup
