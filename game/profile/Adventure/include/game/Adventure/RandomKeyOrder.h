#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    // The items ordered by one uniform random key in [0, 1] each, drawn from the global random in
    // list order; equal keys keep the list order. The adventure's shuffles all go this way, so a
    // seed gives the same draws.
    template <typename T> std::vector<T> OrderByRandomKeys(const std::vector<T>& items)
    {
        std::vector<std::pair<float, size_t>> keys;
        keys.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            keys.emplace_back(Engine::Random::Value(), i);
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& left, const auto& right) { return left.first < right.first; });
        std::vector<T> ordered;
        ordered.reserve(items.size());
        for (const auto& key : keys)
            ordered.push_back(items[key.second]);
        return ordered;
    }
} // namespace Scripts::Runtime::Adventure
