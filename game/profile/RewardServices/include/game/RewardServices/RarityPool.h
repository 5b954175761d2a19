#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // The cards a reward of a rarity is chosen among: those of the rarity; else, when
    // `lowerFirst`, those of the highest rarity below it; else all of them.
    template <typename Card, typename RarityOf>
    std::vector<Card> RarityPool(const std::vector<Card>& cards, int32_t rarity, RarityOf rarityOf, bool lowerFirst)
    {
        std::vector<Card> pool;
        for (const Card& card : cards)
            if (rarityOf(card) == rarity)
                pool.push_back(card);
        if (!pool.empty())
            return pool;
        if (lowerFirst)
        {
            std::optional<int32_t> highestLower;
            for (const Card& card : cards)
                if (const int32_t value = rarityOf(card); value < rarity && (!highestLower || value > *highestLower))
                    highestLower = value;
            if (highestLower)
                return RarityPool(cards, *highestLower, rarityOf, false);
        }
        return cards;
    }
} // namespace Scripts::Runtime::Rewards
