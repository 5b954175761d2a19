#pragma once

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // An item that can be combined with others of its kind (stacking ability effects).
    template <typename T> class IMergeable
    {
    public:
        virtual ~IMergeable() = default;
        virtual bool CanMerge(const T& other) const = 0;
        // A new item standing for both.
        virtual std::shared_ptr<T> Merge(const T& other) const = 0;
    };

    struct MergeHelper
    {
        // One item comes back as it is. Otherwise: the items that cannot merge at all, in
        // order; then each mergeable item not yet merged into an earlier one, merged with
        // every later mergeable item it can merge with.
        template <typename T> static std::vector<std::shared_ptr<T>> Merge(const std::vector<std::shared_ptr<T>>& items)
        {
            if (items.size() == 1)
                return items;
            std::vector<std::shared_ptr<T>> result;
            std::vector<size_t> mergeable;
            for (size_t i = 0; i < items.size(); ++i)
            {
                if (dynamic_cast<const IMergeable<T>*>(items[i].get()) != nullptr)
                    mergeable.push_back(i);
                else
                    result.push_back(items[i]);
            }
            std::vector<bool> used(items.size(), false);
            for (size_t a = 0; a < mergeable.size(); ++a)
            {
                const size_t first = mergeable[a];
                if (used[first])
                    continue;
                used[first] = true;
                const auto* original = dynamic_cast<const IMergeable<T>*>(items[first].get());
                std::shared_ptr<T> merged = items[first];
                for (size_t b = a + 1; b < mergeable.size(); ++b)
                {
                    const size_t other = mergeable[b];
                    if (used[other] || !original->CanMerge(*items[other]))
                        continue;
                    used[other] = true;
                    const auto* into = dynamic_cast<const IMergeable<T>*>(merged.get());
                    merged = into != nullptr ? into->Merge(*items[other]) : merged;
                }
                result.push_back(std::move(merged));
            }
            return result;
        }
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
