#pragma once

#include "engine/reflect/Describe.h"
#include "game/OpponentGeneration/IHasWeight.h"

#include <cstdint>
#include <utility>

namespace Scripts::Runtime::Map
{
    // One entry of a weighted pool: the item and how often it comes up against the others.
    template <typename T> class WeightedItem : public IHasWeight
    {
    public:
        WeightedItem() = default;
        WeightedItem(T item, int32_t weight) : Item(std::move(item)), Weight(weight) {}

        int32_t GetWeight() const override { return Weight; }
        void SetWeight(int32_t weight) override { Weight = weight; }

        T Item{};
        int32_t Weight = 0;

        // Designer files keep the weight under its old name.
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<WeightedItem>("WeightedItem")
                .Field("Item", &WeightedItem::Item)
                .Field("_Weight", &WeightedItem::Weight);
        }
    };
} // namespace Scripts::Runtime::Map
