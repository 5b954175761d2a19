#pragma once

#include "framework/Core/Randomization/ProbabilityItem.h"

#include <cstddef>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    // The weighted pick among values whose probabilities add up to 1, drawing from the
    // engine's global random source.
    class ProbabilityItemSelector
    {
    public:
        // One of the items, each with its probability. std::invalid_argument ("Sum of
        // Probabilities isn`t 1") when the sum, rounded to two decimals, is more than 0.01
        // away from 1 (so also for no items). When rounding leaves the draw above the
        // running total, one item is picked uniformly instead.
        template <typename T> static const ProbabilityItem<T>& Select(const std::vector<ProbabilityItem<T>>& items)
        {
            std::vector<double> probabilities;
            probabilities.reserve(items.size());
            for (const auto& item : items)
                probabilities.push_back(item.Probability());
            return items[SelectIndex(probabilities)];
        }

        // The index a Select over these probabilities picks.
        static size_t SelectIndex(const std::vector<double>& probabilities);
    };
} // namespace Korvel::Framework::Core::Randomization
