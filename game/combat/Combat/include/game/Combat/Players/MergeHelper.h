#pragma once

#include "framework/MetaRewards/Interfaces/IMergeable.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    using Korvel::Framework::MetaRewards::Interfaces::IMergeable;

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
        // other item still present that can merge into it folded in, in list order. The items
        // folded in are taken out of the walk and out of `objects` too.
        template <typename T> static std::vector<std::shared_ptr<T>> Merge(std::vector<std::shared_ptr<T>>& objects)
        {
            if (objects.size() == 1)
                return objects;
            std::vector<std::shared_ptr<T>> result;
            std::vector<std::shared_ptr<T>> mergeable;
            for (const auto& item : objects)
            {
                if (dynamic_cast<IMergeable*>(item.get()) != nullptr)
                    mergeable.push_back(item);
                else
                    result.push_back(item);
            }
            for (size_t index = 0; index < mergeable.size(); ++index)
            {
                const std::shared_ptr<T> item = mergeable[index];
                std::vector<std::shared_ptr<T>> folded;
                for (const auto& other : mergeable)
                    if (other != item && AsMergeable(other)->CanMerge(AsMergeable(item)))
                        folded.push_back(other);
                std::shared_ptr<T> merged = item;
                for (const auto& other : folded)
                {
                    // The merge answers the item that now stands for both: the one or the other.
                    if (IMergeable* into = AsMergeable(merged))
                        if (into->Merge(AsMergeable(other)) == AsMergeable(other))
                            merged = other;
                    for (size_t at = 0; at < mergeable.size(); ++at)
                        if (mergeable[at] == other)
                        {
                            mergeable.erase(mergeable.begin() + static_cast<std::ptrdiff_t>(at));
                            if (at < index)
                                --index;
                            break;
                        }
                    const auto inObjects = std::find(objects.begin(), objects.end(), other);
                    if (inObjects != objects.end())
                        objects.erase(inObjects);
                }
                result.push_back(std::move(merged));
            }
            return result;
        }

        // A list built for the call.
        template <typename T> static std::vector<std::shared_ptr<T>> Merge(std::vector<std::shared_ptr<T>>&& objects)
        {
            return Merge(objects);
        }

        // A list the caller keeps as it is: merged as a copy.
        template <typename T>
        static std::vector<std::shared_ptr<T>> Merge(const std::vector<std::shared_ptr<T>>& objects)
        {
            std::vector<std::shared_ptr<T>> copy = objects;
            return Merge(copy);
        }

    private:
        template <typename T> static IMergeable* AsMergeable(const std::shared_ptr<T>& item)
        {
            return dynamic_cast<IMergeable*>(item.get());
        }
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
