#pragma once

#include "framework/MetaRewards/Interfaces/IMergeable.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Korvel::Framework::MetaRewards
{
    // Merges reward lists in place, so a roll never yields two amounts of one reward.
    struct RewardAmountHelper
    {
        static std::vector<std::shared_ptr<Interfaces::IRewardAmount>>& MergeRewards(
            std::vector<std::shared_ptr<Interfaces::IRewardAmount>>& rewards)
        {
            return MergeInPlace(rewards);
        }
        static std::vector<std::shared_ptr<Interfaces::IRewardPreview>>& MergeRewards(
            std::vector<std::shared_ptr<Interfaces::IRewardPreview>>& previews)
        {
            return MergeInPlace(previews);
        }

        // Each group of items that merge becomes its first item, carrying the group's total,
        // at the first item's place; partners are asked whether they merge into the head.
        // Items that cannot merge at all stay where they are.
        template <typename T>
        static std::vector<std::shared_ptr<T>>& MergeInPlace(std::vector<std::shared_ptr<T>>& list)
        {
            std::vector<std::shared_ptr<T>> mergeables;
            for (const auto& item : list)
                if (dynamic_cast<Interfaces::IMergeable*>(item.get()) != nullptr)
                    mergeables.push_back(item);

            for (size_t index = 0; index < mergeables.size(); ++index)
            {
                std::shared_ptr<T> head = mergeables[index];
                auto* headMergeable = dynamic_cast<Interfaces::IMergeable*>(head.get());
                std::vector<std::shared_ptr<T>> partners;
                for (const auto& other : mergeables)
                    if (other != head && dynamic_cast<Interfaces::IMergeable*>(other.get())->CanMerge(headMergeable))
                        partners.push_back(other);
                if (partners.empty())
                    continue;

                const std::shared_ptr<T> first = head;
                for (const auto& partner : partners)
                {
                    Interfaces::IMergeable* merged =
                        headMergeable->Merge(dynamic_cast<Interfaces::IMergeable*>(partner.get()));
                    // Whichever of the two now stands for both takes the head's place.
                    if (merged != headMergeable && merged == dynamic_cast<Interfaces::IMergeable*>(partner.get()))
                    {
                        head = partner;
                        headMergeable = merged;
                    }
                    mergeables.erase(std::find(mergeables.begin(), mergeables.end(), partner));
                    list.erase(std::find(list.begin(), list.end(), partner));
                }
                *std::find(list.begin(), list.end(), first) = head;
                const auto at = std::find(mergeables.begin(), mergeables.end(), first);
                *at = head;
                index = static_cast<size_t>(at - mergeables.begin());
            }
            return list;
        }
    };
} // namespace Korvel::Framework::MetaRewards
