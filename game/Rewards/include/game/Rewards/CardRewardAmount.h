#pragma once

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // An amount of copies of one card of any kind, known by its card id.
    struct CardRewardAmount
    {
        int32_t CardId = 0;
        int32_t Amount = 0;

        static CardRewardAmount CreateCardRewardAmount(int32_t cardId, int32_t amount) { return {cardId, amount}; }
    };
} // namespace Scripts::Runtime::Rewards
