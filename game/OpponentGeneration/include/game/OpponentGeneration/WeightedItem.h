#pragma once

#include <cstdint>

namespace Scripts::Runtime::Map
{
    // One entry of a weighted pool: the item and how often it comes up against the others.
    template <typename T> struct WeightedItem
    {
        T Item{};
        int32_t Weight = 0;
    };
} // namespace Scripts::Runtime::Map
