#pragma once

#include "framework/Core/Randomization/IRandom.h"
#include "game/OpponentGeneration/IWeightedPool.h"
#include "game/OpponentGeneration/WeightedItem.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Map
{
    // Draws items in proportion to their weights; a drawn item stays in the pool.
    template <typename T> class WeightedPoolWithReplacement : public IWeightedPool<T>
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

        // The first item at which the running weight passes a draw in [0, total weight); the
        // default of T for a pool without weight or without a source.
        T Get() override
        {
            if (m_TotalWeight <= 0 || m_Random == nullptr)
                return T{};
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
            return T{};
        }

    private:
        Korvel::Framework::Core::Randomization::IRandom* m_Random;
        std::vector<WeightedItem<T>> m_Items;
        int32_t m_TotalWeight = 0;
    };
} // namespace Scripts::Runtime::Map
