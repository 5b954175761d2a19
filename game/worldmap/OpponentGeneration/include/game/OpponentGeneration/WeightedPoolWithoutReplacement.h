#pragma once

#include "framework/Core/Randomization/IRandom.h"
#include "game/OpponentGeneration/IWeightedPool.h"
#include "game/OpponentGeneration/WeightedItem.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Map
{
    // Each weight is a number of tickets: a draw uses one up, so over every cycle of (sum of
    // weights) draws an item comes up exactly its weight times; then the tickets are renewed.
    template <typename T> class WeightedPoolWithoutReplacement : public IWeightedPool<T>
    {
    public:
        // The source must outlive the pool. Items of weight 0 or less are never drawn.
        WeightedPoolWithoutReplacement(Korvel::Framework::Core::Randomization::IRandom* random,
                                       std::vector<WeightedItem<T>> items)
            : m_Random(random), m_Items(std::move(items)), m_PoolItems(InitPool())
        {
        }

        T Get() override
        {
            if (m_Random == nullptr)
                return T{};
            int32_t total = Total();
            if (total < 1)
            {
                m_PoolItems = InitPool();
                total = Total();
                if (total < 1)
                    return T{};
            }
            int32_t drawn = m_Random->Range(0, total);
            for (std::size_t index = 0; index < m_PoolItems.size(); ++index)
            {
                WeightedItem<T>& ticket = m_PoolItems[index];
                if (ticket.Weight <= 0)
                    continue;
                drawn -= ticket.Weight;
                if (drawn >= 0)
                    continue;
                T item = ticket.Item;
                if (--ticket.Weight == 0)
                    m_PoolItems.erase(m_PoolItems.begin() + static_cast<std::ptrdiff_t>(index));
                return item;
            }
            return T{};
        }

    private:
        std::vector<WeightedItem<T>> InitPool() const { return m_Items; }
        int32_t Total() const
        {
            int32_t total = 0;
            for (const auto& ticket : m_PoolItems)
                if (ticket.Weight > 0)
                    total += ticket.Weight;
            return total;
        }

        Korvel::Framework::Core::Randomization::IRandom* m_Random;
        std::vector<WeightedItem<T>> m_Items;
        std::vector<WeightedItem<T>> m_PoolItems;
    };
} // namespace Scripts::Runtime::Map
