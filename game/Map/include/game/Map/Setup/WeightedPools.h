/*
 * Turns a designer's weighted list into a pool that draws from it, leaving the list itself
 * unchanged.
 */
#pragma once

#include "game/OpponentGeneration/WeightedPoolWithReplacement.h"
#include "game/OpponentGeneration/WeightedPoolWithoutReplacement.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Map::Setup
{
    // A new pool over the designer's entries that name an item, by tickets or with replacement.
    template <typename T>
    std::unique_ptr<IWeightedPool<std::shared_ptr<T>>> MakeWeightedPool(
        Korvel::Framework::Core::Randomization::IRandom* random,
        const std::vector<WeightedItem<std::shared_ptr<T>>>& entries, bool samplingWithoutReplacement)
    {
        // Copies the entries, but the shared_ptr items still point to the same objects as the
        // list.
        std::vector<WeightedItem<std::shared_ptr<T>>> items;
        // An entry without an item is dropped with its weight: three entries with an empty middle
        // one give a pool of two.
        for (const auto& entry : entries)
            if (entry.Item != nullptr)
                items.push_back(entry);
        if (samplingWithoutReplacement)
            return std::make_unique<WeightedPoolWithoutReplacement<std::shared_ptr<T>>>(random, std::move(items));
        return std::make_unique<WeightedPoolWithReplacement<std::shared_ptr<T>>>(random, std::move(items));
    }
} // namespace Scripts::Runtime::Map::Setup
