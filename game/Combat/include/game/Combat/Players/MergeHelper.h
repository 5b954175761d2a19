#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // An item that can be combined with others of its kind (stacking ability effects).
    template <typename T> class IMergeable
    {
    public:
        virtual ~IMergeable() = default;
        virtual bool CanMerge(const T& other) const = 0;
        // The item that stands for both: this one (changed), `other`, or a new one. An item that
        // answers itself derives std::enable_shared_from_this.
        virtual std::shared_ptr<T> Merge(const std::shared_ptr<T>& other) = 0;
    };

    struct MergeHelper
    {
        // Left to right, `separator` between neighbours; an empty list has nothing to join.
        static std::string ConcatList(const std::vector<std::string>& list, const std::string& separator)
        {
            if (list.empty())
                throw std::invalid_argument("MergeHelper.ConcatList: the list is empty");
            std::string joined = list.front();
            for (size_t index = 1; index < list.size(); ++index)
                joined += separator + list[index];
            return joined;
        }

        // One item comes back as it is. Otherwise a new list: the items that cannot merge at
        // all, in order; then, walking the mergeable items by position, each one with every
        // other item still present that can merge with it folded in, in list order (those are
        // taken out of the walk).
        template <typename T> static std::vector<std::shared_ptr<T>> Merge(const std::vector<std::shared_ptr<T>>& items)
        {
            if (items.size() == 1)
                return items;
            std::vector<std::shared_ptr<T>> result;
            std::vector<std::shared_ptr<T>> mergeable;
            for (const auto& item : items)
            {
                if (dynamic_cast<IMergeable<T>*>(item.get()) != nullptr)
                    mergeable.push_back(item);
                else
                    result.push_back(item);
            }
            for (size_t index = 0; index < mergeable.size(); ++index)
            {
                const std::shared_ptr<T> item = mergeable[index];
                std::vector<std::shared_ptr<T>> folded;
                for (const auto& other : mergeable)
                    if (other != item && dynamic_cast<IMergeable<T>*>(other.get())->CanMerge(*item))
                        folded.push_back(other);
                std::shared_ptr<T> merged = item;
                for (const auto& other : folded)
                {
                    if (auto* into = dynamic_cast<IMergeable<T>*>(merged.get()))
                        merged = into->Merge(other);
                    for (size_t at = 0; at < mergeable.size(); ++at)
                        if (mergeable[at] == other)
                        {
                            mergeable.erase(mergeable.begin() + static_cast<std::ptrdiff_t>(at));
                            if (at < index)
                                --index;
                            break;
                        }
                }
                result.push_back(std::move(merged));
            }
            return result;
        }
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
