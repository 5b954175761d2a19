#pragma once

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // The entry of a list in ascending rank that applies at `rank`: the last whose rank is not
    // above it, the first when every one is; null for an empty list.
    template <typename List, typename RankOf>
    auto ForRank(List& entries, int32_t rank, RankOf rankOf) -> decltype(&entries.front())
    {
        if (entries.empty())
            return nullptr;
        auto* found = &entries.front();
        for (auto& entry : entries)
        {
            if (rankOf(entry) > rank)
                break;
            found = &entry;
        }
        return found;
    }
} // namespace Scripts::Runtime::Rewards
