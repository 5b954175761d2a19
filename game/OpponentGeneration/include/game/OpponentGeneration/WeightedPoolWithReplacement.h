#pragma once

#include "framework/Core/Randomization/IRandom.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Map
{
    template <typename T> struct WeightedItem
    {
        T Item{};
        int32_t Weight = 0;
    };

    // Draws items in proportion to their weights; a drawn item stays in the pool.
    template <typename T> class WeightedPoolWithReplacement
    {
    public:
        // The source must outlive the pool. Items of weight 0 or less are never drawn.
        WeightedPoolWithReplacement(Korvel::Framework::Core::Randomization::IRandom* random,
                                    std::vector<WeightedItem<T>> items)
            : m_Random(random), m_Items(std::move(items))
        {
            for (const auto& item : m_Items)
                if (item.Weight > 0)
                    m_TotalWeight += item.Weight;
        }

        int32_t TotalWeight() const { return m_TotalWeight; }

        // The first item at which the running weight passes a draw in [0, total weight);
        // std::logic_error for a pool without weight or without a source.
        const T& Get() const
        {
            if (m_TotalWeight <= 0 || m_Random == nullptr)
                throw std::logic_error("A weighted pool needs a random source and an item of positive weight.");
            const int32_t drawn = m_Random->Range(0, m_TotalWeight);
            int32_t running = 0;
            for (const auto& item : m_Items)
            {
                if (item.Weight <= 0)
                    continue;
                running += item.Weight;
                if (running > drawn)
                    return item.Item;
            }
            return m_Items.back().Item;
        }

    private:
        Korvel::Framework::Core::Randomization::IRandom* m_Random;
        std::vector<WeightedItem<T>> m_Items;
        int32_t m_TotalWeight = 0;
    };
} // namespace Scripts::Runtime::Map
